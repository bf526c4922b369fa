#include "s51_trace.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"

namespace kavelo::test {
namespace {

// s51's expressions are 32-bit signed: its clock count compares right up to
// 2^31 crystal periods (some three minutes at 12 MHz).
constexpr std::uint64_t kLongestRun = 0x7FFFFFFF;

unsigned sfr_of_port(unsigned port) { return 0x80 + 0x10 * port; }

std::string hex(unsigned value) {
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

constexpr std::array<unsigned, 2> kTimerVectors{0x0B, 0x1B};

// What each breakpoint prints, in three lines: its mark (the port 0 .. 3, or
// the vector's address), the clock (decimal) and the latches ("0x" and eight
// hex digits, P0 first). The latches are s51's output registers: P0 .. P3
// themselves read the pins, as MOV A,P1 does.
std::string shown(unsigned mark) {
    return "expr " + std::to_string(mark) +
           ";expr /u sim_ticks"
           ";expr /0 port0_odr*16777216+port1_odr*65536+port2_odr*256+port3_odr";
}

// An interrupt's report has a fourth line: the registers asked for, packed as
// the latches are.
std::string interrupt_report(unsigned vector, const std::vector<unsigned>& sfrs) {
    std::string packed = "0";
    for (std::size_t k = 0; k < sfrs.size() && k < 4; ++k) {
        packed += "+sfr[" + hex(sfrs[k]) + "]*" + std::to_string(1U << (24 - 8 * k));
    }
    return shown(vector) + ";expr /0 " + packed + ";cont";
}

// One event breakpoint a byte write (sfr) or a bit write (bits: SETB, CLR,
// CPL, MOV bit,C write no sfr event) of each port, and a fetch breakpoint on
// each timer's vector. Those before the end report and let the simulation go
// on, inside s51, with no round trip to the test; the port writes' from the
// end on stop it (s51 takes one fetch breakpoint an address). s51 splits a
// command at spaces, so a condition has none.
std::string simulator_script(const TraceOptions& options) {
    struct Watch {
        std::string where;
        unsigned mark;
    };
    std::vector<Watch> writes;
    for (unsigned port = 0; port < 4; ++port) {
        writes.push_back({"sfr w " + hex(sfr_of_port(port)), port});
        for (unsigned bit = 0; bit < 8; ++bit) {
            writes.push_back({"bits w " + hex(sfr_of_port(port) + bit), port});
        }
    }
    std::vector<Watch> watches = writes;
    for (const unsigned vector : kTimerVectors) watches.push_back({hex(vector), vector});

    const std::string end = std::to_string(options.until_clock);
    const std::string from =
        options.from_clock == 0 ? "" : "&&sim_ticks>=" + std::to_string(options.from_clock);
    std::string script;
    for (unsigned port = 0; port < 4; ++port) {
        if (options.pulled[port] != 0xFF) {
            script += "expr pins" + std::to_string(port) + "=" + hex(options.pulled[port]) + "\n";
        }
    }
    // Breakpoints are numbered from 1 in the order they are set; of two on
    // one event only the first set that holds acts, so the last write's,
    // which reports and stops, comes first.
    std::vector<std::pair<std::string, std::string>> breaks;  // where and condition, commands
    std::string counted;
    std::string count;
    if (options.max_writes != 0) {
        script += "var kavelo_writes\nexpr kavelo_writes=0\n";
        const std::string last = std::to_string(options.max_writes - 1);
        for (const auto& watch : writes) {
            if (((options.counted_ports >> watch.mark) & 1U) == 0) continue;
            breaks.emplace_back(watch.where + " 1 if kavelo_writes>=" + last, shown(watch.mark));
        }
        counted = "&&kavelo_writes<" + last;
        // In hex, which the reports' reader passes over.
        count = ";expr /0 kavelo_writes=kavelo_writes+1";
    }
    for (const auto& watch : watches) {
        const bool write = watch.mark < 4;
        const bool counts = write && ((options.counted_ports >> watch.mark) & 1U) != 0;
        const std::string commands = write ? shown(watch.mark) + (counts ? count : "") + ";cont"
                                           : interrupt_report(watch.mark, options.sfrs);
        std::string condition = watch.where + " 1 if sim_ticks<" + end;
        condition += from;
        if (counts) condition += counted;
        breaks.emplace_back(condition, commands);
    }
    for (const auto& watch : writes) {
        breaks.emplace_back(watch.where + " 1 if sim_ticks>=" + end, "");
    }
    for (std::size_t k = 0; k < breaks.size(); ++k) {
        script += "break " + breaks[k].first + "\n";
        if (!breaks[k].second.empty()) {
            script += "commands " + std::to_string(k + 1) + " " + breaks[k].second + "\n";
        }
    }
    return script + "run\nquit\n";
}

bool all_digits(const std::string& word) {
    if (word.empty()) return false;
    for (const char c : word) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

bool eight_hex_digits(const std::string& word) {
    if (word.size() != 10 || !word.starts_with("0x")) return false;
    for (std::size_t k = 2; k < word.size(); ++k) {
        if (std::isxdigit(static_cast<unsigned char>(word[k])) == 0) return false;
    }
    return true;
}

// Each report is three lines (see shown()), an interrupt's four. Between them s51 says
// "Simulation started, PC=..." at each go; a line out of turn starts over.
void parse_reports(const std::string& output, Trace& trace) {
    unsigned mark = 0;
    std::uint64_t clock = 0;
    int field = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (field == 0 && all_digits(line) && line.size() <= 2) {
            mark = static_cast<unsigned>(std::stoul(line));
            field = mark < 4 || mark == kTimerVectors[0] || mark == kTimerVectors[1] ? 1 : 0;
        } else if (field == 1 && all_digits(line)) {
            clock = std::stoull(line);
            field = 2;
        } else if (field == 2 && eight_hex_digits(line)) {
            const auto value = std::stoul(line.substr(2), nullptr, 16);
            Latches bytes{};
            for (unsigned k = 0; k < 4; ++k) bytes[k] = (value >> (24 - 8 * k)) & 0xFFU;
            if (mark < 4) {
                trace.writes.push_back({mark, clock, bytes});
                field = 0;
            } else {
                field = 3;
            }
        } else if (field == 3 && eight_hex_digits(line)) {
            const auto value = std::stoul(line.substr(2), nullptr, 16);
            InterruptEntry entry{mark, clock, {}};
            for (unsigned k = 0; k < 4; ++k) entry.sfrs[k] = (value >> (24 - 8 * k)) & 0xFFU;
            trace.interrupts.push_back(entry);
            field = 0;
        } else if (!line.starts_with("Simulation started")) {
            field = 0;
        }
    }
}

}  // namespace

Trace trace_ports(const std::string& hex_file, const TraceOptions& options,
                  const std::string& script_file) {
    if (options.until_clock > kLongestRun) throw std::invalid_argument("trace too long for s51");
    write_file(script_file, simulator_script(options));
    // timeout ends a program that stopped writing the ports, instead of the test.
    const ProgramResult run = run_program(KAVELO_TIMEOUT_PATH,
                                          {"60", KAVELO_S51_PATH, "-t", "8051", "-X",
                                           std::to_string(options.crystal_hz), "-b", hex_file},
                                          script_file);
    Trace trace;
    trace.log = run.out + run.err;
    parse_reports(run.out, trace);
    trace.complete = run.status == 0 && run.out.find("Event break") != std::string::npos;
    return trace;
}

}  // namespace kavelo::test
