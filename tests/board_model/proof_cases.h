// The table of the proof: each board kavelo-gen is asked for, the options
// that ask for it, what the main program puts on it and the text the viewer
// must then read. The texts are this table's own, their shapes the
// reference glyphs'.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "board_config.h"
#include "viewer.h"

namespace kavelo::board_model {

using Args = std::vector<std::string>;

// What the main program does once the display is started, and what the
// viewer must then read.
struct Show {
    std::string calls;
    std::string text;
};

struct Case {
    std::string name;
    Args args;          // kavelo-gen's options, beyond the files and --dialect
    BoardConfig board;  // the board those options describe
    Orientation view;
    double crystal_mhz;  // with the refresh rate and the digits: the tick
    unsigned refresh;
    Show show;
    // The main program sets the pins outside the display and some are
    // pulled low from outside (a pressed button): they must keep the latch
    // level the program set.
    bool foreign = false;
    // Uses an option or function only a kavelo-gen that knows --board has.
    bool needs_board = true;
    // The program is kavelo-gen's own --demo (in args), main included.
    bool demo = false;
};

// gtest names a case by its name, not its bytes.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The whole table: the wirings kavelo-gen has always had, each preset, the
// presets changed by options, the module's functions, every board's tick
// fed straight through the buffer, and the --demo programs.
std::vector<Case> all_cases();

}  // namespace kavelo::board_model
