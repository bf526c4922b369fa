/*
 * Turns the command line into checked Options or the first UsageError met. parse_args reads the
 * arguments from left to right and hands each value to a setter found in kValueOptions; setters
 * judge what can be judged from the value alone and store the rest raw in Parsed. When the line is
 * used up, a fixed series of checks settles what depends on several options: names, characters,
 * display options, the header's file and GBK. A setter or check returns nullopt to go on, or an
 * error that ends the parse.
 */
#include "args.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "array_names.h"
#include "ascii_table.h"
#include "display_args.h"
#include "gbk_codec.h"
#include "glyphs.h"
#include "header_text.h"
#include "messages.h"
#include "quoted.h"
#include "same_file.h"
#include "utf8_codec.h"

namespace kavelo::cli {

using encoding::split_utf8;
using encoding::utf8_to_gbk;

namespace {

// Serves both as the most characters --pins takes and as the length of a --segments value written
// in 0s and 1s.
constexpr std::size_t kPinCount = 8;
// The characters of the standard table, in its order.
constexpr std::string_view kStandardCharacters = "0123456789AbcdEF";

// Compares ASCII option values. The four-iterator form of equal makes different lengths unequal,
// and the casts keep negative chars out of tolower, where they would be undefined behaviour.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// What the options say before the glyphs and names can be checked: those
// depend on options that may come later on the line.
struct Parsed {
    Language language = Language::kEnglish;
    Options options;
    // Unset means the standard characters; set_chars refuses an empty list, so a set value holds
    // at least one character.
    std::optional<std::vector<std::string>> chars;
    std::optional<std::string> character;  // --char
    std::vector<TableEntry> glyphs;        // --glyph, in order
    // Kept raw, since splitting and checking it needs the format, the dialect and the digit count.
    // Unset leaves the default names alone.
    std::optional<std::string> names;

