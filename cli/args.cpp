#include "args.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "array_names.h"
#include "gbk_codec.h"
#include "glyphs.h"
#include "quoted.h"
#include "utf8_codec.h"

namespace kavelo::cli {

using encoding::split_utf8;
using encoding::utf8_to_gbk;

namespace {

constexpr std::size_t kPinCount = 8;
// The characters of the standard table, in its order.
constexpr std::string_view kStandardCharacters = "0123456789AbcdEF";

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// What the options say before the glyphs and names can be checked: those
// depend on options that may come later on the line.
struct Parsed {
    Options options;
    std::optional<std::vector<std::string>> chars;
    std::optional<std::string> character;  // --char
    std::vector<TableEntry> glyphs;        // --glyph, in order
    std::optional<std::string> names;
};

std::optional<UsageError> set_pins(Parsed& parsed, std::string_view value) {
    auto characters = split_utf8(value);
    if (!characters) return UsageError{"--pins: the text is not valid UTF-8"};
    if (characters->size() > kPinCount) {
        return UsageError{
            "--pins: a pin box holds one character, so at most eight (pins a b c d "
            "e f g dp), got " +
            std::to_string(characters->size())};
    }
    parsed.options.pins = std::move(*characters);
    return std::nullopt;
}

std::optional<UsageError> set_encoding(Parsed& parsed, std::string_view value) {
    if (equals_ignoring_case(value, "utf-8") || equals_ignoring_case(value, "utf8")) {
        parsed.options.encoding = Encoding::kUtf8;
    } else if (equals_ignoring_case(value, "gbk")) {
        parsed.options.encoding = Encoding::kGbk;
    } else {
        return UsageError{"--encoding: expected utf-8 or gbk, got " + quoted(value)};
    }
    return std::nullopt;
}

std::optional<UsageError> set_dialect(Parsed& parsed, std::string_view value) {
    if (equals_ignoring_case(value, "keil")) {
        parsed.options.dialect = Dialect::kKeil;
    } else if (equals_ignoring_case(value, "sdcc")) {
        parsed.options.dialect = Dialect::kSdcc;
    } else if (equals_ignoring_case(value, "c")) {
        parsed.options.dialect = Dialect::kC;
    } else {
        return UsageError{"--dialect: expected keil, sdcc or c, got " + quoted(value)};
    }
    return std::nullopt;
}

std::optional<UsageError> set_format(Parsed& parsed, std::string_view value) {
    if (equals_ignoring_case(value, "c")) {
        parsed.options.format = Format::kC;
    } else if (equals_ignoring_case(value, "asm")) {
        parsed.options.format = Format::kAsm;
    } else {
        return UsageError{"--format: expected c or asm, got " + quoted(value)};
    }
    return std::nullopt;
}

std::optional<UsageError> set_output(Parsed& parsed, std::string_view value) {
    if (value.empty()) return UsageError{"--output: the file name is empty"};
    parsed.options.output = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_character(Parsed& parsed, std::string_view value) {
    parsed.options.action = Action::kCharacter;
    parsed.character = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_segments(Parsed& parsed, std::string_view value) {
    std::string segments;
    if (value.size() == kPinCount && value.find_first_not_of("01") == std::string_view::npos) {
        segments = std::string(value);
    } else if (const auto code = segment_code(value);
               !value.empty() && std::holds_alternative<unsigned>(code)) {
        segments = segment_string(std::get<unsigned>(code));
    } else {
        return UsageError{
            "--segments: expected eight characters 0 or 1 (dp g f e d c b a) or segment "
            "letters such as abcdefg, got " +
            quoted(value)};
    }
    parsed.options.action = Action::kSegments;
    parsed.options.segments = std::move(segments);
    return std::nullopt;
}

std::optional<UsageError> set_chars(Parsed& parsed, std::string_view value) {
    auto characters = split_utf8(value);
    if (!characters) return UsageError{"--chars: the text is not valid UTF-8"};
    if (characters->empty()) return UsageError{"--chars: give at least one character"};
    parsed.chars = std::move(*characters);
    return std::nullopt;
}

// A glyph's character ends up in the table's comment line: a control
// character would break the line, and a backslash at its end would join the
// next line, the declaration, to a C comment.
bool fits_a_comment(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    const bool c1_control = first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
    return first >= 0x20 && first != 0x7F && first != '\\' && !c1_control;
}

std::optional<UsageError> add_glyph(Parsed& parsed, std::string_view value) {
    const auto refused = [&](const std::string& why) {
        return UsageError{"--glyph " + quoted(value) + ": " + why};
    };
    const auto characters = split_utf8(value);
    if (!characters) return refused("the text is not valid UTF-8");
    if (characters->size() < 2 || (*characters)[1] != "=") {
        return refused("expected a character, = and its segments, such as r=eg");
    }
    const std::string& character = characters->front();
    if (!fits_a_comment(character)) {
        return refused("a control character or a backslash cannot stand in the comment line");
    }
    for (const TableEntry& glyph : parsed.glyphs) {
        if (glyph.character == character) return refused(quoted(character) + " is defined twice");
    }
    const auto code = segment_code(value.substr(character.size() + 1));
    if (const auto* reason = std::get_if<std::string>(&code)) return refused(*reason);
    parsed.glyphs.push_back({character, std::get<unsigned>(code)});
    return std::nullopt;
}

std::optional<UsageError> set_names(Parsed& parsed, std::string_view value) {
    parsed.names = std::string(value);
    return std::nullopt;
}

// The options that take a value. Options of one group exclude each other, and
// each group may be given once; kRepeatable options may come any number of times.
struct ValueOption {
    std::string_view name;
    std::optional<UsageError> (*set)(Parsed&, std::string_view);
    unsigned group;
};
constexpr unsigned kPatternGroup = 4;
constexpr unsigned kRepeatable = 31;
constexpr ValueOption kValueOptions[] = {
    {"--pins", set_pins, 0},
    {"--encoding", set_encoding, 1},
    {"--dialect", set_dialect, 2},
    {"--output", set_output, 3},
    {"--char", set_character, kPatternGroup},
    {"--segments", set_segments, kPatternGroup},
    {"--chars", set_chars, 5},
    {"--names", set_names, 6},
    {"--format", set_format, 7},
    {"--glyph", add_glyph, kRepeatable},
};

std::optional<UsageError> check_format_and_names(Parsed& parsed) {
    Options& options = parsed.options;
    if (options.format == Format::kAsm && options.dialect == Dialect::kC) {
        return UsageError{
            "--format asm writes for the assembler of --dialect keil (A51) or sdcc "
            "(sdas8051); --dialect c has none"};
    }
    if (parsed.names) {
        const std::string_view names = *parsed.names;
        const auto comma = names.find(',');
        if (comma == std::string_view::npos ||
            names.find(',', comma + 1) != std::string_view::npos) {
            return UsageError{"--names: expected two names, CATHODE,ANODE, got " + quoted(names)};
        }
        options.cathode_name = std::string(names.substr(0, comma));
        options.anode_name = std::string(names.substr(comma + 1));
    }
    for (const std::string* name : {&options.cathode_name, &options.anode_name}) {
        if (const auto problem = array_name_problem(*name, options.format, options.dialect)) {
            return UsageError{"--names: " + quoted(*name) +
                              " cannot name an array here: " + *problem};
        }
    }
    if (same_symbol(options.cathode_name, options.anode_name, options.format, options.dialect)) {
        return UsageError{"--names: the two arrays need two different names"};
    }
    return std::nullopt;
}

// Looks each character up once every --glyph is known.
std::optional<UsageError> resolve_characters(Parsed& parsed) {
    GlyphTable glyphs;
    for (const TableEntry& glyph : parsed.glyphs) glyphs.define(glyph.character, glyph.code);
    Options& options = parsed.options;

    std::vector<std::string> characters;
    if (parsed.chars) {
        characters = *parsed.chars;
    } else {
        for (const char c : kStandardCharacters) characters.emplace_back(1, c);
    }
    options.entries.clear();
    for (const std::string& character : characters) {
        const unsigned* code = glyphs.find(character);
        if (code == nullptr) {
            return UsageError{"--chars: no glyph for " + quoted(character) +
                              "; define it with --glyph C=SEGMENTS"};
        }
        options.entries.push_back({character, *code});
    }

    if (parsed.character) {
        const unsigned* code =
            split_utf8(*parsed.character).value_or(std::vector<std::string>()).size() == 1
                ? glyphs.find(*parsed.character)
                : nullptr;
        if (code == nullptr) {
            return UsageError{
                "--char: expected one character of the glyph set or of --glyph, got " +
                quoted(*parsed.character)};
        }
        options.segments = segment_string(*code);
    }
    return std::nullopt;
}

// A GBK C file carries the characters in its comment lines as GBK bytes.
std::optional<UsageError> check_gbk(const Options& options) {
    if (options.encoding != Encoding::kGbk || options.action != Action::kTable) return std::nullopt;
    for (const TableEntry& entry : options.entries) {
        const auto gbk = utf8_to_gbk(entry.character);
        if (!gbk) {
            return UsageError{"--encoding gbk: GBK has no code for " + quoted(entry.character)};
        }
        // GBK trail bytes include 0x5C, the backslash, which would join the
        // declaration to the comment in a C file.
        if (options.format == Format::kC && gbk->find('\\') != std::string::npos) {
            return UsageError{"--encoding gbk: the GBK code of " + quoted(entry.character) +
                              " holds a backslash byte, which would end a C comment line badly"};
        }
    }
    return std::nullopt;
}

}  // namespace

ParseResult parse_args(std::span<const std::string> args) {
    Parsed parsed;
    unsigned seen_groups = 0;  // one bit per group
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.options.action = Action::kHelp;
            return parsed.options;
        }
        if (arg == "--version") {
            parsed.options.action = Action::kVersion;
            return parsed.options;
        }

        // "--name value" or "--name=value".
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const auto* option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                          [&](const ValueOption& o) { return o.name == name; });
        if (option == std::end(kValueOptions)) return UsageError{"unknown argument " + quoted(arg)};
        if (option->group != kRepeatable) {
            const unsigned group_bit = 1U << option->group;
            if ((seen_groups & group_bit) != 0) {
                return UsageError{option->group == kPatternGroup
                                      ? "give one of --char and --segments, once"
                                      : std::string(name) + " given twice"};
            }
            seen_groups |= group_bit;
        }
        if (!value) {
            if (i + 1 == args.size()) return UsageError{std::string(name) + " needs a value"};
            value = args[++i];
        }
        if (auto error = option->set(parsed, *value)) return *error;
    }
    if (auto error = check_format_and_names(parsed)) return *error;
    if (auto error = resolve_characters(parsed)) return *error;
    if (auto error = check_gbk(parsed.options)) return *error;
    return parsed.options;
}

