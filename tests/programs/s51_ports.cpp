#include "s51_ports.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "scratch_dir.h"

namespace kavelo::test {
namespace {

// s51 reads commands from standard input and takes the next one only once the
// simulation has stopped. An event breakpoint stops right after each write to
// P1 (SFR 0x90) or P2 (0xA0), and the port is dumped there.
std::string simulator_script(std::size_t count) {
    std::string script = "break sfr w 0x90\nbreak sfr w 0xa0\n";
    for (std::size_t k = 0; k < count; ++k) {
        script += "run\ndump sfr 0x90 0x90\nrun\ndump sfr 0xa0 0xa0\n";
    }
    return script + "quit\n";
}

}  // namespace

ProgramResult run_s51(const std::string& hex_file, std::size_t count,
                      const std::string& script_file) {
    write_file(script_file, simulator_script(count));
    // timeout ends a program that stopped writing the ports, instead of the test.
    return run_program(KAVELO_TIMEOUT_PATH, {"60", KAVELO_S51_PATH, "-t", "8051", "-b", hex_file},
                       script_file);
}

// The dump lines read "0x90 P1:   0b00111111 0x3f '?'  63". s51 echoes the
// commands it reads, and with a long script the echo can run into a dump
// line ("dump sfr 0x90 0x900x90 P1: ..."), so the line is read from the port name on.
Ports dumped_ports(const std::string& output) {
    Ports ports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (const char* port : {"P1:", "P2:"}) {
            const auto at = line.find(port);
            if (at == std::string::npos) continue;
            std::istringstream words(line.substr(at + 3));
            std::string bits;
            std::string hex;
            if (!(words >> bits >> hex) || !bits.starts_with("0b")) continue;
            (port[1] == '1' ? ports.p1 : ports.p2).push_back(std::stoul(hex, nullptr, 16));
        }
    }
    return ports;
}

namespace {

unsigned sfr_of_port(unsigned port) { return 0x80 + 0x10 * port; }

std::string sfr_text(unsigned sfr) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", sfr);
    return text;
}

// The value on the dump line of port `port` ("0x80 P0:   0b00111111 0x3f ..."),
// read from the port name on, as dumped_ports does.
std::optional<unsigned> dumped_value(const std::string& line, unsigned port) {
    const std::string name = "P" + std::to_string(port) + ":";
    const auto at = line.find(name);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream words(line.substr(at + name.size()));
    std::string bits;
    std::string hex;
    if (!(words >> bits >> hex) || !bits.starts_with("0b")) return std::nullopt;
    return static_cast<unsigned>(std::stoul(hex, nullptr, 16));
}

}  // namespace

std::vector<PortState> port_states(const std::string& hex_file, unsigned segment_port,
                                   unsigned digit_port, std::size_t count,
                                   const std::string& script_file, std::string& log) {
    const std::string segments = sfr_text(sfr_of_port(segment_port));
    const std::string digits = sfr_text(sfr_of_port(digit_port));
    std::string script = "break sfr w " + segments + "\nbreak sfr w " + digits + "\n";
    const std::string step =
        "run\ndump sfr " + segments + " " + segments + "\ndump sfr " + digits + " " + digits + "\n";
    for (std::size_t k = 0; k < count; ++k) script += step;
    write_file(script_file, script + "quit\n");
    const ProgramResult run = run_program(
        KAVELO_TIMEOUT_PATH, {"60", KAVELO_S51_PATH, "-t", "8051", "-b", hex_file}, script_file);
    log = run.out + run.err;
    // The dumps come in pairs: the segment port, then the digit port.
    std::vector<PortState> states;
    bool have_segments = false;
    unsigned segments_value = 0;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (const auto value = dumped_value(line, segment_port)) {
            have_segments = true;
            segments_value = *value;
        } else if (const auto digit = dumped_value(line, digit_port); digit && have_segments) {
            states.push_back({segments_value, *digit});
            have_segments = false;
        }
    }
    return states;
}

std::vector<unsigned> port_writes(const std::string& hex_file, unsigned port, std::size_t count,
                                  const std::string& script_file, std::string& log) {
    const std::string sfr = sfr_text(sfr_of_port(port));
    std::string script = "break sfr w " + sfr + "\n";
    const std::string step = "run\ndump sfr " + sfr + " " + sfr + "\n";
    for (std::size_t k = 0; k < count; ++k) script += step;
    write_file(script_file, script + "quit\n");
    const ProgramResult run = run_program(
        KAVELO_TIMEOUT_PATH, {"60", KAVELO_S51_PATH, "-t", "8051", "-b", hex_file}, script_file);
    log = run.out + run.err;
    std::vector<unsigned> values;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (const auto value = dumped_value(line, port)) values.push_back(*value);
    }
    return values;
}

}  // namespace kavelo::test
