/*
 * Turns the board options of the command line into one complete Board, or into the first refusal
 * that applies. resolve_board starts from the preset or the defaults, lets the given options
 * override it field by field, and stores the result in args.options, from where the table names
 * and the later checks read it. The resolve_ functions parse texts and fill the Board; the check_
 * functions judge the finished values and run when a scan module is asked for. The order matters,
 * because the wiring and the digit count decide how the other options are read. Errors travel back
 * as an optional UsageError, and an empty one means go on.
 */
#include "board_options.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "messages.h"
#include "module_asm.h"
#include "module_c.h"
#include "program_c.h"
#include "quoted.h"
#include "run_arrays.h"
#include "tick_plan.h"
#include "timing.h"
#include "wirings.h"

namespace kavelo::cli {
namespace {

using board::Board;
using board::Pin;
using board::WiringKind;

// Three inputs select one of eight outputs, which is why the number of select pins stays three
// however many digits there are.
constexpr std::size_t kDecoderInputs = 3;
// Line numbers of a decoder or a byte therefore run from 0 to 7.
constexpr unsigned kLinesOfAByte = 8;
constexpr std::size_t kMostEnablePins = 3;

// Builds the refusal in the user's language and prints nothing; each caller returns it at once,
// which ends the resolving.
UsageError refuse(const DisplayArgs& args, Message message,
                  std::initializer_list<std::string_view> arguments = {}) {
    return UsageError{say(args.language, message, arguments)};
}

// The reverse of parse_pin: port 2, bit 6 gives "P2.6".
std::string pin_name(Pin pin) {
    return "P" + std::to_string(pin.port) + "." + std::to_string(pin.bit);
}

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one empty part; the
// result is never empty. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        // At the last part `at` is npos, so the length is far too large; substr cuts it at the end
        // of the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// "P2.6" (either case).
std::optional<Pin> parse_pin(std::string_view text) {
    // The length is tested first, so the indexing stays in range. Exactly four characters are
    // taken, ports 0 to 3 and bits 0 to 7, so "P4.0" and "P2.10" both fail.
    if (text.size() != 4 || (text[0] != 'P' && text[0] != 'p') || text[1] < '0' || text[1] > '3' ||
        text[2] != '.' || text[3] < '0' || text[3] > '7') {
        return std::nullopt;
    }
    return Pin{static_cast<unsigned>(text[1] - '0'), static_cast<unsigned>(text[3] - '0')};
}

// One bad part spoils the whole list, and so does a wrong number of pins. Repeated pins pass here;
// check_pins finds them once every option has been resolved.
std::optional<std::vector<Pin>> parse_pins(std::string_view text, std::size_t count) {
    std::vector<Pin> pins;
    for (const std::string_view part : split(text, ',')) {
        const auto pin = parse_pin(part);
        if (!pin) return std::nullopt;
        pins.push_back(*pin);
    }
    if (pins.size() != count) return std::nullopt;
    return pins;
}

// "Y7" (either case) or "7".
std::optional<unsigned> parse_output(std::string_view text) {
    // Drops at most one letter: "Y7" leaves "7", while "Y" leaves nothing and "YY7" leaves "Y7",
    // and both of those fail the next test.
    if (!text.empty() && (text[0] == 'Y' || text[0] == 'y')) text.remove_prefix(1);
    if (text.size() != 1 || text[0] < '0' || text[0] > '7') return std::nullopt;
    return static_cast<unsigned>(text[0] - '0');
}

// "76543210" or "7,6,5,4,3,2,1,0": digits 0-7.
std::optional<std::vector<unsigned>> parse_lines(std::string_view text) {
    std::vector<unsigned> lines;
    // A single comma anywhere selects the comma form for the whole text, so "7,65" is refused at
    // "65" and "7," at its empty last part.
    const bool commas = text.find(',') != std::string_view::npos;
    const auto add = [&](std::string_view digit) {
        if (digit.size() != 1 || digit[0] < '0' || digit[0] > '7') return false;
        lines.push_back(static_cast<unsigned>(digit[0] - '0'));
        return true;
    };
    if (commas) {
        for (const std::string_view part : split(text, ',')) {
            if (!add(part)) return std::nullopt;
        }
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!add(text.substr(i, 1))) return std::nullopt;
        }
    }
    // Reached with no lines when the text is empty, since the loop over characters then never
    // runs.
    if (lines.empty()) return std::nullopt;
    return lines;
}

