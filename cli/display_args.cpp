/*
 * Turns the texts of the display options into fields of DisplayArgs, then settles them together
 * into Options. Setters take one value at a time, refuse a bad one with a message in the user's
 * language, and note the first option given of their group: table, digit or scan.
 * finish_display_options reads those notes to name an option that does not fit the others, so it
 * has to run after the setters. It fills in what the preset or another option implies, has
 * resolve_board make the board, and only then changes the codes of the entries.
 */
#include "display_args.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "board_options.h"
#include "gbk_codec.h"
#include "header_text.h"
#include "messages.h"
#include "quoted.h"
#include "timing.h"
#include "utf8_codec.h"
#include "wirings.h"

namespace kavelo::cli {

using encoding::split_utf8;
using encoding::utf8_to_gbk;
namespace {

// set_digits compares this with a single figure, so a limit above 9 would need a new parse there.
constexpr unsigned kMostDigits = 8;
constexpr unsigned kDpBit = 0x80;

// The end of b is passed too, so words of different length are unequal and b is not read past its
// end. tolower is undefined for negative values other than EOF, hence the casts.
bool same_word(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// False for an empty text, and for signs and blanks, which std::stoul would accept; callers test
// this before they convert.
bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A refusal in the user's language.
UsageError refuse(const DisplayArgs& args, Message message,
                  std::initializer_list<std::string_view> arguments = {}) {
    return UsageError{say(args.language, message, arguments)};
}

// Keeps the first name and ignores later ones. An empty string means that no option of the group
// was given, which finish_display_options relies on.
void note(std::string& first, std::string_view option) {
    if (first.empty()) first = std::string(option);
}

// "P0" .. "P3" (either case) as 0 .. 3.
std::optional<unsigned> port_number(std::string_view value) {
    // The size is tested first, so both characters exist when they are read: "p2" gives 2, while
    // "P4" and "P10" give nothing.
    if (value.size() != 2 || (value[0] != 'P' && value[0] != 'p') || value[1] < '0' ||
        value[1] > '3') {
        return std::nullopt;
    }
    return static_cast<unsigned>(value[1] - '0');
}

std::optional<UsageError> set_port(DisplayArgs& args, std::string_view option,
                                   std::string_view value, std::optional<unsigned>& port) {
    note(args.first_scan_option, option);
    const auto number = port_number(value);
    if (!number) {
        return refuse(args, Message::kExpectedPort, {option, quoted(value)});
    }
    port = *number;
    return std::nullopt;
}

// A word of a list of choices, as its index.
template <std::size_t N>
std::optional<std::size_t> choice(std::string_view value,
                                  const std::array<std::string_view, N>& words) {
    // The index is the word's place in the caller's list, so reordering a list changes what the
    // caller makes of it.
    for (std::size_t i = 0; i < N; ++i) {
        if (same_word(value, words[i])) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<UsageError> set_digits(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--digits");
    if (value.size() != 1 || value[0] < '1' ||
        static_cast<unsigned>(value[0] - '0') > kMostDigits) {
        return refuse(args, Message::kExpectedDigits, {quoted(value)});
    }
    // Reached only with one figure from 1 to 8, so the count is never 0 here. A count of 0 is left
    // to mean that --digits was not given.
    args.options.digits.count = static_cast<unsigned>(value[0] - '0');
    return std::nullopt;
}

std::optional<UsageError> set_digit_pins(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-pins");
    args.digit_pins = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_digit_on(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-on");
    // The size is spelled out because it cannot be deduced from a braced list. "low" is index 0
    // and "high" index 1.
    const auto level = choice<2>(value, {"low", "high"});
    if (!level) return refuse(args, Message::kExpectedDigitOn, {quoted(value)});
    args.digit_on_high = *level == 1;
    return std::nullopt;
}

std::optional<UsageError> set_digit_select(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-select");
    for (const board::Wiring& wiring : board::wirings()) {
        if (same_word(value, wiring.name)) {
            args.wiring = wiring.kind;
            return std::nullopt;
        }
    }
    return refuse(args, Message::kExpectedDigitSelect, {quoted(value)});
}

std::optional<UsageError> set_digit_order(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-order");
    args.digit_order = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_only(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--only");
    const auto kind = choice<2>(value, {"cathode", "anode"});
    if (!kind) return refuse(args, Message::kExpectedOnly, {quoted(value)});
    args.options.only = *kind == 0 ? Arrays::kCathode : Arrays::kAnode;
    args.only_given = true;
    return std::nullopt;
}

std::optional<UsageError> set_common(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--common");
    const auto kind = choice<2>(value, {"cathode", "anode"});
    if (!kind) return refuse(args, Message::kExpectedCommon, {quoted(value)});
    args.common = *kind == 0 ? board::Common::kCathode : board::Common::kAnode;
    return std::nullopt;
}

std::optional<UsageError> set_board(DisplayArgs& args, std::string_view value) {
    // Tested before the note, so asking for the list does not count as a table option. Unlike the
    // preset names, this word must be in lower case.
    if (value == "list") {
        args.list_boards = true;
        return std::nullopt;
    }
    note(args.first_table_option, "--board");
    // By reference, because the address of the element is kept in args.preset; a copy would leave
    // that pointer dangling after the loop.
    for (const board::Preset& preset : board::presets()) {
        if (same_word(value, preset.name)) {
            args.preset = &preset;
            return std::nullopt;
        }
    }
    return refuse(args, Message::kExpectedBoard, {quoted(value)});
}

std::optional<UsageError> set_header(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--header");
    // The name goes into the text of the definitions.
    if (!split_utf8(value)) return refuse(args, Message::kHeaderNotUtf8);
    const std::string name = header_include_name(std::string(value));
    if (name.empty() || value == "-") {
        return refuse(args, Message::kExpectedHeader, {quoted(value)});
    }
    // The name stands between the quotes of an #include line.
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '"'; })) {
        return refuse(args, Message::kHeaderNotInclude, {quoted(name)});
    }
    // The value is kept as typed, not the include name checked above: finish_display_options
    // compares it with the output's name and derives the include name again.
    args.options.header = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_segment_port(DisplayArgs& args, std::string_view value) {
    return set_port(args, "--segment-port", value, args.segment_port);
}

std::optional<UsageError> set_digit_port(DisplayArgs& args, std::string_view value) {
    return set_port(args, "--digit-port", value, args.digit_port);
}

std::optional<UsageError> set_refresh(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--refresh");
    constexpr std::size_t kMostFigures = 6;
    // The order matters: std::stoul sees only one to six figures, so it can neither throw nor
    // overflow. "050" is taken as 50, and "000" is refused as zero.
    if (!all_digits(value) || value.size() > kMostFigures || std::stoul(std::string(value)) == 0) {
        return refuse(args, Message::kExpectedRefresh, {quoted(value)});
    }
    args.refresh_hz = static_cast<unsigned>(std::stoul(std::string(value)));
    return std::nullopt;
}

std::optional<UsageError> set_crystal(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--crystal");
    // MHz with at most six decimals, so the frequency is a whole number of Hz.
    constexpr std::size_t kMostWholeFigures = 4;
    constexpr std::size_t kMostDecimals = 6;
    const auto dot = value.find('.');
    const std::string_view whole = value.substr(0, dot);
    const std::string_view decimals =
        dot == std::string_view::npos ? std::string_view() : value.substr(dot + 1);
    // Stays 0 when the text is malformed, so one test below refuses both a bad text and a
    // frequency of zero. "12." and ".5" are malformed, since figures are needed on both sides of a
    // dot.
    std::uint64_t hz = 0;
    if (all_digits(whole) && whole.size() <= kMostWholeFigures &&
        (dot == std::string_view::npos ||
         (all_digits(decimals) && decimals.size() <= kMostDecimals))) {
        // Padding on the right to six figures makes the decimals a count of Hz: "11.0592" gives
        // "059200", so 11000000 + 59200 = 11059200. Without a dot the padding gives "000000". The
        // largest value, 9999999999, needs the 64 bits.
        std::string micro(decimals);
        micro.resize(kMostDecimals, '0');
        hz = std::stoull(std::string(whole)) * 1000000 + std::stoull(micro);
    }
    if (hz == 0) {
        return refuse(args, Message::kExpectedCrystal, {quoted(value)});
    }
    args.crystal_hz = hz;
    return std::nullopt;
}

std::optional<UsageError> set_cycle(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--cycle");
    const auto cycle = choice<3>(value, {"12", "6", "1"});
    if (!cycle) return refuse(args, Message::kExpectedCycle, {quoted(value)});
    // Must keep the order of the words above, since the index found there is used here: "6" is
    // index 1 and gives 6.
    constexpr std::array<unsigned, 3> kCycles = {12, 6, 1};
    args.cycle = kCycles.at(*cycle);
    return std::nullopt;
}

std::optional<UsageError> set_timer(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--timer");
    const auto timer = choice<2>(value, {"0", "1"});
    if (!timer) return refuse(args, Message::kExpectedTimer, {quoted(value)});
    args.timer = static_cast<unsigned>(*timer);
    return std::nullopt;
}

namespace {

// Pin lists kept as typed: they are read once the board is known
// (board_options.cpp), since what they may name depends on the wiring.
std::optional<UsageError> keep_pin_text(DisplayArgs& args, std::string_view option,
                                        std::string_view value, std::optional<std::string>& text) {
    note(args.first_scan_option, option);
    text = std::string(value);
    return std::nullopt;
}

}  // namespace

std::optional<UsageError> set_latch_enable(DisplayArgs& args, std::string_view value) {
    return keep_pin_text(args, "--latch-enable", value, args.latch_enable);
}

std::optional<UsageError> set_idle_output(DisplayArgs& args, std::string_view value) {
    return keep_pin_text(args, "--idle-output", value, args.idle_output);
}

std::optional<UsageError> set_enable_pins(DisplayArgs& args, std::string_view value) {
    return keep_pin_text(args, "--enable-pins", value, args.enable_pins);
}

std::optional<UsageError> set_shift_pins(DisplayArgs& args, std::string_view value) {
    return keep_pin_text(args, "--shift-pins", value, args.shift_pins);
}

std::optional<UsageError> set_first_byte(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--first-byte");
    const auto first = choice<2>(value, {"segments", "digits"});
    if (!first) return refuse(args, Message::kExpectedFirstByte, {quoted(value)});
    args.first_byte = *first == 0 ? board::FirstByte::kSegments : board::FirstByte::kDigits;
    return std::nullopt;
}

std::optional<UsageError> set_demo(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--demo");
    // Only printable ASCII passes. An empty text passes as well and still counts as a demo,
    // because finish_display_options tests whether a text was given, not its length.
    if (!std::all_of(value.begin(), value.end(),
                     [](unsigned char c) { return c >= 0x20 && c <= 0x7E; })) {
        return refuse(args, Message::kDemoText, {quoted(value)});
    }
    args.options.scan.demo = std::string(value);
    return std::nullopt;
}

namespace {

// One row of the flag table. Exactly one of the three member pointers is set in each row of
// kFlags, and it picks the struct whose bool the flag turns on.
struct Flag {
    std::string_view name;
    bool DisplayOptions::*field;
    bool ScanOptions::*scan_field;
    bool board::Board::*board_field;
};
constexpr std::array<Flag, 6> kFlags{{
    {"--dp", &DisplayOptions::dp, nullptr, nullptr},
    {"--ascii", &DisplayOptions::ascii, nullptr, nullptr},
    {"--scan", nullptr, &ScanOptions::enabled, nullptr},
    {"--self-test", nullptr, &ScanOptions::self_test, nullptr},
    {"--flip", nullptr, nullptr, &board::Board::flip},
    {"--mirror", nullptr, nullptr, &board::Board::mirror},
}};

}  // namespace

// Compares exactly, with case, as set_display_flag does. That function returns no error for an
// unknown name, so this is the test that tells whether a flag is known.
bool is_display_flag(std::string_view arg) {
    return std::any_of(kFlags.begin(), kFlags.end(), [&](const Flag& f) { return f.name == arg; });
}

std::optional<UsageError> set_display_flag(DisplayArgs& args, std::string_view arg) {
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        const Flag& flag = kFlags[i];
        if (flag.name != arg) continue;
        // The row's index is its bit in flags_seen: "--scan" is row 2, so bit value 4. A second
        // "--scan" finds that bit set and is refused.
        if ((args.flags_seen & (1U << i)) != 0) return refuse(args, Message::kGivenTwice, {arg});
        args.flags_seen |= 1U << i;
        note(args.first_table_option, arg);
        if (flag.field != nullptr) args.options.*flag.field = true;
        if (flag.scan_field != nullptr) args.options.scan.*flag.scan_field = true;
        if (flag.board_field != nullptr) args.options.board.*flag.board_field = true;
    }
    return std::nullopt;
}

// Run it once for each Options: the entries are changed in place, and a second run would turn
// their codes again.
std::optional<UsageError> finish_display_options(DisplayArgs& args, Options& options) {
    DisplayOptions& display = args.options;
    if (options.action == Action::kCharacter || options.action == Action::kSegments) {
        // The table group comes first, then digit, then scan, whatever the order typed: "--refresh
        // 50 --dp" names --dp.
        const std::string& first = !args.first_table_option.empty()   ? args.first_table_option
                                   : !args.first_digit_option.empty() ? args.first_digit_option
                                                                      : args.first_scan_option;
        if (!first.empty()) {
            return refuse(args, Message::kNoTableWithPattern, {first});
        }
        options.display = display;
        return std::nullopt;
    }
    // A program needs the module.
    if (display.scan.self_test && display.scan.demo) return refuse(args, Message::kSelfTestAndDemo);
    // Has to come before the check of the scan options below, so that --demo with --refresh is
    // accepted without --scan.
    if (display.scan.self_test || display.scan.demo) display.scan.enabled = true;
    // An explicit --digits wins over the preset. This precedes the next check, so digit options
    // are accepted when the count comes from the preset.
    if (args.preset != nullptr && display.digits.count == 0) {
        display.digits.count = args.preset->board.digits;
    }
    if (display.digits.count == 0 && !args.first_digit_option.empty()) {
        return refuse(args, Message::kNeedsDigits, {args.first_digit_option});
    }
    if (!display.scan.enabled && !args.first_scan_option.empty()) {
        return refuse(args, Message::kOnlyScanTakesIt, {args.first_scan_option});
    }
    // Fills args.options.board, which display refers to; the turning of the codes below reads its
    // flip and mirror.
    if (auto error = resolve_board(args, options)) return error;
    if (!display.header.empty()) {
        // An sdas8051 module is linked with an SDCC main, which needs the C
        // declarations (the interrupt's prototype places its vector); an A51
        // module is source included into the program that uses it.
        if (options.format == Format::kAsm && !display.scan.enabled) {
            return refuse(args, Message::kHeaderWithAsm);
        }
        if (options.format == Format::kAsm && options.dialect != Dialect::kSdcc) {
            return refuse(args, Message::kHeaderWithA51);
        }
        if (display.header == options.output) {
            return refuse(args, Message::kHeaderIsOutput);
        }
        if (options.encoding == Encoding::kGbk &&
            !utf8_to_gbk(header_include_name(display.header))) {
            return refuse(args, Message::kHeaderNoGbkCode, {quoted(display.header)});
        }
    }
    // Before the turning, so the point's bit passes through turned_code with the segments. A code
    // of 0x3F becomes 0xBF here.
    if (display.dp) {
        for (TableEntry& entry : options.entries) entry.code |= kDpBit;
    }
    // The tables show the codes as the display is seen.
    for (TableEntry& entry : options.entries) {
        entry.code = board::turned_code(entry.code, display.board.flip, display.board.mirror);
    }
    // The clash check gets only options, so the settled display must be copied there first.
    options.display = display;
    if (!display.header.empty() || display.scan.enabled) {
        if (const auto clash = header_name_clash(options)) {
            return refuse(args, Message::kNameClash,
                          {display.header.empty() ? "--scan" : "--header", *clash});
        }
    }
    return std::nullopt;
}

std::string board_list(Language language) {
    std::size_t width = 0;
    for (const board::Preset& preset : board::presets())
        width = std::max(width, preset.name.size());
    std::string text;
    for (const board::Preset& preset : board::presets()) {
        text += "  " + std::string(preset.name);
        // Pads to two blanks past the longest name, so the subtraction cannot go below zero: with
        // a longest name of 8, one of 5 gets 5 blanks.
        text.append(width + 2 - preset.name.size(), ' ');
        text += std::string(language == Language::kChinese ? preset.chinese : preset.english);
        text += "\n";
    }
    return text;
}

}  // namespace kavelo::cli
