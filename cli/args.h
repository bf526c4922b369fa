// The command line of kavelo-gen, parsed without side effects so that tests
// and fuzzers can call it directly.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "dialect.h"
#include "display_options.h"
#include "language.h"

namespace kavelo::cli {

enum class Encoding { kUtf8, kGbk };

// The compiler the text is written for (dialect.h holds each one's choices).
using kavelo::Dialect;

// What the table is written in: C arrays, or labelled byte tables for the
// dialect's assembler (A51 for keil, sdas8051 for sdcc).
enum class Format { kC, kAsm };

// One entry of the table: a character and its segment code (a on bit 0 .. g
// on bit 6, dp on bit 7).
struct TableEntry {
    std::string character;  // one UTF-8 character
    unsigned code = 0;
};

enum class Action {
    kTable,      // print the generated code table
    kCharacter,  // print the four codes of one character of the glyph set
    kSegments,   // print the four codes of a segment string
    kHelp,
    kVersion,
    kBoardList,  // print the presets of --board
};

struct Options {
    Action action = Action::kTable;
    Encoding encoding = Encoding::kUtf8;
    Dialect dialect = Dialect::kKeil;
    Format format = Format::kC;
    // Where the table or the codes go: "-" for standard output, or a file.
    std::string output = "-";
    // The texts of the pin boxes a .. dp, one UTF-8 character each; fewer than
    // eight leaves the remaining boxes empty.
    std::vector<std::string> pins = {"0", "1", "2", "3", "4", "5", "6", "7"};
    // The characters of the table, in order; the standard 16 unless --chars.
    std::vector<TableEntry> entries;
    std::string cathode_name = "duan_yin";
    std::string anode_name = "duan_yang";
    // dp .. a, eight "0"/"1": the pattern of kCharacter and kSegments.
    std::string segments;
    // Digit select, --dp, --only, --header, --ascii and --scan.
    DisplayOptions display;
};

struct UsageError {
    std::string reason;  // one line, no newline
};

using ParseResult = std::variant<Options, UsageError>;

// `args` are the arguments after the program name, as UTF-8 texts; a refusal's
// reason is in `language`. It writes nothing; it looks at the file system only
// to tell whether --header and --output name one file.
ParseResult parse_args(std::span<const std::string> args, Language language = Language::kEnglish);

}  // namespace kavelo::cli
