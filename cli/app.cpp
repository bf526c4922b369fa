#include "app.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "args.h"
#include "gbk_codec.h"
#include "segment_codes.h"
#include "table_text.h"

#ifndef KAVELO_VERSION
#error "KAVELO_VERSION must be defined by the build"
#endif

namespace kavelo::cli {
namespace {

// A pin box holds what the user typed; a character GBK cannot hold shows as
// "?", as in a GBK edit box, and fails the range check like any other letter.
Text pin_text(const std::string& utf8_character) {
    return utf8_to_gbk(utf8_character).value_or("?");
}

PinTexts pin_texts(const Options& options) {
    PinTexts pins;
    for (std::size_t i = 0; i < pins.size() && i < options.pins.size(); ++i) {
        pins[i] = pin_text(options.pins[i]);
    }
    return pins;
}

std::string encode(const Text& gbk, Encoding encoding) {
    return encoding == Encoding::kGbk ? gbk : gbk_to_utf8(gbk);
}

// The report of an invalid map: the window's message box as one line, its
// title, then its message.
std::string pin_map_error(const PinMapFault& fault, Encoding encoding) {
    return encode(Text(fault.title), encoding) + " " + encode(Text(fault.message), encoding) + "\n";
}

int print_table(const Options& options, std::string& out, std::string& err) {
    const PinMapCheck check = validate_pin_map(pin_texts(options));
    if (const auto* fault = std::get_if<PinMapFault>(&check)) {
        err = pin_map_error(*fault, options.encoding);
        return kExitInvalidPinMap;
    }
    const std::string text = table_text(options, std::get<PinMap>(check));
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
    const PinMapCheck check = validate_pin_map(pin_texts(options));
    if (const auto* fault = std::get_if<PinMapFault>(&check)) {
        err = pin_map_error(*fault, options.encoding);
        return kExitInvalidPinMap;
    }
    SegmentCodes codes;
    map_segments(std::get<PinMap>(check), options.segments, codes);
    const CodeTexts shown = code_texts(codes);
    out = "cathode bits: " + shown.cathode_bits + "\n" + "cathode code: " + shown.cathode_code +
          "\n" + "anode bits: " + shown.anode_bits + "\n" + "anode code: " + shown.anode_code +
          "\n";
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
