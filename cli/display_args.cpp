/*
 * Turns the texts of the display options into settings, then checks them against each other and
 * against the rest of the command line. The setters record which option of a group (table, digit
 * or scan) came first, validate one value and store it in DisplayArgs, or return a UsageError.
 * Rules that involve several options wait for finish_display_options, so the options can come in
 * any order. It must run once the other options and the table entries are complete, because it
 * reads them, sets the dp bit in the entries and finally copies the display settings into Options.
 * The first problem found ends the work.
 */
#include "display_args.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "gbk_codec.h"
#include "header_text.h"
#include "messages.h"
#include "quoted.h"
#include "timer_reload.h"
#include "utf8_codec.h"

namespace kavelo::cli {

using encoding::split_utf8;
using encoding::utf8_to_gbk;
namespace {

// A digit port byte has eight bits, so direct select reaches at most eight digits. A decoder's
// three inputs count from 0 to 7, which gives the same limit.
constexpr unsigned kMostDigits = 8;
constexpr std::size_t kDecoderInputs = 3;
constexpr unsigned kDpBit = 0x80;

// Ignores case, so "LOW" and "low" are the same value. The form of std::equal with both end
// iterators also returns false for texts of different lengths instead of reading past the shorter
// one.
bool same_word(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool all_digits(std::string_view text) {
    // std::all_of is true for an empty range, so the empty text needs its own test; without it,
    // std::stoul and std::stoull in the setters would throw on one.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A refusal in the user's language.
UsageError refuse(const DisplayArgs& args, Message message,
                  std::initializer_list<std::string_view> arguments = {}) {
    return UsageError{say(args.language, message, arguments)};
}

// Keeps the first name and ignores later ones, so a refusal points at the option the user gave
// first. An empty string means that no option of the group was given, which the final checks rely
// on.
void note(std::string& first, std::string_view option) {
    if (first.empty()) first = std::string(option);
}

// "P0" .. "P3" (either case) as 0 .. 3.
std::optional<unsigned> port_number(std::string_view value) {
    if (value.size() != 2 || (value[0] != 'P' && value[0] != 'p') || value[1] < '0' ||
        value[1] > '3') {
        return std::nullopt;
    }
    return static_cast<unsigned>(value[1] - '0');
}

// The reference `port` is a field of args.options.scan, chosen by the caller. It is written only
// after the value has passed, so a refused value leaves the earlier port in place.
std::optional<UsageError> set_port(DisplayArgs& args, std::string_view option,
                                   std::string_view value, unsigned& port) {
    note(args.first_scan_option, option);
    const auto number = port_number(value);
    if (!number) {
        return refuse(args, Message::kExpectedPort, {option, quoted(value)});
    }
    port = *number;
    return std::nullopt;
}

// The port bits of --digit-pins, checked against the digits and the select.
std::optional<UsageError> resolve_digit_pins(DisplayArgs& args) {
    DigitOptions& digits = args.options.digits;
    const bool decoder = digits.select == DigitSelect::kDecoder;
    // A decoder takes three pins whatever the number of digits; direct select takes one for each
    // digit.
    const std::size_t wanted = decoder ? kDecoderInputs : digits.count;
    digits.pins.clear();
    if (!args.digit_pins) {
        // Without --digit-pins the lowest bits are used in order: four digits on direct select get
        // pins 0, 1, 2, 3.
        for (unsigned bit = 0; bit < wanted; ++bit) digits.pins.push_back(bit);
        return std::nullopt;
    }
    const std::string& text = *args.digit_pins;
    const std::string needs =
        decoder ? say(args.language, Message::kDecoderInputs)
                : say(args.language, Message::kPinForEachDigit, {std::to_string(digits.count)});
    // Each character is one port bit, 0 to 7, with the first digit or the decoder's lowest input
    // first. For three digits "210" gives pins {2, 1, 0}, while "21" and "218" are refused.
    if (text.size() != wanted ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        return refuse(args, Message::kDigitPinsCount,
                      {std::to_string(wanted), needs, quoted(text)});
    }
    for (const char c : text) {
        const auto bit = static_cast<unsigned>(c - '0');
        // Two digits on one pin would light together, and two decoder inputs on one pin could not
        // differ. "101" is refused at its second 1.
        if (std::find(digits.pins.begin(), digits.pins.end(), bit) != digits.pins.end()) {
            return refuse(args, Message::kDigitPinTwice, {std::string(1, c), quoted(text)});
        }
        digits.pins.push_back(bit);
    }
    return std::nullopt;
}

// Why timer 0 cannot redraw the display as often as asked.
std::string timer_fault(const DisplayArgs& args, const TimerFault& fault) {
    const ScanOptions& scan = args.options.scan;
    const Language language = args.language;
    if (fault.kind == TimerFault::Kind::kZero) return say(language, Message::kTickZero);
    const unsigned digits = args.options.digits.count;
    // Each digit takes one tick of a redraw, so 60 Hz with 4 digits needs 240 ticks a second.
    const std::uint64_t ticks = std::uint64_t{scan.refresh_hz} * digits;
    const std::string rate =
        say(language, Message::kTickRate,
            {std::to_string(scan.refresh_hz),
             digits == 1 ? say(language, Message::kOneDigit)
                         : say(language, Message::kDigitCount, {std::to_string(digits)}),
             ticks == 1 ? say(language, Message::kOneTick)
                        : say(language, Message::kTickCount, {std::to_string(ticks)}),
             megahertz(scan.crystal_hz)});
    if (fault.kind == TimerFault::Kind::kTooLong) {
        return say(language, Message::kTickTooLong, {rate, std::to_string(fault.cycles)});
    }
    return say(language, Message::kTickTooShort,
               {rate, std::to_string(fault.cycles), std::to_string(kFewestTickCycles)});
}

// Reads the scan and digit settings from args because options.display is not filled in yet; only
// the dialect and format come from `options`.
std::optional<UsageError> check_scan(DisplayArgs& args, const Options& options) {
    const ScanOptions& scan = args.options.scan;
    if (!scan.enabled) {
        // --scan itself is noted as a table option, so a name here means that a port, refresh or
        // crystal option was given without it.
        if (!args.first_scan_option.empty()) {
            return refuse(args, Message::kOnlyScanTakesIt, {args.first_scan_option});
        }
        return std::nullopt;
    }
    if (options.dialect == Dialect::kC) {
        return refuse(args, Message::kScanWithoutInterrupts);
    }
    if (options.format == Format::kAsm) {
        return refuse(args, Message::kScanWithAsm);
    }
    // Must come before the timer calculation, whose tick rate is the refresh rate times the number
    // of digits and would be zero without any.
    if (args.options.digits.count == 0) {
        return refuse(args, Message::kNeedsDigits, {"--scan"});
    }
    if (scan.segment_port == scan.digit_port) {
        return refuse(args, Message::kScanSamePort, {std::to_string(scan.segment_port)});
    }
    const auto tick = timer0_tick(scan.crystal_hz, scan.refresh_hz, args.options.digits.count);
    if (const auto* fault = std::get_if<TimerFault>(&tick)) {
        return refuse(args, Message::kTimerCannotGive, {timer_fault(args, *fault)});
    }
    return std::nullopt;
}

}  // namespace

std::optional<UsageError> set_digits(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--digits");
    // The upper bound also stops characters after '9': '9' gives 9 and 'a' gives 49 in ASCII, both
    // above 8.
    if (value.size() != 1 || value[0] < '1' ||
        static_cast<unsigned>(value[0] - '0') > kMostDigits) {
        return refuse(args, Message::kExpectedDigits, {quoted(value)});
    }
    args.options.digits.count = static_cast<unsigned>(value[0] - '0');
    return std::nullopt;
}

// Only stores the text. How many pins it must name depends on --digits and --digit-select, which
// may still follow, so resolve_digit_pins checks it at the end.
std::optional<UsageError> set_digit_pins(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-pins");
    args.digit_pins = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_digit_on(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-on");
    // on_high alone cannot tell a given level from the default, and finish_display_options has to
    // know, since it refuses --digit-on together with a decoder.
    args.digit_on_given = true;
    if (same_word(value, "low")) {
        args.options.digits.on_high = false;
    } else if (same_word(value, "high")) {
        args.options.digits.on_high = true;
    } else {
        return refuse(args, Message::kExpectedDigitOn, {quoted(value)});
    }
    return std::nullopt;
}

std::optional<UsageError> set_digit_select(DisplayArgs& args, std::string_view value) {
    note(args.first_digit_option, "--digit-select");
    if (same_word(value, "direct")) {
        args.options.digits.select = DigitSelect::kDirect;
    } else if (same_word(value, "decoder")) {
        args.options.digits.select = DigitSelect::kDecoder;
    } else {
        return refuse(args, Message::kExpectedDigitSelect, {quoted(value)});
    }
    return std::nullopt;
}

std::optional<UsageError> set_only(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--only");
    if (same_word(value, "cathode")) {
        args.options.only = Arrays::kCathode;
    } else if (same_word(value, "anode")) {
        args.options.only = Arrays::kAnode;
    } else {
        return refuse(args, Message::kExpectedOnly, {quoted(value)});
    }
    return std::nullopt;
}

std::optional<UsageError> set_header(DisplayArgs& args, std::string_view value) {
    note(args.first_table_option, "--header");
    // The name goes into the text of the definitions.
    if (!split_utf8(value)) return refuse(args, Message::kHeaderNotUtf8);
    const std::string name = header_include_name(std::string(value));
    // "-" is refused because it stands for standard output in --output, not for a file that can be
    // included.
    if (name.empty() || value == "-") {
        return refuse(args, Message::kExpectedHeader, {quoted(value)});
    }
    // The name stands between the quotes of an #include line.
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '"'; })) {
        return refuse(args, Message::kHeaderNotInclude, {quoted(name)});
    }
    // Keeps the value as given, with any directories, although the tests above look at the include
    // name.
    args.options.header = std::string(value);
    return std::nullopt;
}

std::optional<UsageError> set_segment_port(DisplayArgs& args, std::string_view value) {
    return set_port(args, "--segment-port", value, args.options.scan.segment_port);
}

std::optional<UsageError> set_digit_port(DisplayArgs& args, std::string_view value) {
    return set_port(args, "--digit-port", value, args.options.scan.digit_port);
}

std::optional<UsageError> set_refresh(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--refresh");
    constexpr std::size_t kMostFigures = 6;
    // The order matters: std::stoul runs only on one to six digits, so it neither throws nor
    // overflows. "000060" is taken as 60, while "0" is refused.
    if (!all_digits(value) || value.size() > kMostFigures || std::stoul(std::string(value)) == 0) {
        return refuse(args, Message::kExpectedRefresh, {quoted(value)});
    }
    args.options.scan.refresh_hz = static_cast<unsigned>(std::stoul(std::string(value)));
    return std::nullopt;
}

std::optional<UsageError> set_crystal(DisplayArgs& args, std::string_view value) {
    note(args.first_scan_option, "--crystal");
    // MHz with at most six decimals, so the frequency is a whole number of Hz.
    constexpr std::size_t kMostWholeFigures = 4;
    constexpr std::size_t kMostDecimals = 6;
    const auto dot = value.find('.');
    // Without a dot, find returns npos and substr takes the whole text.
    const std::string_view whole = value.substr(0, dot);
    const std::string_view decimals =
        dot == std::string_view::npos ? std::string_view() : value.substr(dot + 1);
    std::uint64_t hz = 0;
    // Digits are needed on both sides of a dot, so "12" is accepted but "12." and ".5" are not.
    if (all_digits(whole) && whole.size() <= kMostWholeFigures &&
        (dot == std::string_view::npos ||
         (all_digits(decimals) && decimals.size() <= kMostDecimals))) {
        std::string micro(decimals);
        // Padding on the right turns the decimals into millionths: "11.0592" gives "059200", so
        // 11000000 + 59200 = 11059200 Hz.
        micro.resize(kMostDecimals, '0');
        hz = std::stoull(std::string(whole)) * 1000000 + std::stoull(micro);
    }
    // Zero stands for both a malformed value, which never reached the calculation, and a frequency
    // of 0.
    if (hz == 0) {
        return refuse(args, Message::kExpectedCrystal, {quoted(value)});
    }
    args.options.scan.crystal_hz = hz;
    return std::nullopt;
}

namespace {

// An option without a value. One of the two pointers is set and the other is null, depending on
// whether the switch is in DisplayOptions or in its ScanOptions.
struct Flag {
    std::string_view name;
    bool DisplayOptions::*field;
    bool ScanOptions::*scan_field;
};
// The position of an entry is its bit in flags_seen, so --scan, at index 2, uses the value 4.
constexpr std::array<Flag, 3> kFlags{{
    {"--dp", &DisplayOptions::dp, nullptr},
    {"--ascii", &DisplayOptions::ascii, nullptr},
    {"--scan", nullptr, &ScanOptions::enabled},
}};

}  // namespace

bool is_display_flag(std::string_view arg) {
    return std::any_of(kFlags.begin(), kFlags.end(), [&](const Flag& f) { return f.name == arg; });
}

// An unknown name changes nothing and returns no error, so the caller has to ask is_display_flag
// first.
std::optional<UsageError> set_display_flag(DisplayArgs& args, std::string_view arg) {
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        const Flag& flag = kFlags[i];
        if (flag.name != arg) continue;
        if ((args.flags_seen & (1U << i)) != 0) return refuse(args, Message::kGivenTwice, {arg});
        args.flags_seen |= 1U << i;
        note(args.first_table_option, arg);
        if (flag.field != nullptr) args.options.*flag.field = true;
        if (flag.scan_field != nullptr) args.options.scan.*flag.scan_field = true;
    }
    return std::nullopt;
}

