/*
 * Plays random user actions on the window and keeps a model of what it must then show. run() has
 * step() send the input and update the model, lets queued messages through, then has check()
 * compare the two. The actions feed their effects through toggled(), chosen() and
 * pin_map_passes(), and all random choices draw from rng_, so an extra or reordered draw changes
 * the rest of a seed's sequence.
 */
#include "storm.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "gbk.h"
#include "input.h"
#include "storm_boxes.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

constexpr std::size_t kLogLength = 40;

}  // namespace

Storm::Storm(Window& window, SegmentCodes& codes, std::uint64_t seed)
    : window_(window),
      codes_(codes),
      rng_(seed),
      seed_(seed),
      top_(win32_top_level(window)),
      combo_(win32_control(window, gbk("组合框1"))) {
    model_.output = window_.text(gbk("编辑框_常用"));
    // Screen points are collected once, so the window must stay where it is for the whole run.
    find_pixels();
    start_answering_boxes();
}

Storm::~Storm() { stop_answering_boxes(); }

bool Storm::run(long count) {
    if (!check()) return false;
    for (action_ = 1; action_ <= count && !failed_; ++action_) {
        kind_.clear();
        expected_boxes_.clear();
        const auto start = std::chrono::steady_clock::now();
        if (!step()) return false;
        // Queued events, and any box still to come, have their turn.
        pump(20);
        if (!check()) return false;
        // kind_ is the last kind logged: a dismissed list followed by an arrow key counts as "list
        // arrow" only.
        Tally& tally = by_kind_[kind_];
        ++tally.count;
        tally.time += std::chrono::steady_clock::now() - start;
    }
    return !failed_;
}

void Storm::print_summary(std::ostream& out) const {
    long actions = 0;
    for (const auto& [name, tally] : by_kind_) actions += tally.count;
    out << "storm: " << actions << " user actions, " << boxes_answered_
        << " message boxes answered, " << generations_ << " tables generated; by kind:";
    for (const auto& [name, tally] : by_kind_)
        out << "\n    " << name << ": " << tally.count << ", "
            << std::chrono::duration<double, std::milli>(tally.time).count() /
                   static_cast<double>(tally.count)
            << " ms each";
    out << '\n';
}

void Storm::log(const std::string& kind, const std::string& detail) {
    kind_ = kind;
    log_.push_back("#" + std::to_string(action_) + " " + kind + ": " + detail);
    if (log_.size() > kLogLength) log_.pop_front();
}

bool Storm::fail(const std::string& what) {
    if (failed_) return false;
    failed_ = true;
    std::ostringstream report;
    report << what << "\n  at step " << action_ << " of the storm with seed " << seed_
           << " (KAVELO_STORM_SEED=" << seed_ << " repeats it); the last actions:\n";
    for (const std::string& line : log_) report << "    " << line << '\n';
    ADD_FAILURE() << report.str();
    return false;
}

std::size_t Storm::pick(std::size_t n) {
    // Both bounds are inclusive, so pick(8) gives 0 to 7; n must not be 0, since n - 1 would wrap
    // round.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
}

bool Storm::pin_map_passes() {
    const std::string fault = pin_map_fault(model_.pins);
    if (!fault.empty()) {
        expected_boxes_.push_back(fault);
        return false;
    }
    model_.unlocked = false;  // a passed check locks the pin boxes
    return true;
}

void Storm::show_codes() {
    model_.boxes = codes_of(model_.lit, model_.pins);
    // Kept apart from boxes because generating a table changes these bits and leaves boxes alone.
    model_.cathode_bits = model_.boxes.cathode_bits;
    model_.anode_bits = model_.boxes.anode_bits;
}

void Storm::toggled(int pin) {
    if (pin < 0) return;  // the click reached no segment
    // The picture swaps before the pin map is checked.
    model_.lit[static_cast<std::size_t>(pin)] = !model_.lit[static_cast<std::size_t>(pin)];
    if (pin_map_passes()) show_codes();
}

void Storm::chosen(int row) {
    model_.selection = row;
    // On a pin fault the new row stays selected, while the lit segments and codes keep their old
    // values.
    if (!pin_map_passes()) return;
    model_.lit = character_pattern(row);
    show_codes();
}

}  // namespace kavelo::test