// True when the wiring has at least one of the roles in the mask, not necessarily all of them.
bool has(const board::Wiring& wiring, unsigned role) { return (wiring.roles & role) != 0; }

// An option given for a part the wiring lacks.
std::optional<UsageError> lacks(const DisplayArgs& args, const board::Wiring& wiring, bool given,
                                std::string_view option, unsigned roles) {
    if (given && !has(wiring, roles)) {
        return refuse(args, Message::kWiringLacks, {option, wiring.name});
    }
    return std::nullopt;
}

// Runs before any of these options is stored, so the resolve functions need not report an option
// that has no place on the wiring. Where two roles are joined, either one makes the option
// acceptable.
std::optional<UsageError> refuse_lacking(const DisplayArgs& args, const board::Wiring& w) {
    using board::Role;
    const struct {
        bool given;
        std::string_view option;
        unsigned roles;
    } kChecks[] = {
        {args.segment_port.has_value(), "--segment-port", board::kSegmentPortRole},
        {args.digit_port.has_value(), "--digit-port", board::kDigitPinsRole | board::kDecoderRole},
        {args.digit_pins.has_value(), "--digit-pins", board::kDigitPinsRole | board::kDecoderRole},
        {args.latch_enable.has_value(), "--latch-enable",
         board::kLatchPinsRole | board::kLatchOutputsRole},
        {args.idle_output.has_value(), "--idle-output", board::kLatchOutputsRole},
        {args.enable_pins.has_value(), "--enable-pins", board::kEnablePinsRole},
        {args.shift_pins.has_value(), "--shift-pins", board::kShiftPinsRole},
        {args.first_byte.has_value(), "--first-byte", board::kShiftPinsRole},
    };
    // The order of the table decides which option is named when several are out of place.
    for (const auto& check : kChecks) {
        if (auto error = lacks(args, w, check.given, check.option, check.roles)) return error;
    }
    return std::nullopt;
}

// The port bits of --digit-pins: a pin for each digit, or a decoder's three inputs.
std::optional<UsageError> resolve_digit_pins(DisplayArgs& args, Board& b,
                                             const board::Wiring& wiring) {
    // The decoder is asked about first and fixes the count at three; otherwise each digit needs a
    // pin of its own. A wiring with neither role leaves digit_bits as they are.
    const bool decoder = has(wiring, board::kDecoderRole);
    if (!decoder && !has(wiring, board::kDigitPinsRole)) return std::nullopt;
    const std::size_t wanted = decoder ? kDecoderInputs : b.digits;
    if (!args.digit_pins) {
        // Without the option, bits from the preset stay if their number fits. Otherwise they are
        // replaced from bit 0 up: four digits with a pin each get 0, 1, 2, 3, a decoder gets 0, 1,
        // 2.
        if (b.digit_bits.size() != wanted) {
            b.digit_bits.clear();
            for (unsigned bit = 0; bit < wanted; ++bit) b.digit_bits.push_back(bit);
        }
        return std::nullopt;
    }
    const std::string& text = *args.digit_pins;
    const std::string needs =
        decoder ? say(args.language, Message::kDecoderInputs)
                : say(args.language, Message::kPinForEachDigit, {std::to_string(b.digits)});
    // The text is bare digits without separators, so for three pins "234" passes and "2,3,4" fails
    // on its length.
    if (text.size() != wanted ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        return refuse(args, Message::kDigitPinsCount,
                      {std::to_string(wanted), needs, quoted(text)});
    }
    b.digit_bits.clear();
    for (const char c : text) {
        const auto bit = static_cast<unsigned>(c - '0');
        // Comparing with the bits collected so far is enough to find a repeat: "2342" is refused
        // at its last character. The half-filled list does no harm, as the refusal abandons this
        // Board.
        if (std::find(b.digit_bits.begin(), b.digit_bits.end(), bit) != b.digit_bits.end()) {
            return refuse(args, Message::kDigitPinTwice, {std::string(1, c), quoted(text)});
        }
        b.digit_bits.push_back(bit);
    }
    return std::nullopt;
}

