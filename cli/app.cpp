/*
 * Carries out one command line from arguments to finished bytes without touching a file or the
 * terminal. run parses the arguments, turns a usage error into text, and otherwise switches on the
 * action; the table and code actions first have the pin map validated and then build their text
 * from it. Errors and warnings gather in RunResult beside the output, and the status decides
 * whether the caller learns the names of the files to write.
 */
#include "app.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "args.h"
#include "display_args.h"
#include "gbk_codec.h"
#include "header_text.h"
#include "help_text.h"
#include "messages.h"
#include "pin_map_fault.h"
#include "scan_text.h"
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

// Pins the user left out keep the default Text, and validate_pin_map judges them like the rest;
// the double bound keeps both containers in range when their sizes differ.
PinTexts pin_texts(const Options& options) {
    PinTexts pins;
    for (std::size_t i = 0; i < pins.size() && i < options.pins.size(); ++i) {
        pins[i] = pin_text(options.pins[i]);
    }
    return pins;
}

// The engine refused the map: say why in terms of --pins. Messages are for
// the terminal, so --encoding plays no part.
int refuse_pin_map(const Options& options, Language language, std::string& err) {
    // pin_map_fault gets the characters as typed, not the "?" that pin_text may have put in their
    // place. If it finds nothing wrong although the engine refused the map, the two disagree,
    // which is reported as an internal error with its own status.
    const auto fault = pin_map_fault(options.pins, language);
    err = fault ? "kavelo-gen: " + *fault + "\n"
                : error_line(language, Message::kInternalError, {"the pin map was refused"});
    return fault ? kExitInvalidPinMap : kExitFailure;
}

// Text made of the arguments, ready to write.
int encoded(const std::string& utf8, Encoding encoding, Language language, std::string& out,
            std::string& err) {
    if (encoding == Encoding::kUtf8) {
        out = utf8;
        return kExitOk;
    }
    // The arguments were checked for characters GBK lacks.
    const std::optional<std::string> gbk = utf8_to_gbk(utf8);
    // Reached only if the checks in parse_args and the text built since disagree, hence an
    // internal error and not a usage error.
    if (!gbk) {
        err = error_line(language, Message::kInternalError, {"the text has no GBK form"});
        return kExitFailure;
    }
    out = *gbk;
    return kExitOk;
}

int print_table(const Options& options, Language language, std::string& out, std::string& err) {
    const PinMapCheck check = validate_pin_map(pin_texts(options));
    if (std::holds_alternative<PinMapFault>(check)) return refuse_pin_map(options, language, err);
    return encoded(table_text(options, std::get<PinMap>(check)), options.encoding, language, out,
                   err);
}

// The header of --header, in the table's encoding.
int print_header(const Options& options, Language language, std::string& header, std::string& err) {
    // No --header is a success with an empty header, so run can call this for every table.
    if (options.display.header.empty()) return kExitOk;
    return encoded(header_text(options), options.encoding, language, header, err);
}

int print_codes(const Options& options, Language language, std::string& out, std::string& err) {
    const PinMapCheck check = validate_pin_map(pin_texts(options));
    if (std::holds_alternative<PinMapFault>(check)) return refuse_pin_map(options, language, err);
    SegmentCodes codes;
    map_segments(std::get<PinMap>(check), options.segments, codes);
    const CodeTexts shown = code_texts(codes);
    // These lines skip encoded, so --encoding has no effect on them.
    out = "cathode bits: " + shown.cathode_bits + "\n" + "cathode code: " + shown.cathode_code +
          "\n" + "anode bits: " + shown.anode_bits + "\n" + "anode code: " + shown.anode_code +
          "\n";
    return kExitOk;
}

}  // namespace

std::string usage_error_text(const UsageError& error, Language language) {
    return "kavelo-gen: " + error.reason + "\n" + error_line(language, Message::kSeeHelp);
}

RunResult run(std::span<const std::string> args, Language language) {
    RunResult result;
    const ParseResult parsed = parse_args(args, language);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        result.status = kExitUsage;
        result.err = usage_error_text(*error, language);
        return result;
    }
    const auto& options = std::get<Options>(parsed);
    switch (options.action) {
        // Help, version and the board list return before the end of the function, so output_file
        // keeps "-" and they go to standard output even when --output was given.
        case Action::kHelp:
            result.out = help_text(language);
            result.out_is_message = true;
            return result;
        case Action::kVersion:
            result.out = "kavelo-gen " KAVELO_VERSION "\n";
            return result;
        case Action::kBoardList:
            result.out = board_list(language);
            result.out_is_message = true;
            return result;
        case Action::kTable:
            result.status = print_table(options, language, result.out, result.err);
            // The header is built only after the table succeeded; otherwise its status would
            // replace the table's failure.
            if (result.status == kExitOk) {
                result.status = print_header(options, language, result.header, result.err);
            }
            if (result.status == kExitOk && options.display.scan.enabled &&
                options.display.scan.flickers) {
                // A warning leaves the status at kExitOk, so a caller must not take a non-empty
                // err for a failure.
                result.err +=
                    error_line(language, Message::kWarning, {flicker_warning(options, language)});
            }
            break;
        case Action::kCharacter:
        case Action::kSegments:
            result.status = print_codes(options, language, result.out, result.err);
            break;
    }
    // A failed run leaves the file alone.
    if (result.status == kExitOk) {
        // Set on success alone: after a failure output_file is still "-" and header_file is empty,
        // so no file name reaches the caller.
        result.output_file = options.output;
        result.header_file = options.display.header;
    } else {
        result.header.clear();
    }
    return result;
}

}  // namespace kavelo::cli
