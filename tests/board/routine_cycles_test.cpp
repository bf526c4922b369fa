// What each routine costs in machine cycles, counted by timer 0 in s51 from
// before the parameters are loaded to the return: the greatest over calls
// that take each routine's longest paths, printed for the documentation. The
// C routines must not call the library's long division, the cost they avoid.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "buffer_cases.h"
#include "buffer_routines.h"
#include "routine_builds.h"
#include "scratch_dir.h"
#include "test_programs.h"

namespace kavelo {
namespace {

using test::Timed;

// The limits follow the display's width: a minus sign takes one place, so 4 digits reach 9999 but
// only -999. Calls that do not fit are timed too: most + 1 (10000 on 4 digits), the smallest long,
// and a text of 15 characters. Any digit count other than 8 gets the 4-digit values.
std::vector<Timed> timed_calls(unsigned digits) {
    const long most = digits == 8 ? 99999999L : 9999L;
    const long most_negative = digits == 8 ? -9999999L : -999L;
    const std::string eights = digits == 8 ? "8.8.8.8.8.8.8.8." : "8.8.8.8.";
    return {
        {"display_put", test::put(0, 1)},
        {"display_put", test::put(static_cast<long>(digits) - 1, 15)},
        {"display_code", test::code(0, 0x12)},
        {"display_dp", test::dp(0, 1)},
        {"display_dp", test::dp(0, 0)},
        {"display_clear", test::clear()},
        {"display_number", test::number(most, 0)},
        {"display_number", test::number(most_negative, 0)},
        {"display_number", test::number(0, digits - 1)},
        {"display_number", test::number(most, digits - 1)},
        {"display_number", test::number(most_negative, digits - 2)},
        {"display_number", test::number(test::kLongMin, 0)},
        {"display_number", test::number(most + 1, 0)},
        {"display_text", test::text(eights)},
        {"display_text", test::text("HELLO WORLD 123")},
        {"display_text", test::text("........")},
    };
}

// The greatest cost of each routine, from the timer's counts (TL0, TH0 a
// timing, the first of no call).
std::map<std::string, unsigned> worst(const std::vector<Timed>& calls,
                                      const std::vector<unsigned>& written) {
    std::map<std::string, unsigned> cycles;
    // The low byte comes first, as the timing programs write TL0 before TH0. This first pair times
    // nothing but the starting and stopping of the timer, and is taken off each count below.
    const unsigned nothing = written.at(0) + 256 * written.at(1);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // Call k has bytes 2k + 2 and 2k + 3. With 2CH and 01H the count is 44 + 256 = 300; if the
        // empty timing gave 1, the call cost 299 cycles. The timer has 16 bits, so a count goes up
        // to 65535. at() throws if the list is too short.
        const unsigned count = written.at(2 * k + 2) + 256 * written.at(2 * k + 3);
        // A routine seen for the first time starts at 0, and later calls under the same name raise
        // the same entry.
        unsigned& most = cycles[calls[k].routine];
        most = std::max(most, count - nothing);
    }
    return cycles;
}

// One toolchain's results: the heading to print and the greatest cost keyed by routine name.
struct Flavour {
    std::string name;
    std::map<std::string, unsigned> cycles;
};

// Runs a timing program and returns its raw timer bytes, two for the empty timing and two a call:
// 16 calls need 34 bytes. A failed build gives an empty list, which the callers take as no result.
// The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<unsigned> run(const test::ScratchDir& dir, const test::Build& build,
                          std::size_t timings) {
    EXPECT_TRUE(build.ok) << build.log;
    if (!build.ok) return {};
    std::string log;
    std::vector<unsigned> written = test::p1_writes(dir, build.image, 2 * timings + 2, log);
    EXPECT_EQ(written.size(), 2 * timings + 2) << log;
    return written;
}

TEST(RoutineCycles, WorstCases) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    // The case lists stay empty: the timing programs take their calls from timed_calls, not from
    // the board.
    const std::vector<test::Board> boards = {
        {"4 digits, common cathode", 4, "01234567", false, false, {}},
        {"8 digits, common anode", 8, "01234567", true, false, {}},
        {"8 digits, common cathode, turned", 8, "01234567", false, true, {}},
    };
    for (const test::Board& b : boards) {
        SCOPED_TRACE(b.name);
        const std::vector<Timed> calls = timed_calls(b.digits);
        const board::BufferRoutinesPlan plan = test::plan_of(b);
        std::vector<Flavour> flavours;
        {
            test::ScratchDir dir;
            const test::Build build =
                test::build_c(dir, b, board::buffer_routines_c(plan, Dialect::kSdcc), {},
                              test::c_timing_main(b, calls));
            const std::vector<unsigned> written = run(dir, build, calls.size());
            // Leaves this board when the C build gave nothing. Past this point flavours has at
            // least one entry, which flavours.front() below depends on.
            if (written.empty()) continue;
            flavours.push_back({"SDCC C", worst(calls, written)});
            const std::string assembly = test::read_file(dir / "module.asm");
            // SDCC puts an underscore before C names in its assembly, so its library helper
            // _divulong shows up in module.asm as __divulong.
            for (const char* division : {"__divulong", "__modulong", "__divslong", "__modslong"}) {
                EXPECT_EQ(assembly.find(division), std::string::npos) << division;
            }
        }
        if (!test::sdas_missing()) {
            // A fresh directory, since build_c and build_sdas both use the names main.c and
            // main.ihx.
            test::ScratchDir dir;
            const test::Build build =
                test::build_sdas(dir, b, board::buffer_routines_asm(plan, Dialect::kSdcc),
                                 test::c_timing_main(b, calls));
            const std::vector<unsigned> written = run(dir, build, calls.size());
            if (!written.empty()) flavours.push_back({"sdas8051", worst(calls, written)});
        }
        if (!test::a51_missing()) {
            test::ScratchDir dir;
            const test::Build build = test::build_a51(
                dir, test::a51_timing_program(b, calls,
                                              board::buffer_routines_asm(plan, Dialect::kKeil)));
            const std::vector<unsigned> written = run(dir, build, calls.size());
            if (!written.empty()) flavours.push_back({"A51", worst(calls, written)});
        }
        std::cout << b.name << ": machine cycles, the call and its parameters included\n";
        // The first flavour gives the routine names for the rows. at() finds them in the others
        // too, because their maps were built from the same list of calls.
        for (const auto& [routine, cycles] : flavours.front().cycles) {
            std::cout << "  " << routine;
            for (const Flavour& f : flavours)
                std::cout << "  " << f.name << " " << f.cycles.at(routine);
            std::cout << "\n";
        }
    }
}

}  // namespace
}  // namespace kavelo
