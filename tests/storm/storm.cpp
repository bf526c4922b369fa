/*
 * Drives the random actions and keeps the model in step with them. run() calls step(), which acts
 * on the window and updates the model through toggled, chosen and pin_map_passes, then lets
 * pending events finish and calls check() to compare the two. The first fault, from an action, a
 * check or an unexpected message box, sets failed_ and ends the run.
 */
#include "storm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>
#include <sstream>

#include "gbk.h"
#include "window.h"

namespace kavelo::storm {
namespace {

// How many log lines a failure report shows; log() drops older ones.
constexpr std::size_t kLogLength = 40;

}  // namespace

Storm::Storm(Window& window, SegmentCodes& codes, std::uint64_t seed)
    : window_(window),
      codes_(codes),
      user_(window),
      rng_(seed),
      seed_(seed),
      answerer_([this](const MessageBoxAnswerer::Seen& box) {
          // Anything but the pin check's box (a fatal fault's report, say)
          // must be reported now: answering it may end the process.
          if (box.title != QStringLiteral("错误！"))
              fail("unexpected message box \"" + box.title.toStdString() +
                   "\": " + box.text.toStdString());
      }) {
    for (const bool lit : {false, true})
        for (const SegmentShape shape : {SegmentShape::dot, SegmentShape::hbar, SegmentShape::vbar})
            pixels_[{shape, lit}] = segment_pixels(shape, lit);
    // Taken from the window itself, so the output box is expected to keep its starting text until
    // a table is generated.
    model_.output = window_.text(gbk("编辑框_常用"));
}

bool Storm::run(long count) {
    // The untouched window must already match the model's defaults.
    if (!check()) return false;
    // failed_ is tested here as well because the message box callback can fail without step()
    // returning false.
    for (action_ = 1; action_ <= count && !failed_; ++action_) {
        // Cleared so that the action's first log line names its kind.
        kind_.clear();
        expected_boxes_.clear();
        const auto start = std::chrono::steady_clock::now();
        if (!step()) return false;
        user_.reactivate();
        QApplication::processEvents();
        if (!check()) return false;
        Tally& tally = by_kind_[kind_];
        ++tally.count;
        tally.time += std::chrono::steady_clock::now() - start;
    }
    return !failed_;
}

void Storm::print_summary(std::ostream& out) const {
    out << "storm: " << actions_done_ << " user actions, " << boxes_answered_
        << " message boxes answered, " << generations_ << " tables generated; by kind:";
    for (const auto& [name, tally] : by_kind_)
        out << "\n    " << name << ": " << tally.count << ", "
            << std::chrono::duration<double, std::milli>(tally.time).count() /
                   static_cast<double>(tally.count)
            << " ms each";
    out << '\n';
}

void Storm::log(std::string line) {
    // "list mouse: open" gives the kind "list mouse". Later lines of the same action keep that
    // kind but still count in actions_done_, so a rewire that starts locked adds nine and is
    // tallied as "unlock".
    if (kind_.empty()) kind_ = line.substr(0, line.find(':'));
    ++actions_done_;
    log_.push_back("#" + std::to_string(action_) + " " + std::move(line));
    if (log_.size() > kLogLength) log_.pop_front();
}

bool Storm::fail(const std::string& what) {
    // Later faults are dropped, as they may only follow from the first. The result is always
    // false, so callers can return it directly.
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
    // n must be at least 1, since 0 - 1 would wrap to the largest size_t.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
}

bool Storm::chance(int percent) { return static_cast<int>(pick(100)) < percent; }

bool Storm::pin_map_passes() {
    const QString fault = pin_map_fault(model_.pins);
    if (!fault.isEmpty()) {
        expected_boxes_.push_back(fault);
        return false;
    }
    model_.unlocked = false;  // a passed check locks the pin boxes
    return true;
}

void Storm::show_codes() {
    model_.boxes = codes_of(model_.lit, model_.pins);
    // The bits are kept apart from the boxes because generating a table changes the bits but not
    // the code boxes.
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
    // The selection moves even if the pin check then fails, but the diagram changes only after a
    // pass, unlike in toggled().
    model_.selection = row;
    if (!pin_map_passes()) return;
    model_.lit = character_pattern(row);
    show_codes();
}

}  // namespace kavelo::storm