std::optional<UsageError> finish_display_options(DisplayArgs& args, Options& options) {
    DisplayOptions& display = args.options;
    // Printing one pattern involves no table, so any option noted so far is refused. The groups
    // are tried in a fixed order: the name reported is the first table option, else the first
    // digit option, else the first scan option.
    if (options.action == Action::kCharacter || options.action == Action::kSegments) {
        const std::string& first = !args.first_table_option.empty()   ? args.first_table_option
                                   : !args.first_digit_option.empty() ? args.first_digit_option
                                                                      : args.first_scan_option;
        if (!first.empty()) {
            return refuse(args, Message::kNoTableWithPattern, {first});
        }
        options.display = display;
        return std::nullopt;
    }
    // Pins, on level and select have no meaning without digits; a count of 0 means --digits was
    // not given.
    if (display.digits.count == 0 && !args.first_digit_option.empty()) {
        return refuse(args, Message::kNeedsDigits, {args.first_digit_option});
    }
    if (display.digits.count != 0) {
        if (args.digit_on_given && display.digits.select == DigitSelect::kDecoder) {
            return refuse(args, Message::kDigitOnWithDecoder);
        }
        // Fills digits.pins, which digit_select_codes indexes by digit, so it has to run before
        // the settings are copied to `options`.
        if (auto error = resolve_digit_pins(args)) return error;
    }
    if (!display.header.empty()) {
        if (options.format == Format::kAsm) {
            return refuse(args, Message::kHeaderWithAsm);
        }
        if (display.header == options.output) {
            return refuse(args, Message::kHeaderIsOutput);
        }
        // GBK output has to spell the include name in GBK. Only that name is tested, as the rest
        // of the path is not part of the #include line.
        if (options.encoding == Encoding::kGbk &&
            !utf8_to_gbk(header_include_name(display.header))) {
            return refuse(args, Message::kHeaderNoGbkCode, {quoted(display.header)});
        }
    }
    if (auto error = check_scan(args, options)) return error;
    if (display.dp) {
        // Sets bit 7 in each entry and leaves the segments as they are: 0x3F becomes 0xBF.
        for (TableEntry& entry : options.entries) entry.code |= kDpBit;
    }
    // The copy has to come before header_name_clash, which gets only `options` and would otherwise
    // see the default display settings.
    options.display = display;
    if (!display.header.empty() || display.scan.enabled) {
        if (const auto clash = header_name_clash(options)) {
            return refuse(args, Message::kNameClash,
                          {display.header.empty() ? "--scan" : "--header", *clash});
        }
    }
    return std::nullopt;
}

}  // namespace kavelo::cli