    // A refusal in the user's language.
    UsageError refuse(Message message,
                      std::initializer_list<std::string_view> arguments = {}) const {
        return UsageError{say(language, message, arguments)};
    }
    DisplayArgs display;
};

// Counts UTF-8 characters, not bytes, so eight Chinese characters fit. Fewer than eight pass here
// and are left to the validation of the pin map.
std::optional<UsageError> set_pins(Parsed& parsed, std::string_view value) {
    auto characters = split_utf8(value);
    if (!characters) {
        return parsed.refuse(Message::kOptionProblem,
                             {"--pins", say(parsed.language, Message::kInvalidUtf8)});
    }
    if (characters->size() > kPinCount) {
        return parsed.refuse(Message::kTooManyPins, {std::to_string(characters->size())});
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
        return parsed.refuse(Message::kExpectedEncoding, {quoted(value)});
    }
    return std::nullopt;
}

// Whether the dialect goes with the format is not asked here, because --format may still follow;
// check_format_and_names decides.
std::optional<UsageError> set_dialect(Parsed& parsed, std::string_view value) {
    if (equals_ignoring_case(value, "keil")) {
        parsed.options.dialect = Dialect::kKeil;
    } else if (equals_ignoring_case(value, "sdcc")) {
        parsed.options.dialect = Dialect::kSdcc;
    } else if (equals_ignoring_case(value, "c")) {
        parsed.options.dialect = Dialect::kC;
    } else {
        return parsed.refuse(Message::kExpectedDialect, {quoted(value)});
    }
    return std::nullopt;
}

std::optional<UsageError> set_format(Parsed& parsed, std::string_view value) {
    if (equals_ignoring_case(value, "c")) {
        parsed.options.format = Format::kC;
    } else if (equals_ignoring_case(value, "asm")) {
        parsed.options.format = Format::kAsm;
    } else {
        return parsed.refuse(Message::kExpectedFormat, {quoted(value)});
    }
    return std::nullopt;
}

// "-" passes as an ordinary value and means standard output. An empty value can arrive through
// "--output=" and is refused, as it names no file.
std::optional<UsageError> set_output(Parsed& parsed, std::string_view value) {
    if (value.empty()) return parsed.refuse(Message::kEmptyOutput);
    parsed.options.output = std::string(value);
    return std::nullopt;
}

// The character is not looked up yet, because a later --glyph may define it; resolve_characters
// does that and fills in the segments.
std::optional<UsageError> set_character(Parsed& parsed, std::string_view value) {
    parsed.options.action = Action::kCharacter;
    parsed.character = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_segments(Parsed& parsed, std::string_view value) {
    std::string segments;
    // Exactly eight 0s and 1s are taken as they stand. Anything else goes to segment_code, whose
    // result is brought to the same string form, so options.segments has one format whichever way
    // it was typed.
    if (value.size() == kPinCount && value.find_first_not_of("01") == std::string_view::npos) {
        segments = std::string(value);
    } else if (const auto code = segment_code(value);
               !value.empty() && std::holds_alternative<unsigned>(code)) {
        segments = segment_string(std::get<unsigned>(code));
    } else {
        return parsed.refuse(Message::kExpectedSegments, {quoted(value)});
    }
    // The action and segments change only after the value was accepted, so a refused value leaves
    // both as they were.
    parsed.options.action = Action::kSegments;
    parsed.options.segments = std::move(segments);
    return std::nullopt;
}

// Splits the value but does not ask whether the characters have glyphs, since --glyph may come
// later on the line. Repeated characters are kept, each becoming its own table entry.
std::optional<UsageError> set_chars(Parsed& parsed, std::string_view value) {
    auto characters = split_utf8(value);
    if (!characters) {
        return parsed.refuse(Message::kOptionProblem,
                             {"--chars", say(parsed.language, Message::kInvalidUtf8)});
    }
    if (characters->empty()) return parsed.refuse(Message::kEmptyChars);
    parsed.chars = std::move(*characters);
    return std::nullopt;
}

// A glyph's character ends up in the table's comment line: a control
// character would break the line, and a backslash at its end would join the
// next line, the declaration, to a C comment.
bool fits_a_comment(std::string_view character) {
    // Needs a non-empty, valid UTF-8 character, which split_utf8 has ensured; validity also makes
    // reading character[1] after the lead byte 0xC2 sound.
    const auto first = static_cast<unsigned char>(character[0]);
    // 0xC2 leads U+0080 to U+00BF, and the controls among them end at U+009F: C2 85 is refused, C2
    // A0 is accepted.
    const bool c1_control = first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
    return first >= 0x20 && first != 0x7F && first != '\\' && !c1_control;
}

std::optional<UsageError> add_glyph(Parsed& parsed, std::string_view value) {
    // Wraps the specific reason in the general option message, so each refusal quotes the whole
    // --glyph value as typed.
    const auto refused = [&](Message why, std::initializer_list<std::string_view> arguments = {}) {
        return parsed.refuse(Message::kOptionProblem,
                             {"--glyph " + quoted(value), say(parsed.language, why, arguments)});
    };
    const auto characters = split_utf8(value);
    if (!characters) return refused(Message::kInvalidUtf8);
    // The second character must be "=", so the first may be "=" itself: "==abc" defines a glyph
    // for the equals sign.
    if (characters->size() < 2 || (*characters)[1] != "=") return refused(Message::kGlyphForm);
    const std::string& character = characters->front();
    if (!fits_a_comment(character)) return refused(Message::kGlyphInComment);
    // A second definition of a character within the command line is an error rather than a silent
    // override, so the order of --glyph options cannot change a code.
    for (const TableEntry& glyph : parsed.glyphs) {
        if (glyph.character == character) return refused(Message::kGlyphTwice, {quoted(character)});
    }
    // The offset is in bytes: a character of three bytes is skipped with its "=" by substr(4).
    const auto code = segment_code(value.substr(character.size() + 1));
    if (const auto* fault = std::get_if<SegmentFault>(&code)) {
        return fault->twice ? refused(Message::kSegmentTwice, {fault->letter})
                            : refused(Message::kUnknownSegment, {quoted(fault->letter)});
    }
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
    // One row of the option table. The group is used as a bit number in an unsigned mask, so a new
    // group needs an unused number below 31; rows sharing a number exclude each other.
    std::string_view name;
    std::optional<UsageError> (*set)(Parsed&, std::string_view);
    unsigned group;
};
// The display options write into their own part of Parsed.
template <std::optional<UsageError> (*Set)(DisplayArgs&, std::string_view)>
std::optional<UsageError> set_display(Parsed& parsed, std::string_view value) {
    // Set is a template argument, so every instance is a plain function with the signature the
    // table needs, and the setter itself sees only DisplayArgs.
    return Set(parsed.display, value);
}

constexpr unsigned kPatternGroup = 4;
// A marker, not a bit: parse_args tests for it before shifting, so options carrying it leave no
// trace in seen_groups.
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
    {"--digits", set_display<set_digits>, 8},
    {"--digit-pins", set_display<set_digit_pins>, 9},
    {"--digit-on", set_display<set_digit_on>, 10},
    {"--digit-select", set_display<set_digit_select>, 11},
    {"--only", set_display<set_only>, 12},
    {"--header", set_display<set_header>, 13},
    {"--segment-port", set_display<set_segment_port>, 14},
    {"--digit-port", set_display<set_digit_port>, 15},
    {"--refresh", set_display<set_refresh>, 16},
    {"--crystal", set_display<set_crystal>, 17},
};

// Must run after the whole line is read, because it compares format, dialect, names and digit
// count, which may come in any order.
std::optional<UsageError> check_format_and_names(Parsed& parsed) {
    Options& options = parsed.options;
    if (options.format == Format::kAsm && options.dialect == Dialect::kC) {
        return parsed.refuse(Message::kAsmWithoutAssembler);
    }
    if (parsed.names) {
        const std::string_view names = *parsed.names;
        const auto comma = names.find(',');
        // Without a first comma this is npos as well, which avoids searching from comma + 1 after
        // it has wrapped to 0.
        const auto second_comma =
            comma == std::string_view::npos ? comma : names.find(',', comma + 1);
        // One or two commas are accepted, so "a" and "a,b,c,d" are both refused.
        if (comma == std::string_view::npos ||
            (second_comma != std::string_view::npos &&
             names.find(',', second_comma + 1) != std::string_view::npos)) {
            return parsed.refuse(Message::kExpectedTwoNames, {quoted(names)});
        }
        options.cathode_name = std::string(names.substr(0, comma));
        // For "a,b,c" the commas are at 1 and 3, giving the length 1 and "b". With no second comma
        // the length is huge and substr cuts it at the end of the text.
        options.anode_name = std::string(names.substr(comma + 1, second_comma - comma - 1));
        if (second_comma != std::string_view::npos) {
            if (parsed.display.options.digits.count == 0) {
                return parsed.refuse(Message::kThirdNameWithoutDigits);
            }
            parsed.display.options.digits.name = std::string(names.substr(second_comma + 1));
        }
    }
    std::string& digit_name = parsed.display.options.digits.name;
    // All three names are checked in every run, including defaults, because a name that is fine in
    // one dialect or format may not be in another.
    for (const std::string* name : {&options.cathode_name, &options.anode_name, &digit_name}) {
        if (const auto problem = array_name_problem(*name, options.format, options.dialect)) {
            return parsed.refuse(Message::kBadName,
                                 {quoted(*name), say(parsed.language, *problem)});
        }
    }
    // same_symbol gets the format and dialect because whether two spellings collide depends on the
    // target, so a plain string comparison is not enough.
    if (same_symbol(options.cathode_name, options.anode_name, options.format, options.dialect)) {
        return parsed.refuse(Message::kSameNames);
    }
    // The digit name matters only when there are digits; without them its default may coincide
    // with a name the user chose.
    if (parsed.display.options.digits.count != 0 &&
        (same_symbol(digit_name, options.cathode_name, options.format, options.dialect) ||
         same_symbol(digit_name, options.anode_name, options.format, options.dialect))) {
        return parsed.refuse(Message::kDigitNameTaken);
    }
    return std::nullopt;
}

// Looks each character up once every --glyph is known.
std::optional<UsageError> resolve_characters(Parsed& parsed) {
    GlyphTable glyphs;
    for (const TableEntry& glyph : parsed.glyphs) glyphs.define(glyph.character, glyph.code);
    Options& options = parsed.options;

    // The ASCII table fixes its own characters, so --chars contradicts it, and a --glyph outside
    // its range is refused by name instead of being dropped.
    if (parsed.display.options.ascii) {
        if (parsed.chars) return parsed.refuse(Message::kAsciiWithChars);
        auto entries = ascii_entries(parsed.glyphs);
        if (const auto* outside = std::get_if<std::string>(&entries)) {
            return parsed.refuse(Message::kAsciiGlyphRange, {quoted(*outside)});
        }
        options.entries = std::get<std::vector<TableEntry>>(std::move(entries));
    } else {
        std::vector<std::string> characters;
        if (parsed.chars) {
            characters = *parsed.chars;
        } else {
            for (const char c : kStandardCharacters) characters.emplace_back(1, c);
        }
        // Entries follow the order of the characters asked for, and the first one without a glyph
        // ends the parse.
        options.entries.clear();
        for (const std::string& character : characters) {
            const unsigned* code = glyphs.find(character);
            if (code == nullptr) {
                return parsed.refuse(Message::kNoGlyph, {quoted(character)});
            }
            options.entries.push_back({character, *code});
        }
    }

    // Comes after the table entries, so an unknown character in --chars is refused even when
    // --char asks for a single code.
    if (parsed.character) {
        const unsigned* code =
            split_utf8(*parsed.character).value_or(std::vector<std::string>()).size() == 1
                ? glyphs.find(*parsed.character)
                : nullptr;
        if (code == nullptr) {
            return parsed.refuse(Message::kExpectedChar, {quoted(*parsed.character)});
        }
        options.segments = segment_string(*code);
    }
    return std::nullopt;
}

// A GBK C file carries the characters in its comment lines as GBK bytes.
std::optional<UsageError> check_gbk(const Parsed& parsed) {
    const Options& options = parsed.options;
    // Only a table puts the entries' characters into GBK output; the other actions need no such
    // check.
    if (options.encoding != Encoding::kGbk || options.action != Action::kTable) return std::nullopt;
    // The ASCII table's labels are ASCII, and its backslash stands mid-line.
    if (options.display.ascii) return std::nullopt;
    for (const TableEntry& entry : options.entries) {
        // Finding the gap here lets the message name the character; the conversion of the finished
        // text in app.cpp could only report an internal error.
        const auto gbk = utf8_to_gbk(entry.character);
        if (!gbk) {
            return parsed.refuse(Message::kNoGbkCode, {quoted(entry.character)});
        }
        // GBK trail bytes include 0x5C, the backslash, which would join the
        // declaration to the comment in a C file.
        if (options.format == Format::kC && gbk->find('\\') != std::string::npos) {
            return parsed.refuse(Message::kGbkBackslash, {quoted(entry.character)});
        }
    }
    return std::nullopt;
}

// The definitions include the header by its name, which the compiler looks
// for first beside them: one file for both, or a header of the definitions'
// own name, and they would include themselves.
std::optional<UsageError> check_header_file(const Parsed& parsed) {
    const Options& options = parsed.options;
    // Definitions sent to standard output have no file name that the header could clash with.
    if (options.display.header.empty() || options.output == "-") return std::nullopt;
    if (name_the_same_file(options.display.header, options.output)) {
        return parsed.refuse(Message::kHeaderIsOutput);
    }
    // Catches the same name in different directories: with a/x.h and b/x.h the include in the
    // definitions would find the definitions first.
    const std::string name = header_include_name(options.display.header);
    if (name == header_include_name(options.output)) {
        return parsed.refuse(Message::kHeaderNameIsOutputName, {quoted(name)});
    }
    return std::nullopt;
}

}  // namespace

// The first error from the left wins, and --help or --version ends the parse at once: "--help
// --bogus" shows the help, while "--bogus --help" is an error. Later checks are skipped for both.
ParseResult parse_args(std::span<const std::string> args, Language language) {
    Parsed parsed;
    parsed.language = language;
    parsed.display.language = language;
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
        // Display flags take no value and are matched as whole arguments, before the split at "=";
        // seen_groups does not track them.
        if (is_display_flag(arg)) {
            if (auto error = set_display_flag(parsed.display, arg)) return *error;
            continue;
        }

        // "--name value" or "--name=value".
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Splits at the first "=" only, so "--glyph=H=bcefg" passes "H=bcefg" on. "--output="
        // yields an empty value, which is not the same as a missing one.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const auto* option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                          [&](const ValueOption& o) { return o.name == name; });
        if (option == std::end(kValueOptions)) {
            return parsed.refuse(Message::kUnknownArgument, {quoted(arg)});
        }
        // Done before the value is fetched, so a repeated or conflicting option is reported as
        // such even when its value is missing too.
        if (option->group != kRepeatable) {
            const unsigned group_bit = 1U << option->group;
            if ((seen_groups & group_bit) != 0) {
                // Within the pattern group the clash may be between --char and --segments, so it
                // gets its own message instead of "given twice".
                return option->group == kPatternGroup ? parsed.refuse(Message::kCharOrSegments)
                                                      : parsed.refuse(Message::kGivenTwice, {name});
            }
            seen_groups |= group_bit;
        }
        if (!value) {
            if (i + 1 == args.size()) return parsed.refuse(Message::kNeedsValue, {name});
            // Takes the next argument whatever it looks like: "--output --help" names a file
            // "--help" and does not show the help.
            value = args[++i];
        }
        if (auto error = option->set(parsed, *value)) return *error;
    }
    if (auto error = check_format_and_names(parsed)) return *error;
    if (auto error = resolve_characters(parsed)) return *error;
    // Must precede the two checks below: they read options.display, which nothing earlier in the
    // parse fills in, and follow resolve_characters, whose entries check_gbk walks.
    if (auto error = finish_display_options(parsed.display, parsed.options)) return *error;
    if (auto error = check_header_file(parsed)) return *error;
    if (auto error = check_gbk(parsed)) return *error;
    return parsed.options;
}

}  // namespace kavelo::cli
