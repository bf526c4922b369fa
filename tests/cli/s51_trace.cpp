/*
 * Drives the s51 simulator with a script of its commands and turns the text it prints into
 * numbers. The script holds the breakpoints, then one identical block of run, dumps and state for
 * each stop, so the order of the printed lines is what ties a value to its stop. trace reads ports
 * and clocks from that output and hands the whole text back as the log; dumped_sfr later searches
 * the log for registers that trace was told to dump. build_sdcc makes a hex file for trace to
 * load.
 */
#include "s51_trace.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "scratch_dir.h"

namespace kavelo::test {
namespace {

// The same text goes into the s51 commands and into the prefix dumped_sfr searches for, so the two
// change together.
std::string sfr_text(unsigned sfr) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", sfr);
    return text;
}

// "0x80 P0:   0b00111111 0x3f ..." read from the port name on (s51's echo may
// run into the line).
std::optional<unsigned> port_value(const std::string& line, unsigned port) {
    const std::string name = "P" + std::to_string(port) + ":";
    const auto at = line.find(name);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream words(line.substr(at + name.size()));
    std::string bits;
    std::string hex;
    // The binary word must come first, so a line that merely mentions "P1:" gives no value.
    if (!(words >> bits >> hex) || !bits.starts_with("0b")) return std::nullopt;
    return static_cast<unsigned>(std::stoul(hex, nullptr, 16));
}

// "Total time since last reset= 0.0033 sec (40272 clks)".
std::optional<std::uint64_t> clocks_of(const std::string& line) {
    if (line.find("Total time since last reset") == std::string::npos) return std::nullopt;
    const auto open = line.rfind('(');
    if (open == std::string::npos) return std::nullopt;
    // stoull stops at the space before "clks": "(40272 clks)" gives 40272.
    return std::stoull(line.substr(open + 1));
}

}  // namespace

std::vector<Snapshot> trace(const std::string& hex_file, const std::vector<unsigned>& ports,
                            std::size_t count, const std::string& script_file, std::string& log,
                            std::uint64_t crystal_hz, int code_break,
                            const std::vector<unsigned>& sfrs_to_dump) {
    std::string script;
    if (code_break >= 0) {
        script += "break " + sfr_text(static_cast<unsigned>(code_break)) + "\n";
    } else {
        // A byte written to the port, or one of its bits (SETB, CLR, MOV bit,C).
        for (const unsigned port : ports) {
            // Ports 0 to 3 sit at 0x80, 0x90, 0xA0 and 0xB0, and the bits of each are numbered
            // from its own address: bit 3 of P1 is 0x93.
            const unsigned sfr = 0x80 + 0x10 * port;
            script += "break sfr w " + sfr_text(sfr) + "\n";
            for (unsigned bit = 0; bit < 8; ++bit)
                script += "break bits w " + sfr_text(sfr + bit) + "\n";
        }
    }
    std::string step = "run\n";
    // All four ports are dumped whatever `ports` holds, because a snapshot is kept only once each
    // of them has been read.
    for (unsigned port = 0; port < 4; ++port) {
        const std::string sfr = sfr_text(0x80 + 0x10 * port);
        step += "dump sfr " + sfr + " " + sfr + "\n";
    }
    for (const unsigned sfr : sfrs_to_dump)
        step += "dump sfr " + sfr_text(sfr) + " " + sfr_text(sfr) + "\n";
    // The time line closes a snapshot below, so state has to follow the dumps.
    step += "state\n";
    for (std::size_t k = 0; k < count; ++k) script += step;
    write_file(script_file, script + "quit\n");
    const ProgramResult run = run_program(
        KAVELO_TIMEOUT_PATH,
        {"120", KAVELO_S51_PATH, "-t", "8051", "-X", std::to_string(crystal_hz), "-b", hex_file},
        script_file);
    log = run.out + run.err;
    std::vector<Snapshot> snapshots;
    Snapshot current;
    unsigned seen = 0;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        for (unsigned port = 0; port < 4; ++port) {
            if (const auto value = port_value(line, port)) {
                current.ports.at(port) = *value;
                seen |= 1U << port;
            }
        }
        // 0xF means P0 to P3 were all read since the last snapshot; a time line before that is
        // passed over. A run that ends early gives fewer than `count` snapshots.
        if (const auto clocks = clocks_of(line); clocks && seen == 0xF) {
            current.clocks = *clocks;
            snapshots.push_back(current);
            seen = 0;
        }
    }
    return snapshots;
}

unsigned dumped_sfr(const std::string& log, unsigned address, std::size_t stop) {
    const std::string prefix = sfr_text(address) + " ";
    std::size_t found = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(prefix);
        if (at == std::string::npos) continue;
        // A named register: "0x8c TH0:   0b00010010 0x12 ..."; another:
        // "0x8e       80 .".
        std::istringstream words(line.substr(at + prefix.size()));
        std::string word;
        if (!(words >> word)) continue;
        // The name and the binary form are skipped if present: "TH0: 0b00010010 0x12" ends at
        // 0x12, while a bare "80" is already the value, read as hex.
        if (word.ends_with(":") && !(words >> word)) continue;
        std::string hex = word;
        if (word.starts_with("0b") && !(words >> hex)) continue;
        if (found++ == stop) return static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    }
    // No byte can be 0x100, so it marks a stop the log does not hold.
    return 0x100;
}

std::string build_sdcc(const std::string& module_c, const std::string& main_c,
                       const std::string& hex_file, const std::vector<std::string>& flags) {
    // Without a slash, npos + 1 wraps to 0 and the directory is empty.
    const std::string dir = hex_file.substr(0, hex_file.rfind('/') + 1);
    std::vector<std::string> module_args = {"-mmcs51", "-c", module_c, "-o", dir};
    module_args.insert(module_args.end(), flags.begin(), flags.end());
    const auto module = run_program(KAVELO_SDCC_PATH, module_args);
    if (module.status != 0) return "module: " + module.out + module.err;
    // The object is written to the directory of `hex_file` but linked from beside `module_c`, so
    // both must lie in the same directory.
    std::string rel = module_c.substr(0, module_c.rfind('.')) + ".rel";
    std::vector<std::string> main_args = {"-mmcs51", main_c, rel, "-o", hex_file};
    main_args.insert(main_args.end(), flags.begin(), flags.end());
    const auto built = run_program(KAVELO_SDCC_PATH, main_args);
    if (built.status != 0) return "main: " + built.out + built.err;
    return "";
}

}  // namespace kavelo::test
