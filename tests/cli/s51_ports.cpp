#include "s51_ports.h"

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

}  // namespace kavelo::test
