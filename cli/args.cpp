#include "args.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// A value quoted for a one-line reason. Control bytes are spelled \xNN, so a
// newline or a terminal escape typed into an argument cannot break the line.
std::string quoted(std::string_view value) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text = "\"";
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            text += "\\x";
            text += kHex[b >> 4U];
            text += kHex[b & 0xFU];
        } else {
            text += c;
        }
    }
    return text + "\"";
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

}  // namespace

ParseResult parse_args(std::span<const std::string> args) {
    Options options;
    bool seen_pins = false;
    bool seen_encoding = false;
    bool seen_pattern = false;  // --char or --segments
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
        bool* seen = nullptr;
        if (name == "--pins") {
            seen = &seen_pins;
        } else if (name == "--encoding") {
            seen = &seen_encoding;
        } else if (name == "--char" || name == "--segments") {
            seen = &seen_pattern;
        } else {
            return UsageError{"unknown argument " + quoted(arg)};
        }
        if (*seen) {
            return UsageError{name == "--char" || name == "--segments"
                                  ? "give one of --char and --segments, once"
                                  : std::string(name) + " given twice"};
        }
        *seen = true;
        if (!value) {
            if (i + 1 == args.size()) return UsageError{std::string(name) + " needs a value"};
            value = args[++i];
        }

        std::optional<UsageError> error;
        if (name == "--pins") {
            error = set_pins(options, *value);
        } else if (name == "--encoding") {
            error = set_encoding(options, *value);
        } else if (name == "--char") {
            error = set_character(options, *value);
        } else {
            error = set_segments(options, *value);
        }
        if (error) return *error;
    }
    return options;
}

const std::string& usage() {
    static const std::string text =
        "usage: kavelo-gen [--pins DIGITS] [--encoding utf-8|gbk] [--char C | --segments BITS]\n"
        "       kavelo-gen --help | --version\n"
        "\n"
        "Prints the C51 arrays duan_yin (common cathode) and duan_yang (common anode)\n"
        "with the segment codes of 0-9 A b c d E F, followed by CR LF.\n"
        "\n"
        "  --pins DIGITS    the port bits (0-7) wired to pins a b c d e f g dp, one\n"
        "                   character each, at most eight; missing ones are empty\n"
        "                   (default 01234567)\n"
        "  --encoding ENC   output text as utf-8 (default) or gbk\n"
        "  --char C         print the four codes of one character (0-9 A b c d E F)\n"
        "  --segments BITS  print the four codes of a segment pattern: eight 0/1,\n"
        "                   dp g f e d c b a\n"
        "  --help           print this help\n"
        "  --version        print the version\n"
        "\n"
        "Exit status: 0 done, 1 invalid pin map, 2 usage error.\n";
    return text;
}

}  // namespace kavelo::cli
