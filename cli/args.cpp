#include "args.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "quoted.h"
#include "utf8.h"

namespace kavelo::cli {
namespace {

constexpr std::size_t kPinCount = 8;
// The characters of the standard codes, in their order.
constexpr std::string_view kCharacters = "0123456789AbcdEF";

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<UsageError> set_pins(Options& options, std::string_view value) {
    auto characters = split_utf8(value);
    if (!characters) return UsageError{"--pins: the text is not valid UTF-8"};
    if (characters->size() > kPinCount) {
        return UsageError{
            "--pins: a pin box holds one character, so at most eight (pins a b c d "
            "e f g dp), got " +
            std::to_string(characters->size())};
    }
    options.pins = std::move(*characters);
    return std::nullopt;
}

std::optional<UsageError> set_encoding(Options& options, std::string_view value) {
    if (equals_ignoring_case(value, "utf-8") || equals_ignoring_case(value, "utf8")) {
        options.encoding = Encoding::kUtf8;
    } else if (equals_ignoring_case(value, "gbk")) {
        options.encoding = Encoding::kGbk;
    } else {
        return UsageError{"--encoding: expected utf-8 or gbk, got " + quoted(value)};
    }
    return std::nullopt;
}

std::optional<UsageError> set_dialect(Options& options, std::string_view value) {
    if (equals_ignoring_case(value, "keil")) {
        options.dialect = Dialect::kKeil;
    } else if (equals_ignoring_case(value, "sdcc")) {
        options.dialect = Dialect::kSdcc;
    } else if (equals_ignoring_case(value, "c")) {
        options.dialect = Dialect::kC;
    } else {
        return UsageError{"--dialect: expected keil, sdcc or c, got " + quoted(value)};
    }
    return std::nullopt;
}

std::optional<UsageError> set_output(Options& options, std::string_view value) {
    if (value.empty()) return UsageError{"--output: the file name is empty"};
    options.output = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_character(Options& options, std::string_view value) {
    // Each letter occurs once in either case, so case does not matter.
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        if (equals_ignoring_case(value, kCharacters.substr(i, 1))) {
            options.action = Action::kCharacter;
            options.character = static_cast<int>(i);
            return std::nullopt;
        }
    }
    return UsageError{"--char: expected one of 0-9 A b c d E F, got " + quoted(value)};
}

std::optional<UsageError> set_segments(Options& options, std::string_view value) {
    if (value.size() != kPinCount || value.find_first_not_of("01") != std::string_view::npos) {
        return UsageError{"--segments: expected eight characters 0 or 1 (dp g f e d c b a), got " +
                          quoted(value)};
    }
    options.action = Action::kSegments;
    options.segments = std::string(value);
    return std::nullopt;
}

// The options that take a value. Options of one group exclude each other, and
// each group may be given once.
struct ValueOption {
    std::string_view name;
    std::optional<UsageError> (*set)(Options&, std::string_view);
    unsigned group;
};
constexpr ValueOption kValueOptions[] = {
    {"--pins", set_pins, 0},     {"--encoding", set_encoding, 1}, {"--dialect", set_dialect, 2},
    {"--output", set_output, 3}, {"--char", set_character, 4},    {"--segments", set_segments, 4},
};
constexpr unsigned kPatternGroup = 4;

}  // namespace

ParseResult parse_args(std::span<const std::string> args) {
    Options options;
    unsigned seen_groups = 0;  // one bit per group
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.action = Action::kHelp;
            return options;
        }
        if (arg == "--version") {
            options.action = Action::kVersion;
            return options;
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
        const unsigned group_bit = 1U << option->group;
        if ((seen_groups & group_bit) != 0) {
            return UsageError{option->group == kPatternGroup
                                  ? "give one of --char and --segments, once"
                                  : std::string(name) + " given twice"};
        }
        seen_groups |= group_bit;
        if (!value) {
            if (i + 1 == args.size()) return UsageError{std::string(name) + " needs a value"};
            value = args[++i];
        }
        if (auto error = option->set(options, *value)) return *error;
    }
    return options;
}

const std::string& usage() {
    static const std::string text =
        "usage: kavelo-gen [--pins DIGITS] [--encoding utf-8|gbk]\n"
        "                  [--dialect keil|sdcc|c] [--output FILE]\n"
        "                  [--char C | --segments BITS]\n"
        "       kavelo-gen --help | --version\n"
        "\n"
        "Prints the arrays duan_yin (common cathode) and duan_yang (common anode) with\n"
        "the segment codes of 0-9 A b c d E F, followed by CR LF.\n"
        "\n"
        "  --pins DIGITS    the port bits (0-7) wired to pins a b c d e f g dp, one\n"
        "                   character each, at most eight; missing ones are empty\n"
        "                   (default 01234567)\n"
        "  --encoding ENC   output text as utf-8 (default) or gbk\n"
        "  --dialect D      declare the arrays for keil (default, unsigned char code),\n"
        "                   sdcc (unsigned char __code) or c (const unsigned char);\n"
        "                   --char and --segments print no declaration and ignore it\n"
        "  --output FILE    write the table or the codes to FILE (- for standard\n"
        "                   output, the default); FILE is replaced only once the\n"
        "                   whole text is written, and left as it was on failure\n"
        "  --char C         print the four codes of one character (0-9 A b c d E F)\n"
        "  --segments BITS  print the four codes of a segment pattern: eight 0/1,\n"
        "                   dp g f e d c b a\n"
        "  --help           print this help\n"
        "  --version        print the version\n"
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
