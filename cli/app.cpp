#include "app.h"

#include <array>
#include <cstddef>
#include <optional>
#include <variant>

#include "args.h"
#include "gbk_codec.h"
#include "gbk_texts.h"
#include "memory_window.h"
#include "segment_codes.h"
#include "table_text.h"

#ifndef KAVELO_VERSION
#error "KAVELO_VERSION must be defined by the build"
#endif

namespace kavelo::cli {

using encoding::gbk_to_utf8;
using encoding::utf8_to_gbk;

namespace {

// A pin box holds what the user typed; a character GBK cannot hold shows as
// "?", as in a GBK edit box, and fails the range check like any other letter.
Text pin_text(const std::string& utf8_character) {
    return utf8_to_gbk(utf8_character).value_or("?");
}

std::array<Text, 8> pin_texts(const Options& options) {
    std::array<Text, 8> pins;
    for (std::size_t i = 0; i < pins.size() && i < options.pins.size(); ++i) {
        pins[i] = pin_text(options.pins[i]);
    }
    return pins;
}

std::string encode(const Text& gbk, Encoding encoding) {
    return encoding == Encoding::kGbk ? gbk : gbk_to_utf8(gbk);
}

// The message box of an invalid map, as one line: title, then the message.
std::string message_lines(const MemoryWindow& window, Encoding encoding) {
    std::string lines;
    for (const auto& m : window.messages()) {
        lines += encode(m.title, encoding) + " " + encode(m.text, encoding) + "\n";
    }
    return lines;
}

int print_table(const Options& options, std::string& out, std::string& err) {
    MemoryWindow window(pin_texts(options));
    const std::optional<PinMap> pins = checked_pin_map(window);
    if (!pins) {
        err = message_lines(window, options.encoding);
        return kExitInvalidPinMap;
    }
    const std::string text = table_text(options, *pins);
    if (options.encoding == Encoding::kUtf8) {
        out = text;
        return kExitOk;
    }
    // The arguments were checked for characters GBK lacks.
    const std::optional<std::string> gbk = utf8_to_gbk(text);
    if (!gbk) {
        err = "kavelo-gen: internal error: the table has no GBK form\n";
        return kExitFailure;
    }
    out = *gbk;
    return kExitOk;
}

int print_codes(const Options& options, std::string& out, std::string& err) {
    MemoryWindow window(pin_texts(options));
    if (!check_pin_map(window)) {
        err = message_lines(window, options.encoding);
        return kExitInvalidPinMap;
    }
    SegmentCodes codes;
    compute_codes(window, codes, options.segments, 1);
    out = "cathode bits: " + window.text(Text(gbk::kCathodeBitsBox)) + "\n" +
          "cathode code: " + window.text(Text(gbk::kCathodeCodeBox)) + "\n" +
          "anode bits: " + window.text(Text(gbk::kAnodeBitsBox)) + "\n" +
          "anode code: " + window.text(Text(gbk::kAnodeCodeBox)) + "\n";
    return kExitOk;
}

}  // namespace

RunResult run(std::span<const std::string> args) {
    RunResult result;
    const ParseResult parsed = parse_args(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        result.status = kExitUsage;
        result.err = "kavelo-gen: " + error->reason + "\n" + usage();
        return result;
    }
    const auto& options = std::get<Options>(parsed);
    switch (options.action) {
        case Action::kHelp:
            result.out = usage();
            return result;
        case Action::kVersion:
            result.out = "kavelo-gen " KAVELO_VERSION "\n";
            return result;
        case Action::kTable:
            result.status = print_table(options, result.out, result.err);
            break;
        case Action::kCharacter:
        case Action::kSegments:
            result.status = print_codes(options, result.out, result.err);
            break;
    }
    // A failed run leaves the file alone.
    if (result.status == kExitOk) result.output_file = options.output;
    return result;
}

}  // namespace kavelo::cli
