/*
 * Drives the random user's main loop and supplies what the actions and checks share: random
 * choices, input, observation, logging and failure reports. Each round performs one step, answers
 * the message boxes it raised, then compares the window with the model. One generator makes all
 * the random choices, so adding, removing or reordering a draw changes everything a given seed
 * does afterwards. The observed state is cached and dropped by each input, so reading it
 * repeatedly costs one observation.
 */
#include "storm.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "utf8.h"

namespace kavelo::storm {
namespace {

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value, &end, 10);
    // The whole value must be a number: "12x" stops at the x and gives the fallback.
    return *end == '\0' ? number : fallback;
}

constexpr std::size_t kLogLength = 40;
// A storm that keeps raising message boxes after an action is stuck.
constexpr int kMostBoxesPerAction = 8;

// Texts a user may put into a pin box: mostly port bits, and every kind of
// thing that is not one (letters, blanks, Chinese, full-width digits,
// characters GBK lacks, several characters at once, nothing).
const std::vector<std::string> kAllTexts = {
    "0", "1",  "2", "3",  "4", "5", "6",  "7",    "0",  "1",  "2",  "3",  "4",
    "5", "6",  "7", "8",  "9", "a", "Z",  " ",    "-",  "中", "段", "３", "€",
    "₩", "한", "😀", "𠀀", "é", "",  "12", "中文", "7😀", "07", "a1",
};

std::vector<std::string> texts_for(TextRange range) {
    std::vector<std::string> texts;
    // Keeps the order and the repeats of the full list. Repeats act as weights, since a text is
    // picked by its index.
    std::copy_if(kAllTexts.begin(), kAllTexts.end(), std::back_inserter(texts),
                 [range](const std::string& text) {
                     return range == TextRange::any ||
                            (range == TextRange::bmp ? is_bmp(text) : is_ascii(text));
                 });
    return texts;
}

}  // namespace

Storm::Storm(Driver& driver, std::uint64_t seed, Capabilities capabilities)
    : driver_(driver),
      rng_(seed),
      seed_(seed),
      capabilities_(capabilities),
      texts_(texts_for(capabilities.text)) {}

bool Storm::run(long count) {
    // Checks the freshly started window first, as step 0, so a wrong initial state is not blamed
    // on the first action.
    if (!settle() || !check(look())) return false;
    for (action_ = 1; action_ <= count && !failed_; ++action_) {
        kind_.clear();
        // Expected and seen boxes belong to one action. Both lists must be emptied before the
        // step, or boxes from the previous action would be compared again.
        model_.expected_boxes.clear();
        seen_boxes_.clear();
        const auto start = std::chrono::steady_clock::now();
        // The order matters: boxes are answered before the check, so the check looks at a window
        // with no box up. A failing action returns here and is left out of the tally.
        if (!step() || !settle() || !check(look())) return false;
        Tally& tally = by_kind_[kind_];
        ++tally.count;
        tally.time += std::chrono::steady_clock::now() - start;
    }
    return !failed_;
}

void Storm::print_summary(std::ostream& out) const {
    long actions = 0;
    for (const auto& [name, tally] : by_kind_) actions += tally.count;
    out << "storm: " << actions << " user actions (" << inputs_ << " inputs), " << boxes_answered_
        << " message boxes answered, " << generations_ << " tables generated; by kind:";
    for (const auto& [name, tally] : by_kind_)
        out << "\n    " << name << ": " << tally.count << ", "
            << std::chrono::duration<double, std::milli>(tally.time).count() /
                   static_cast<double>(tally.count)
            << " ms each";
    out << '\n';
}

void Storm::log(const std::string& kind, const std::string& detail) {
    // Only the first entry of an action names its kind. A rewire also logs a pin edit for each
    // box, yet its count and time go to "rewire".
    if (kind_.empty()) kind_ = kind;
    log_.push_back("#" + std::to_string(action_) + " " + kind + ": " + detail);
    if (log_.size() > kLogLength) log_.pop_front();
}

