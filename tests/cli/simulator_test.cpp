// The sdcc dialect on an 8051: a program writes each duan_yin entry to P1 and
// each duan_yang entry to P2, and SDCC's simulator s51 reads the ports back.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "run_program.h"
#include "s51_ports.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;

// Appended to the generated table, so the arrays are in scope without a header. Each pass writes
// P1 before P2, and the closing endless loop keeps main from returning and the ports from changing
// again.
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

TEST(Simulator, PortsShowTheCodesOfTheWiring) {
    if (std::string(KAVELO_SDCC_PATH).empty() || std::string(KAVELO_S51_PATH).empty() ||
        std::string(KAVELO_TIMEOUT_PATH).empty()) {
        GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is not installed";
    }
    // The second wiring is scrambled, so a table that ignored --pins would fail under it.
    for (const char* pins : {"01234567", "53172064"}) {
        SCOPED_TRACE(pins);
        test::ScratchDir dir;
        const auto table = run_program(KAVELO_GEN_PATH, {"--dialect", "sdcc", "--pins", pins});
        ASSERT_EQ(table.status, 0);
        test::write_file(dir / "codes.c", table.out + kProgram);
        const auto built =
            run_program(KAVELO_SDCC_PATH, {"-mmcs51", dir / "codes.c", "-o", dir / "codes.ihx"});
        ASSERT_EQ(built.status, 0) << built.err;

        std::string log;
        // Sixteen entries, each written to two ports, make 32 writes.
        const test::Ports ports = test::written_ports(dir / "codes.ihx", 32, dir / "script", log);

        std::vector<unsigned> p1;
        std::vector<unsigned> p2;
        for (std::size_t k = 0; k < 16; ++k) {
            p1.push_back(test::cathode_code(pins, k));
            p2.push_back(test::anode_code(pins, k));
        }
        // Comparing whole vectors checks the number and order of the writes too: exactly sixteen
        // values for each port, in table order.
        EXPECT_EQ(ports.p1, p1) << log;
        EXPECT_EQ(ports.p2, p2);
    }
}

}  // namespace
}  // namespace kavelo
