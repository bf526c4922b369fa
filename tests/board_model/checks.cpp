/*
 * Judges a recorded run by walking its frames and writes side by side. Frame k is the board after
 * write k, so `frames` and `trace` must come from the same run and one index serves both.
 * burst_starts cuts the writes into bursts, and part_fault and tick_intervals work on the indexes
 * it returns. Clocks are compared as recorded and divided by kClocksPerCycle where machine cycles
 * are reported.
 */
#include "checks.h"

#include <cmath>
#include <cstdio>

namespace kavelo::board_model {
namespace {

std::string byte_text(unsigned value) {
    // Room for two hex digits and the terminator; the mask keeps a wider value from needing more.
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value & 0xFFU);
    return text;
}

std::string lit_text(const std::vector<unsigned>& lit) {
    std::string text;
    for (const unsigned segments : lit) text += (text.empty() ? "" : " ") + byte_text(segments);
    return text;
}

}  // namespace

std::string write_text(const Trace& trace, std::size_t index) {
    const auto& write = trace.writes.at(index);
    std::string text = "write " + std::to_string(index) + " (P" + std::to_string(write.port) +
                       " at cycle " + std::to_string(write.clock / kClocksPerCycle) + "): P0..P3 =";
    for (const unsigned latch : write.latches) text += " " + byte_text(latch);
    return text;
}

std::vector<std::size_t> burst_starts(const Trace& trace, std::uint64_t gap_cycles) {
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < trace.writes.size(); ++k) {
        // The first write has no predecessor, so k == 0 is tested before k - 1 is used. A distance
        // equal to the gap still belongs to the burst: with a gap of 500 cycles, 500 continues it
        // and 501 starts a new one.
        if (k == 0 ||
            trace.writes[k].clock - trace.writes[k - 1].clock > gap_cycles * kClocksPerCycle) {
            starts.push_back(k);
        }
    }
    return starts;
}

std::string ghost_fault(const Trace& trace, const std::vector<Frame>& frames,
                        const std::vector<unsigned>& intended, std::size_t from) {
    for (std::size_t k = from; k < frames.size(); ++k) {
        const auto& lit = frames[k].lit;
        for (std::size_t digit = 0; digit < lit.size(); ++digit) {
            // A digit whose own pattern is 0 must stay dark, as whatever it lights differs from 0.
            if (lit[digit] == 0 || lit[digit] == intended.at(digit)) continue;
            return write_text(trace, k) + ": digit " + std::to_string(digit) + " lights " +
                   byte_text(lit[digit]) + ", its own pattern is " + byte_text(intended.at(digit)) +
                   " (lit: " + lit_text(lit) + ")";
        }
    }
    return "";
}

std::string text_fault(const std::vector<Frame>& frames, const SeenRow& expected,
                       Orientation orientation, std::size_t from, std::size_t redraws) {
    const std::size_t digits = expected.digits.size();
    std::vector<unsigned> seen(digits, 0);
    std::vector<std::size_t> lightings(digits, 0);
    std::vector<bool> was_lit(digits, false);
    for (std::size_t k = from; k < frames.size(); ++k) {
        for (std::size_t digit = 0; digit < digits; ++digit) {
            const bool lit = frames[k].lit.at(digit) != 0;
            // The segments add up over the whole stretch, as the eye merges the redraws, so one
            // wrong segment lit in a single frame stays in the row.
            seen[digit] |= frames[k].lit[digit];
            // Only a change from dark to lit counts: lit, lit, dark, lit makes two lightings. A
            // digit already lit at write `from` counts once there.
            if (lit && !was_lit[digit]) ++lightings[digit];
            was_lit[digit] = lit;
        }
    }
    const SeenRow row = seen_row(seen, orientation);
    if (row != expected) {
        return "the viewer sees \"" + row_text(row) + "\", not \"" + row_text(expected) + "\"";
    }
    // The lightings are counted by physical digit, so the expected row is turned into that order
    // too. Blank digits have pattern 0 and need no lightings.
    const auto pattern = physical_pattern(expected, orientation);
    for (std::size_t digit = 0; digit < digits; ++digit) {
        if (pattern[digit] != 0 && lightings[digit] < redraws) {
            return "digit " + std::to_string(digit) + " lit " + std::to_string(lightings[digit]) +
                   " times, fewer than the " + std::to_string(redraws) + " redraws";
        }
    }
    return "";
}