bool Storm::fail(const std::string& what) {
    // Keeps the first report. Returning false in both cases lets callers write `return fail(...)`.
    if (failed_) return false;
    failed_ = true;
    std::ostringstream report;
    report << what << "\n  at step " << action_ << " of the storm with seed " << seed_
           << " (KAVELO_STORM_SEED=" << seed_ << " repeats it); the last actions:\n";
    for (const std::string& line : log_) report << "    " << line << '\n';
    report_ = report.str();
    return false;
}

std::size_t Storm::pick(std::size_t n) {
    // The bounds are inclusive, hence n - 1. n must be at least 1, because 0 would wrap round to
    // the largest value.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
}

bool Storm::chance(int percent) { return static_cast<int>(pick(100)) < percent; }

void Storm::perform(Action action) {
    // Input is added to the latest log entry, so an action has to call log() before it sends
    // anything. The log is still empty while run() settles the window before its first action.
    if (!log_.empty()) log_.back() += "\n        " + action.describe();
    ++inputs_;
    action.step = action_;
    driver_.perform(action);
    // Drops the cached observation, which also ends the life of any reference look() returned
    // earlier. Copy what is needed before sending more input.
    state_.reset();
}

const ObservedState& Storm::look() {
    if (!state_) {
        state_ = driver_.observe();
        // Done only on a fresh observation, so calling look() several times between inputs records
        // each answered box once.
        seen_boxes_.insert(seen_boxes_.end(), state_->answered_boxes.begin(),
                           state_->answered_boxes.end());
    }
    return *state_;
}

void Storm::click(Point at) {
    Action action;
    action.kind = ActionKind::click;
    action.at = at;
    perform(action);
}

void Storm::key(const std::string& name, std::vector<std::string> modifiers) {
    Action action;
    action.kind = ActionKind::key;
    action.key = name;
    action.modifiers = std::move(modifiers);
    perform(action);
}

// Answers the message boxes the back end shows without blocking, one by one;
// now and then the user first clicks a segment, which the box must keep
// from the window.
bool Storm::settle() {
    for (int boxes = 0; look().box; ++boxes) {
        // Eight boxes may be answered; if a ninth is up, the storm fails instead of looping
        // forever.
        if (boxes == kMostBoxesPerAction)
            return fail("message boxes keep coming: " + std::to_string(boxes) + " in one action");
        // Copied now, because the click or the answer below discards the observed state that holds
        // it.
        seen_boxes_.push_back(*look().box);
        if (chance(30)) {
            const std::size_t pin = pick(8);
            const SegmentPixels& pixels = pixels_of(pin, model_.lit);
            const Point p = pixels.coloured_points[pick(pixels.coloured_points.size())];
            const Rect& rect = control(segment_name(pin)).rect;
            if (!log_.empty()) log_.back() += "\n        (a click while the box is up)";
            // The model is deliberately not told of this click. If the window reacted to it, the
            // next check would show a difference.
            click({rect.left + p.x, rect.top + p.y});
            if (!look().box) return fail("a click on the window closed the message box");
        }
        Action answer;
        answer.kind = ActionKind::answer_box;
        static constexpr std::array<const char*, 3> kWays = {"click", "Enter", " "};
        answer.how = kWays[pick(kWays.size())];
        perform(answer);
        // The box just answered is not counted again: the back end reports
        // only boxes it answered itself.
    }
    return true;
}

StormLength storm_from_environment(long default_actions, std::ostream& out) {
    StormLength length;
    length.seed = env_number("KAVELO_STORM_SEED", kStormSeed);
    length.actions = static_cast<long>(
        env_number("KAVELO_STORM_ACTIONS", static_cast<std::uint64_t>(default_actions)));
    // std::endl flushes, so the seed is already printed if the run crashes later.
    out << "storm seed " << length.seed << ", " << length.actions
        << " steps (set KAVELO_STORM_SEED, KAVELO_STORM_ACTIONS to change)" << std::endl;
    return length;
}

}  // namespace kavelo::storm
