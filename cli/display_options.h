// What kavelo-gen writes for a whole multiplexed display beyond the segment
// tables: the digit-select table, the decimal point, one array only, a header
// of declarations, a table for text, the board and the timer-driven scan
// module, and the programs made with it.
#pragma once

#include <optional>
#include <string>

#include "board.h"

namespace kavelo::cli {

// Which segment arrays are written.
enum class Arrays { kBoth, kCathode, kAnode };

struct DigitOptions {
    unsigned count = 0;  // 0: no digit-select table
    std::string name = "wei_ma";
};

struct ScanOptions {
    bool enabled = false;  // the module
    bool self_test = false;
    std::optional<std::string> demo;  // the text of --demo
    // Given that the display is redrawn under 60 times a second.
    bool flickers = false;
};

struct DisplayOptions {
    DigitOptions digits;
    bool dp = false;  // light dp in every code
    Arrays only = Arrays::kBoth;
    std::string header;  // the declarations' file, or "" for none
    bool ascii = false;  // one table of the codes 0x20 .. 0x7E
    ScanOptions scan;
    // The board: wiring, digits, timer. Its digit count is digits.count when
    // a table or the module is written; its segment bits come from --pins.
    board::Board board;
};

// Which segment arrays the output holds: the scan module drives one kind of
// display, the board's; a table takes --only.
inline bool writes_cathode(const DisplayOptions& display) {
    return display.scan.enabled ? display.board.common == board::Common::kCathode
                                : display.only != Arrays::kAnode;
}
inline bool writes_anode(const DisplayOptions& display) {
    return display.scan.enabled ? display.board.common == board::Common::kAnode
                                : display.only != Arrays::kCathode;
}

}  // namespace kavelo::cli