// An empty digit_order stands for the lines in their own order. It is what remains when no order
// is given and the preset's order is for another number of digits.
std::optional<UsageError> resolve_digit_order(DisplayArgs& args, Board& b,
                                              const board::Wiring& wiring) {
    if (!args.digit_order) {
        if (b.digit_order.size() != b.digits) b.digit_order.clear();
        return std::nullopt;
    }
    const std::string& text = *args.digit_order;
    const auto lines = parse_lines(text);
    if (!lines || lines->size() != b.digits) {
        // The message shows an order of the right length, highest line first: "3210" for four
        // digits.
        std::string example;
        for (unsigned d = b.digits; d > 0; --d) example += std::to_string(d - 1);
        return refuse(args, Message::kExpectedDigitOrder,
                      {std::to_string(b.digits), example, quoted(text)});
    }
    // Direct: the k-th pin of --digit-pins; the others: a decoder output or a bit.
    const unsigned limit = has(wiring, board::kDigitPinsRole) ? b.digits : kLinesOfAByte;
    // With a pin for each of four digits the limit is 4, so "7654" is refused; on the other
    // wirings the same text names lines below 8 and passes.
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const unsigned line = (*lines)[i];
        if (line >= limit) {
            return refuse(args, Message::kDigitOrderLine,
                          {wiring.name, std::to_string(limit - 1), quoted(text)});
        }
        // Searches only the entries before this one; getting the end of that range back means the
        // line is new. In "3213" the last 3 is found at index 0 and refused.
        if (std::find(lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(i), line) !=
            lines->begin() + static_cast<std::ptrdiff_t>(i)) {
            return refuse(args, Message::kDigitOrderTwice, {std::to_string(line), quoted(text)});
        }
    }
    b.digit_order = *lines;
    return std::nullopt;
}

// Parses the options for the control lines. Values not given keep what the preset or the defaults
// hold, and whether pins clash is left to check_pins.
std::optional<UsageError> resolve_controls(DisplayArgs& args, Board& b,
                                           const board::Wiring& wiring) {
    // --latch-enable is read in two ways: as two port pins here, as two decoder outputs in the
    // next block. In both, the segment latch comes first and the digit latch second.
    if (args.latch_enable && has(wiring, board::kLatchPinsRole)) {
        const auto pins = parse_pins(*args.latch_enable, 2);
        if (!pins) return refuse(args, Message::kExpectedLatchPins, {quoted(*args.latch_enable)});
        b.segment_latch = (*pins)[0];
        b.digit_latch = (*pins)[1];
    }
    if (args.latch_enable && has(wiring, board::kLatchOutputsRole)) {
        const auto parts = split(*args.latch_enable, ',');
        // The count is tested before parts[1] is touched, since split may return a single part. A
        // wrong count then ends in the same refusal as a bad output.
        const auto segment = parts.size() == 2 ? parse_output(parts[0]) : std::nullopt;
        const auto digit = parts.size() == 2 ? parse_output(parts[1]) : std::nullopt;
        if (!segment || !digit) {
            return refuse(args, Message::kExpectedLatchOutputs, {quoted(*args.latch_enable)});
        }
        b.segment_latch_output = *segment;
        b.digit_latch_output = *digit;
    }
    if (args.idle_output) {
        const auto idle = parse_output(*args.idle_output);
        if (!idle) return refuse(args, Message::kExpectedIdleOutput, {quoted(*args.idle_output)});
        b.idle_output = *idle;
    }
    if (args.enable_pins) {
        // Collected apart from the Board, because the given list replaces the preset's pins as a
        // whole instead of adding to them.
        std::vector<board::LevelPin> levels;
        for (const std::string_view part : split(*args.enable_pins, ',')) {
            // A part is a pin and its level in six characters, such as "P2.6=1". The length test
            // comes first and guards the indexing after it.
            const auto pin =
                part.size() == 6 && part[4] == '=' && (part[5] == '0' || part[5] == '1')
                    ? parse_pin(part.substr(0, 4))
                    : std::nullopt;
            // Tested before the push, so three pins are accepted and a fourth is refused. An empty
            // text is refused as well, as split gives it one empty part.
            if (!pin || levels.size() == kMostEnablePins) {
                return refuse(args, Message::kExpectedEnablePins, {quoted(*args.enable_pins)});
            }
            levels.push_back({*pin, part[5] == '1'});
        }
        b.enable_pins = levels;
    }
    if (args.shift_pins) {
        const auto pins = parse_pins(*args.shift_pins, 3);
        if (!pins) return refuse(args, Message::kExpectedShiftPins, {quoted(*args.shift_pins)});
        b.shift_data = (*pins)[0];
        b.shift_clock = (*pins)[1];
        b.shift_latch = (*pins)[2];
    }
    if (args.first_byte) b.first_byte = *args.first_byte;
    return std::nullopt;
}

