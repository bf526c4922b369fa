/*
 * Keeps the designer's board options consistent with the preset they start from. base_board
 * supplies the starting values, and the two default functions derive from it the select pins and
 * digit order for the current wiring and digit count. Changes of digits or wiring go through
 * keeping_defaults, which compares the boxes with those defaults before the change and refills
 * them after it. Nothing is cached: defaults are worked out afresh from the options at each call.
 */
#include "designer_options.h"

#include "presets.h"
#include "timing.h"
#include "wirings.h"

namespace kavelo::designer {

board::Board base_board(const DesignerOptions& options) {
    if (const board::Preset* preset = board::preset_named(options.preset)) return preset->board;
    return board::Board{};
}

// There is no separator, so each value must be a single digit to be told apart: {1, 0} and {10}
// both give "10".
std::string digit_list(const std::vector<unsigned>& values) {
    std::string text;
    for (const unsigned value : values) text += std::to_string(value);
    return text;
}

namespace {

// Three binary inputs select one of 2^3 = 8 lines, so the count does not depend on the number of
// digits.
constexpr std::size_t kDecoderInputs = 3;

// The base board, without the preset's select pins and order when the
// options take another wiring, as kavelo-gen drops them then.
board::Board select_base(const DesignerOptions& options) {
    board::Board base = base_board(options);
    if (options.wiring != base.wiring) {
        base.digit_bits.clear();
        base.digit_order.clear();
    }
    return base;
}

std::vector<unsigned> counted(std::size_t count) {
    std::vector<unsigned> values;
    for (unsigned value = 0; value < count; ++value) values.push_back(value);
    return values;
}

}  // namespace

std::string default_digit_pins(const DesignerOptions& options) {
    const unsigned roles = board::wiring_of(options.wiring).roles;
    if ((roles & (board::kDigitPinsRole | board::kDecoderRole)) == 0) return {};
    const std::size_t wanted = (roles & board::kDecoderRole) != 0 ? kDecoderInputs : options.digits;
    const board::Board base = select_base(options);
    // The base's pins are taken whole or not at all: if a preset has four and the options ask for
    // six digits, the result is "012345".
    return digit_list(base.digit_bits.size() == wanted ? base.digit_bits : counted(wanted));
}

std::string default_digit_order(const DesignerOptions& options) {
    const board::Board base = select_base(options);
    std::vector<unsigned> lines = counted(options.digits);
    // Unlike the pins, the order is merged digit by digit: a base order of 3, 2, 1, 0 gives
    // "321045" for six digits and "32" for two.
    for (std::size_t digit = 0; digit < lines.size() && digit < base.digit_order.size(); ++digit) {
        lines[digit] = base.digit_order[digit];
    }
    return digit_list(lines);
}

namespace {

// Makes a change of the options; the select pins and order that were the
// defaults before it are the defaults after it.
template <typename Change>
void keeping_defaults(DesignerOptions& options, Change change) {
    // Both tests must come before the change, because the defaults depend on the fields it alters.
    // Going from four digits to six turns a default "0123" into "012345", while a typed "4567" is
    // kept.
    const bool default_pins = options.digit_pins == default_digit_pins(options);
    const bool default_order = options.digit_order == default_digit_order(options);
    change(options);
    if (default_pins) options.digit_pins = default_digit_pins(options);
    if (default_order) options.digit_order = default_digit_order(options);
}

}  // namespace

void set_digits(DesignerOptions& options, unsigned digits) {
    keeping_defaults(options, [digits](DesignerOptions& o) { o.digits = digits; });
}

void set_wiring(DesignerOptions& options, board::WiringKind wiring) {
    keeping_defaults(options, [wiring](DesignerOptions& o) { o.wiring = wiring; });
}

bool apply_preset(DesignerOptions& options, std::string_view name) {
    if (name.empty()) {
        options.preset.clear();
        return true;
    }
    const board::Preset* preset = board::preset_named(name);
    // The lookup comes before the first assignment, so an unknown name leaves the options whole.
    if (preset == nullptr) return false;
    const board::Board& board = preset->board;
    options.preset = preset->name;
    options.common = board.common;
    options.digits = board.digits;
    options.pins = digit_list({board.segment_bits.begin(), board.segment_bits.end()});
    options.wiring = board.wiring;
    // These two read the preset, digits and wiring from the options, so those fields must be set
    // first; otherwise the old board's defaults would be filled in.
    options.digit_pins = default_digit_pins(options);
    options.digit_order = default_digit_order(options);
    options.flip = board.flip;
    options.mirror = board.mirror;
    options.crystal = board::megahertz(board.crystal_hz);
    options.cycle = board.cycle;
    options.refresh = std::to_string(board.refresh_hz);
    options.timer = board.timer;
    return true;
}

}  // namespace kavelo::designer
