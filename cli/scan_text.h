// The scan module of --scan and the programs of --self-test and --demo, as
// kavelo-gen writes them: the board of the options rendered by the board's
// writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "args.h"
#include "board.h"
#include "language.h"

namespace kavelo::cli {

// The board of the options, its segment bits taken from --pins (digits 0-7).
board::Board module_board(const Options& options);

// The #include lines the module starts with (the dialect's register header),
// or "" without --scan.
std::string scan_includes(const Options& options);

// The module after the arrays, and the program's main for --self-test and --demo.
std::string scan_routines(const Options& options);

// The assembler module (--format asm), around `tables`: the arrays written in
// its assembler, the figures among them.
std::string scan_module_asm(const Options& options, std::string_view tables);

// The bytes of the module's figures, 0 .. 9 and the minus sign.
std::vector<unsigned> scan_figures(const Options& options);

// The module's declarations for the header.
std::string scan_declarations(const Options& options);

// The names the module (and a program) defines besides the arrays.
std::vector<std::string> scan_names(const Options& options);

// Why the display may flicker, in `language`.
std::string flicker_warning(const Options& options, Language language);

}  // namespace kavelo::cli