// Each pin of the display once, and none on the port the segments take whole.
std::optional<UsageError> check_pins(const DisplayArgs& args, const Board& b,
                                     const board::Wiring& wiring) {
    // Each pin is kept with the option it belongs to, so that a clash can name both options even
    // when the values came from a preset.
    std::vector<std::pair<std::string_view, Pin>> pins;
    if (has(wiring, board::kDigitPinsRole | board::kDecoderRole)) {
        // Compared as whole ports, before the single pins, so that the user reads about the two
        // ports and not about one select pin.
        if (has(wiring, board::kSegmentPortRole) && b.segment_port == b.digit_port) {
            const std::string port = "P" + std::to_string(b.digit_port);
            // With --segment-port alone, the digit port is one the user never typed, so this
            // message tells of the default.
            if (args.segment_port && !args.digit_port) {
                return refuse(args, Message::kSegmentPortIsDigitDefault, {port});
            }
            return refuse(args, Message::kScanSamePort, {std::to_string(b.digit_port)});
        }
        for (const unsigned bit : b.digit_bits)
            pins.emplace_back("--digit-pins", Pin{b.digit_port, bit});
    }
    // Only pins of parts the wiring has are collected; a Board also holds values for the others,
    // which must not count as clashes.
    if (has(wiring, board::kLatchPinsRole)) {
        pins.emplace_back("--latch-enable", b.segment_latch);
        pins.emplace_back("--latch-enable", b.digit_latch);
    }
    if (has(wiring, board::kEnablePinsRole)) {
        for (const board::LevelPin& level : b.enable_pins)
            pins.emplace_back("--enable-pins", level.pin);
    }
    if (has(wiring, board::kShiftPinsRole)) {
        pins.emplace_back("--shift-pins", b.shift_data);
        pins.emplace_back("--shift-pins", b.shift_clock);
        pins.emplace_back("--shift-pins", b.shift_latch);
    }
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const auto& [option, pin] = pins[i];
        // The segments use all eight bits of their port, so the port alone decides and the bit
        // does not matter.
        if (has(wiring, board::kSegmentPortRole) && pin.port == b.segment_port) {
            return refuse(args, Message::kPinOnSegmentPort,
                          {option, pin_name(pin), "P" + std::to_string(pin.port)});
        }
        // Looking back at earlier pins meets each pair once, and the message names the options in
        // the order they were collected.
        for (std::size_t j = 0; j < i; ++j) {
            if (pins[j].second == pin) {
                return refuse(args, Message::kPinTwice, {pins[j].first, option, pin_name(pin)});
            }
        }
    }
    if (has(wiring, board::kLatchOutputsRole)) {
        // These are numbers of decoder outputs, not port pins, so they are compared among
        // themselves. The idle output must differ from both latches, or resting on it would select
        // a latch.
        const unsigned segment = b.segment_latch_output;
        const unsigned digit = b.digit_latch_output;
        if (segment == digit) {
            return refuse(args, Message::kOutputTwice, {"--latch-enable", std::to_string(segment)});
        }
        if (b.idle_output == segment || b.idle_output == digit) {
            return refuse(args, Message::kOutputTwice,
                          {"--idle-output", std::to_string(b.idle_output)});
        }
    }
    return std::nullopt;
}

// Why the timer cannot redraw the display as often as asked, naming the
// option that puts it out of reach.
std::string timing_fault(const DisplayArgs& args, const Board& b, const board::TimingFault& fault) {
    const Language language = args.language;
    if (fault.kind == board::TimingFault::Kind::kZero) return say(language, Message::kTickZero);
    // Each digit gets its own tick, so 100 redraws a second of four digits need 400 ticks. One
    // factor is widened first, so the product cannot overflow 32 bits.
    const std::uint64_t ticks = std::uint64_t{b.refresh_hz} * b.digits;
    // One digit and one tick have messages of their own, because the singular cannot be made by
    // putting a number into the plural text.
    const std::string rate =
        say(language, Message::kTickRate,
            {std::to_string(b.refresh_hz),
             b.digits == 1 ? say(language, Message::kOneDigit)
                           : say(language, Message::kDigitCount, {std::to_string(b.digits)}),
             ticks == 1 ? say(language, Message::kOneTick)
                        : say(language, Message::kTickCount, {std::to_string(ticks)}),
             board::megahertz(b.crystal_hz)});
    if (fault.kind == board::TimingFault::Kind::kTooLong) {
        return say(language, Message::kTickTooLong,
                   {rate, std::to_string(fault.counts), std::to_string(b.timer)});
    }
    return say(language, Message::kTickTooShort,
               {rate, std::to_string(fault.counts), std::to_string(fault.fewest)});
}

