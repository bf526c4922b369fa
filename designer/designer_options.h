// Every choice the display designer's window offers, and their defaults:
// kavelo-gen's own, so that the default command line stays short. Texts are
// UTF-8 as typed (the window converts its GBK boxes), so that a bad value
// reaches kavelo-gen, which says what is wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board.h"

namespace kavelo::designer {

// The 语言 combo.
enum class CodeLanguage { kKeilC, kSdccC, kA51, kSdas };

// The 内容 combo: what kavelo-gen writes.
enum class Content { kTables, kScan, kSelfTest, kDemo };

// A character of the user's own (--glyph C=SEGS).
struct OwnGlyph {
    std::string character;  // one character, UTF-8
    std::string segments;   // segment letters a-g and dp, e.g. "eg"
    friend bool operator==(const OwnGlyph&, const OwnGlyph&) = default;
};

struct DesignerOptions {
    // A name of board::presets(), or "" for 自定义 (kavelo-gen's own board).
    std::string preset;
    board::Common common = board::Common::kCathode;
    unsigned digits = 4;            // 1 .. 8
    std::string pins = "01234567";  // --pins: the port bits of a b c d e f g dp
    board::WiringKind wiring = board::WiringKind::kDirect;
    std::string digit_pins = "0123";   // --digit-pins
    std::string digit_order = "0123";  // --digit-order: digit 1's line first
    bool flip = false;
    bool mirror = false;
    std::string crystal = "12";   // MHz
    unsigned cycle = 12;          // 12, 6 or 1
    std::string refresh = "100";  // Hz
    unsigned timer = 0;           // 0 or 1
    std::string shown = "12.34";  // 显示内容
    std::vector<OwnGlyph> glyphs;
    CodeLanguage language = CodeLanguage::kKeilC;
    Content content = Content::kTables;
    // The file the code box shows (display.c, display.h, main.c, ...); when
    // the current choice writes no such file, its first file is shown.
    std::string file = "display.c";
    // The slow scan: the segments blanked before the select changes (消隐).
    bool blank = true;
    friend bool operator==(const DesignerOptions&, const DesignerOptions&) = default;
};

// The board values `options` start from: the preset's, or kavelo-gen's
// defaults for 自定义.
board::Board base_board(const DesignerOptions& options);

// Fills the board fields (common, digits, pins, wiring, digit pins and order,
// flip, mirror, clock, refresh, timer) from preset `name` and selects it; ""
// selects 自定义 and keeps the fields. False, changing nothing, for a name
// that is no preset.
bool apply_preset(DesignerOptions& options, std::string_view name);

// What kavelo-gen takes for --digit-pins and --digit-order when they are not
// given, for the options' board, wiring and digits: the preset's own (unless
// the wiring is another), else 0, 1, 2, ...; "" where the wiring has no
// select pins.
std::string default_digit_pins(const DesignerOptions& options);
std::string default_digit_order(const DesignerOptions& options);

// Changes the digits or the wiring; the select pins and the order follow
// when they were the defaults, so that a box the user never touched stays
// right.
void set_digits(DesignerOptions& options, unsigned digits);
void set_wiring(DesignerOptions& options, board::WiringKind wiring);

// Bits or lines as the pin boxes show them: {7, 6, 5} is "765".
std::string digit_list(const std::vector<unsigned>& values);

}  // namespace kavelo::designer