namespace {

// The glyph set as "0=abcdef" and so on, six to a line.
std::string glyph_lines() {
    constexpr std::size_t kPerLine = 6;
    constexpr std::size_t kColumns = 12;
    std::string lines;
    std::size_t on_line = 0;
    for (const Glyph& glyph : glyph_set()) {
        if (glyph.segments.empty()) continue;  // the space, told apart
        std::string item = std::string(glyph.character) + "=" + std::string(glyph.segments);
        const std::size_t width = item.size() - (glyph.character.size() - 1);  // "°" is one column
        if (on_line == 0) lines += "  ";
        lines += item;
        if (++on_line == kPerLine) {
            lines += '\n';
            on_line = 0;
        } else {
            lines.append(kColumns - width, ' ');
        }
    }
    if (on_line != 0) {
        while (lines.back() == ' ') lines.pop_back();
        lines += '\n';
    }
    return lines;
}

}  // namespace

const std::string& usage() {
    static const std::string text =
        "usage: kavelo-gen [--pins DIGITS] [--encoding utf-8|gbk]\n"
        "                  [--dialect keil|sdcc|c] [--format c|asm] [--output FILE]\n"
        "                  [--chars TEXT] [--glyph C=SEGMENTS]... [--names CATHODE,ANODE]\n"
        "                  [--char C | --segments BITS]\n"
        "       kavelo-gen --help | --version\n"
        "\n"
        "Prints the arrays duan_yin (common cathode) and duan_yang (common anode) with\n"
        "the segment codes of the characters of --chars (0-9 A b c d E F unless\n"
        "given), followed by CR LF.\n"
        "\n"
        "  --pins DIGITS    the port bits (0-7) wired to pins a b c d e f g dp, one\n"
        "                   character each, at most eight; missing ones are empty\n"
        "                   (default 01234567)\n"
        "  --encoding ENC   output text as utf-8 (default) or gbk\n"
        "  --dialect D      declare the arrays for keil (default, unsigned char code),\n"
        "                   sdcc (unsigned char __code) or c (const unsigned char);\n"
        "                   --char and --segments print no declaration and ignore it\n"
        "  --format F       c (default) writes C arrays; asm writes labelled byte\n"
        "                   tables for the dialect's assembler: A51 (DB) for keil,\n"
        "                   sdas8051 (.area CSEG, global labels, .db) for sdcc\n"
        "  --chars TEXT     the characters of the tables, in that order, one entry\n"
        "                   each, from the glyph set below or --glyph\n"
        "                   (default 0123456789AbcdEF)\n"
        "  --glyph C=SEGS   defines or redefines character C by its lit segments,\n"
        "                   letters a-g and dp, e.g. r=eg or 1=ef (mirrored); repeatable\n"
        "  --names K,A      the names of the cathode and the anode array (default\n"
        "                   duan_yin,duan_yang); identifiers, no keyword\n"
        "  --output FILE    write the table or the codes to FILE (- for standard\n"
        "                   output, the default); FILE is replaced only once the\n"
        "                   whole text is written, and left as it was on failure\n"
        "  --char C         print the four codes of one character of the glyph set\n"
        "                   or of --glyph\n"
        "  --segments BITS  print the four codes of a segment pattern: eight 0/1,\n"
        "                   dp g f e d c b a, or segment letters such as abcdefg\n"
        "  --help           print this help\n"
        "  --version        print the version\n"
        "\n"
        "Glyph set (character=lit segments; the space is a blank digit; a letter\n"
        "missing in one case is taken in the other):\n" +
        glyph_lines() +
        "\n"
        "A header made at build time, included by one C file (it defines the arrays):\n"
        "  make:   segment_codes.h: Makefile ; kavelo-gen --dialect sdcc --output $@\n"
        "  CMake:  add_custom_command(OUTPUT segment_codes.h\n"
        "            COMMAND kavelo-gen --dialect sdcc --output segment_codes.h)\n"
        "\n"
        "Exit status: 0 done, 1 invalid pin map, 2 usage error, 3 output not written.\n";
    return text;
}

}  // namespace kavelo::cli