std::optional<UsageError> check_timing(DisplayArgs& args, const Options& options, const Board& b) {
    // The plan depends on the finished Board, including its digits, rate, crystal and timer, so
    // this has to follow all the overrides in resolve_board.
    const board::TickPlan plan = board::make_plan(b);
    // An assembler module has the same tick whichever the dialect.
    const Dialect tick = options.format == Format::kAsm ? board::kAssemblerTick : options.dialect;
    const auto timing = board::tick_timing(b, plan, tick);
    if (const auto* fault = std::get_if<board::TimingFault>(&timing)) {
        // --refresh is blamed if it was given, otherwise --crystal, then --cycle. With none of
        // them given the rate is still named, as the value to change.
        const std::string_view option = args.crystal_hz && !args.refresh_hz ? "--crystal"
                                        : args.cycle && !args.refresh_hz    ? "--cycle"
                                                                            : "--refresh";
        return refuse(args, Message::kTimerCannotGive,
                      {option, std::to_string(b.timer), timing_fault(args, b, *fault)});
    }
    // Kept for later output: a rate the timer can give but that flickers is no refusal.
    args.options.scan.flickers = std::get<board::Timing>(timing).flickers;
    return std::nullopt;
}

// A name the register header defines would name two things in the module.
std::optional<UsageError> check_names(const DisplayArgs& args, const Options& options) {
    // The header's name is wanted for the message alone; the names tested are those of every array
    // of this run.
    const std::string header(dialect_choices(options.dialect).register_header);
    for (const RunArray& array : run_arrays(options, args.options)) {
        if (board::register_header_defines(array.name, options.dialect)) {
            return refuse(args, Message::kNameOfRegisterHeader, {array.name, header});
        }
    }
    return std::nullopt;
}

// --common and --only both speak of the kind of display, so they must agree when both are given.
// One alone settles b.common; with neither, the preset or default stays.
std::optional<UsageError> resolve_common(DisplayArgs& args, Board& b) {
    DisplayOptions& display = args.options;
    // Any value of `only` but kAnode counts as cathode here, so the result means something only
    // when only_given is set, as both uses below check.
    const auto only_kind =
        display.only == Arrays::kAnode ? board::Common::kAnode : board::Common::kCathode;
    if (args.common && args.only_given && *args.common != only_kind) {
        const bool anode = *args.common == board::Common::kAnode;
        return refuse(args, Message::kCommonAndOnly,
                      {anode ? "anode" : "cathode", anode ? "cathode" : "anode"});
    }
    if (args.common) {
        b.common = *args.common;
        // Carried over to `only` too, so that the arrays of the run match the kind of the board.
        display.only = b.common == board::Common::kAnode ? Arrays::kAnode : Arrays::kCathode;
    } else if (args.only_given) {
        b.common = only_kind;
    }
    return std::nullopt;
}

// The checks of the module that need no board.
std::optional<UsageError> check_module(const DisplayArgs& args, const Options& options) {
    const DisplayOptions& display = args.options;
    // Comes first, because no other option can make a scan module possible in this dialect.
    if (options.dialect == Dialect::kC) return refuse(args, Message::kScanWithoutInterrupts);
    // The self-test is named before the demo, and the demo before the plain scan. The tests below
    // use a name other than "--scan" to mean that a whole program is wanted.
    const std::string_view option = display.scan.self_test ? "--self-test"
                                    : display.scan.demo    ? "--demo"
                                                           : "--scan";
    if (display.digits.count == 0) return refuse(args, Message::kNeedsDigits, {option});
    if (option != "--scan" && options.format == Format::kAsm) {
        return refuse(args, Message::kProgramWithAsm, {option});
    }
    if (option != "--scan" && !display.header.empty()) {
        return refuse(args, Message::kProgramWithHeader, {option});
    }
    // With an ASCII table the demo is not held to the form of a number, so its text goes unchecked
    // here.
    if (display.scan.demo && !display.ascii && !board::demo_number(*display.scan.demo)) {
        return refuse(args, Message::kExpectedDemoNumber, {quoted(*display.scan.demo)});
    }
    return std::nullopt;
}

