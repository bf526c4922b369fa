#include "designer_options.h"

#include "presets.h"
#include "timing.h"

namespace kavelo::designer {

board::Board base_board(const DesignerOptions& options) {
    if (const board::Preset* preset = board::preset_named(options.preset)) return preset->board;
    return board::Board{};
}

std::string digit_list(const std::vector<unsigned>& values) {
    std::string text;
    for (const unsigned value : values) text += std::to_string(value);
    return text;
}

namespace {

// The lines of digits 1 .. N as the board takes them: its own order, or 0, 1, 2, ...
std::vector<unsigned> order_of(const board::Board& board) {
    std::vector<unsigned> lines;
    for (unsigned digit = 0; digit < board.digits; ++digit) {
        lines.push_back(digit < board.digit_order.size() ? board.digit_order[digit] : digit);
    }
    return lines;
}

}  // namespace

bool apply_preset(DesignerOptions& options, std::string_view name) {
    if (name.empty()) {
        options.preset.clear();
        return true;
    }
    const board::Preset* preset = board::preset_named(name);
    if (preset == nullptr) return false;
    const board::Board& board = preset->board;
    options.preset = preset->name;
    options.common = board.common;
    options.digits = board.digits;
    options.pins = digit_list({board.segment_bits.begin(), board.segment_bits.end()});
    options.wiring = board.wiring;
    options.digit_pins = digit_list(board.digit_bits);
    options.digit_order = digit_list(order_of(board));
    options.flip = board.flip;
    options.mirror = board.mirror;
    options.crystal = board::megahertz(board.crystal_hz);
    options.cycle = board.cycle;
    options.refresh = std::to_string(board.refresh_hz);
    options.timer = board.timer;
    return true;
}

}  // namespace kavelo::designer
