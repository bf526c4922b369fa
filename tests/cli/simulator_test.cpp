// The sdcc dialect on an 8051: a program writes each duan_yin entry to P1 and
// each duan_yang entry to P2, and SDCC's simulator s51 reads the ports back.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;

constexpr const char* kProgram = R"(
__sfr __at(0x90) P1;
__sfr __at(0xA0) P2;

void main(void) {
    unsigned char i;
    for (i = 0; i != 16; ++i) {
        P1 = duan_yin[i];
        P2 = duan_yang[i];
    }
    for (;;) {
    }
}
)";

// s51 reads commands from standard input and takes the next one only once the
// simulation has stopped. An event breakpoint stops right after each write to
// P1 (SFR 0x90) or P2 (0xA0), and the port is dumped there.
std::string simulator_script() {
    std::string script = "break sfr w 0x90\nbreak sfr w 0xa0\n";
    for (int k = 0; k < 16; ++k) {
        script += "run\ndump sfr 0x90 0x90\nrun\ndump sfr 0xa0 0xa0\n";
    }
    return script + "quit\n";
}

struct Ports {
    std::vector<unsigned> p1;
    std::vector<unsigned> p2;
};

// The dump lines read "0x90 P1:   0b00111111 0x3f '?'  63".
Ports dumped_ports(const std::string& output) {
    Ports ports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string address;
        std::string name;
        std::string bits;
        std::string hex;
        if (!(words >> address >> name >> bits >> hex)) continue;
        if (name == "P1:") ports.p1.push_back(std::stoul(hex, nullptr, 16));
        if (name == "P2:") ports.p2.push_back(std::stoul(hex, nullptr, 16));
    }
    return ports;
}

TEST(Simulator, PortsShowTheCodesOfTheWiring) {
    if (std::string(KAVELO_SDCC_PATH).empty() || std::string(KAVELO_S51_PATH).empty() ||
        std::string(KAVELO_TIMEOUT_PATH).empty()) {
        GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is not installed";
    }
    for (const char* pins : {"01234567", "53172064"}) {
        SCOPED_TRACE(pins);
        test::ScratchDir dir;
        const auto table = run_program(KAVELO_GEN_PATH, {"--dialect", "sdcc", "--pins", pins});
        ASSERT_EQ(table.status, 0);
        test::write_file(dir / "codes.c", table.out + kProgram);
        test::write_file(dir / "script", simulator_script());
        const auto built =
            run_program(KAVELO_SDCC_PATH, {"-mmcs51", dir / "codes.c", "-o", dir / "codes.ihx"});
        ASSERT_EQ(built.status, 0) << built.err;

        // timeout ends a program that stopped writing the ports, instead of the test.
        const auto simulated = run_program(
            KAVELO_TIMEOUT_PATH, {"60", KAVELO_S51_PATH, "-t", "8051", "-b", dir / "codes.ihx"},
            dir / "script");
        ASSERT_EQ(simulated.status, 0) << simulated.out << simulated.err;

        std::vector<unsigned> p1;
        std::vector<unsigned> p2;
        for (std::size_t k = 0; k < 16; ++k) {
            p1.push_back(test::cathode_code(pins, k));
            p2.push_back(test::anode_code(pins, k));
        }
        const Ports ports = dumped_ports(simulated.out);
        EXPECT_EQ(ports.p1, p1) << simulated.out;
        EXPECT_EQ(ports.p2, p2);
    }
}

}  // namespace
}  // namespace kavelo