// The module reads the run's segment array (the one of the board's kind,
// with --scan) and its digit-select array by their names.
void name_tables(const Options& options, DisplayOptions& display) {
    // Needs b.common settled by resolve_common, since that picks which segment array the module
    // reads.
    Board& b = display.board;
    for (const RunArray& array : run_arrays(options, display)) {
        if (array.kind == ArrayKind::kDigitSelect) {
            b.select_table = array.name;
        } else if ((array.kind == ArrayKind::kAnode) == (b.common == board::Common::kAnode)) {
            // The comparison of two truths holds when both sides are anode or neither is, so one
            // test serves both kinds.
            b.table.name = array.name;
            b.table.length = array.length;
        }
    }
}

}  // namespace

// Everything is worked out on a local Board and copied back late, so a refusal while resolving
// leaves args.options.board as it was.
std::optional<UsageError> resolve_board(DisplayArgs& args, const Options& options) {
    DisplayOptions& display = args.options;
    if (display.scan.enabled) {
        if (auto error = check_module(args, options)) return error;
    }
    // A copy, so the overrides below never change the preset itself.
    Board b = args.preset != nullptr ? args.preset->board : Board{};
    // The self-test lights the lines in their own order, as wired, so that
    // its notes give --pins and --digit-order.
    b.flip = display.board.flip && !display.scan.self_test;
    b.mirror = display.board.mirror && !display.scan.self_test;
    // Naming the preset's own wiring again changes nothing, and its pins and order stay.
    if (args.wiring && *args.wiring != b.wiring) {
        // The preset's select pins and order belong to its own wiring.
        b.wiring = *args.wiring;
        b.digit_bits.clear();
        b.digit_order.clear();
    }
    b.digits = display.digits.count;
    // Looked up after the override above, because the roles of the final wiring steer everything
    // that follows.
    const board::Wiring& wiring = board::wiring_of(b.wiring);
    if (auto error = resolve_common(args, b)) return error;
    // Without digits there is no display to drive and the options for its lines are passed over. A
    // scan never gets here with zero digits, as check_module refuses that.
    if (b.digits != 0) {
        if (auto error = refuse_lacking(args, wiring)) return error;
        if (args.digit_on_high) {
            if (!has(wiring, board::kDigitOnRole))
                return refuse(args, Message::kDigitOnWithDecoder);
            b.digit_on_high = *args.digit_on_high;
        }
        if (args.segment_port) b.segment_port = *args.segment_port;
        if (args.digit_port) b.digit_port = *args.digit_port;
        // Pins come before the order, and both need b.digits, which was set above.
        if (auto error = resolve_digit_pins(args, b, wiring)) return error;
        if (auto error = resolve_digit_order(args, b, wiring)) return error;
        // Cleared after resolving, not instead of it, so a malformed --digit-order is still
        // refused with the self-test.
        if (display.scan.self_test) b.digit_order.clear();
        if (auto error = resolve_controls(args, b, wiring)) return error;
    }
    if (args.refresh_hz) b.refresh_hz = *args.refresh_hz;
    if (args.crystal_hz) b.crystal_hz = *args.crystal_hz;
    if (args.cycle) b.cycle = *args.cycle;
    if (args.timer) b.timer = *args.timer;
    b.table.ascii = display.ascii;
    b.table.figures = args.figures;
    // Must precede name_tables and the checks: they read the Board through args.options, not the
    // local copy.
    display.board = b;
    name_tables(options, display);
    // A run that prints just the table stops here; clashing pins or an impossible rate matter only
    // to a module that uses them.
    if (!display.scan.enabled) return std::nullopt;
    // Judges the merged values, so it also catches a given pin that collides with one from the
    // preset.
    if (auto error = check_pins(args, display.board, wiring)) return error;
    if (auto error = check_timing(args, options, display.board)) return error;
    return check_names(args, options);
}

}  // namespace kavelo::cli