std::string dim_fault(const Trace& trace, const std::vector<Frame>& frames,
                      const std::vector<unsigned>& intended, std::size_t from, double share) {
    // A frame lasts until the next write, so at least two writes are needed to time one.
    if (from + 1 >= frames.size()) return "no writes to time";
    std::vector<std::uint64_t> lit(intended.size(), 0);
    // The last frame has no write after it to end it; it is left out here, and the span below also
    // ends at the last write.
    for (std::size_t k = from; k + 1 < frames.size(); ++k) {
        const std::uint64_t lasting = trace.writes[k + 1].clock - trace.writes[k].clock;
        for (std::size_t digit = 0; digit < lit.size(); ++digit) {
            if (frames[k].lit.at(digit) != 0) lit[digit] += lasting;
        }
    }
    const auto span = static_cast<double>(trace.writes.back().clock - trace.writes[from].clock);
    // With 8 digits over 8000 cycles an even share is 1000, so a `share` of 0.9 asks for 900
    // cycles from each digit that shows something.
    const double even = span / static_cast<double>(intended.size());
    for (std::size_t digit = 0; digit < lit.size(); ++digit) {
        if (intended[digit] == 0 || static_cast<double>(lit[digit]) >= share * even) continue;
        return "digit " + std::to_string(digit) + " is lit " +
               std::to_string(lit[digit] / kClocksPerCycle) + " of " +
               std::to_string(static_cast<std::uint64_t>(span) / kClocksPerCycle) +
               " cycles, under " + std::to_string(std::lround(share * 100)) +
               " percent of an even share";
    }
    return "";
}

std::string foreign_pin_fault(const Trace& trace, std::size_t from,
                              const std::array<unsigned, 4>& display, const Latches& levels) {
    for (std::size_t k = from; k < trace.writes.size(); ++k) {
        for (unsigned port = 0; port < 4; ++port) {
            // If the display uses 0xC0 of a port, the foreign pins are 0x3F; the XOR below leaves
            // a bit set for each pin off its level, and the mask drops the display's own.
            const unsigned foreign = ~display[port] & 0xFFU;
            if (((trace.writes[k].latches[port] ^ levels[port]) & foreign) == 0) continue;
            return write_text(trace, k) + ": P" + std::to_string(port) + "'s pins " +
                   byte_text(foreign) + " outside the display should stay " +
                   byte_text(levels[port] & foreign);
        }
    }
    return "";
}

std::string part_fault(const Trace& trace, const std::vector<Frame>& frames,
                       const std::vector<std::size_t>& bursts, std::size_t from) {
    for (std::size_t k = from; k < frames.size(); ++k) {
        if (frames[k].stray_outputs != 0) {
            return write_text(trace, k) + ": the decoder selects " +
                   byte_text(frames[k].stray_outputs) + ", outputs of other parts";
        }
        // `raced` stays set once a race has happened, so the write named can be later than the
        // race itself.
        if (frames[k].raced) {
            return write_text(trace, k) + ": a shift register's clock rose as its data changed";
        }
    }
    for (std::size_t b = 1; b < bursts.size(); ++b) {
        // The write before a burst's start ends the burst before it. The final burst has no start
        // after it, so its end is not looked at.
        const std::size_t last = bursts[b] - 1;
        if (last >= from && !frames.at(last).idle) {
            return write_text(trace, last) + ": the decoder does not rest on its idle output";
        }
    }
    return "";
}

std::vector<std::uint64_t> tick_intervals(const Trace& trace,
                                          const std::vector<std::size_t>& bursts) {
    std::vector<std::uint64_t> intervals;
    // Starts at 2 because burst 0 is the start-up and burst 1 has no earlier tick to measure from.
    // Bursts at cycles 0, 700, 3200 and 5700 give 2500 and 2500; fewer than three bursts give
    // none.
    for (std::size_t b = 2; b < bursts.size(); ++b) {
        intervals.push_back((trace.writes[bursts[b]].clock - trace.writes[bursts[b - 1]].clock) /
                            kClocksPerCycle);
    }
    return intervals;
}

std::vector<std::uint64_t> interrupt_intervals(const Trace& trace, unsigned vector) {
    std::vector<std::uint64_t> intervals;
    std::uint64_t last = 0;
    bool first = true;
    for (const auto& entry : trace.interrupts) {
        // Entries at other vectors are passed over without touching `last`, so an interval runs
        // between two entries of the same routine even if others came between.
        if (entry.vector != vector) continue;
        // The first entry only sets the starting point: n entries give n - 1 intervals.
        if (!first) intervals.push_back((entry.clock - last) / kClocksPerCycle);
        last = entry.clock;
        first = false;
    }
    return intervals;
}

}  // namespace kavelo::board_model
