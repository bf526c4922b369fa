// kavelo-gen's argument parser and the whole program behind it, run into
// memory. Input: the arguments after the program name, separated by NUL bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app.h"
#include "args.h"
#include "check.h"
#include "expected_tables.h"
#include "help_text.h"
#include "presets.h"
#include "utf8_codec.h"

namespace {

namespace board = kavelo::board;
namespace cli = kavelo::cli;
namespace fuzz = kavelo::fuzz;
using kavelo::cli::ScanOptions;

// Cuts at each NUL and keeps empty pieces: "a", NUL, NUL, "b" gives "a", "" and "b", and a
// trailing NUL gives a last empty argument. Empty input gives no arguments at all, not one empty
// argument.
std::vector<std::string> split_arguments(std::string_view input) {
    std::vector<std::string> args;
    if (input.empty()) return args;
    for (;;) {
        const std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        // With no NUL left, the substr above has already taken the rest. Returning here also keeps
        // npos + 1 from wrapping to 0, which would remove nothing and loop forever.
        if (end == std::string_view::npos) return args;
        input.remove_prefix(end + 1);
    }
}

// The first newline has to be the last byte, so the text is exactly one line. A lone newline
// passes; an empty text does not.
bool ends_with_newline_only(std::string_view text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

// A command line that parse_args refuses must leave no table, no header and no output file name
// other than "-", just the error text on the error stream.
void check_usage_error(const cli::UsageError& error, const cli::RunResult& result) {
    const auto& [status, out, err, output_file, out_is_message] =
        std::tie(result.status, result.out, result.err, result.output_file, result.out_is_message);
    FUZZ_CHECK(status == cli::kExitUsage);
    FUZZ_CHECK(out.empty());
    FUZZ_CHECK(output_file == "-");
    FUZZ_CHECK(result.header.empty() && result.header_file.empty());
    FUZZ_CHECK(!error.reason.empty());
    FUZZ_CHECK(error.reason.find('\n') == std::string::npos);
    FUZZ_CHECK(!out_is_message);
    // The text is rebuilt from the error of the separate parse_args call, so run() must have met
    // the same error and must use English when no language is passed.
    FUZZ_CHECK(err == cli::usage_error_text(error, cli::Language::kEnglish));
    // The reason and one line pointing to --help, never the whole help.
    FUZZ_CHECK(std::count(err.begin(), err.end(), '\n') == 2);
}

// The declaration up to the array name, trailing space included, since callers append the name
// directly. Keil leaves the switch and takes the return at the end, which gives the function a
// value on every path.
std::string array_type(cli::Dialect dialect) {
    switch (dialect) {
        case cli::Dialect::kKeil:
            break;
        case cli::Dialect::kSdcc:
            return "unsigned char __code ";
        case cli::Dialect::kC:
            return "const unsigned char ";
    }
    return std::string(fuzz::kKeilArrayType);
}

// "0x3F,0x06,..." of the entries under `wiring`, or their complements.
std::string entry_list(const cli::Options& options, const fuzz::Wiring& wiring, bool anode) {
    std::string list;
    for (const auto& entry : options.entries) {
        const unsigned cathode = fuzz::cathode_code(wiring, entry.code);
        if (!list.empty()) list += ',';
        // The complement is taken over the whole unsigned, so the mask brings it back to one byte:
        // 0x3F becomes 0xC0.
        list += fuzz::code_text(anode ? ~cathode & 0xFFU : cathode);
    }
    return list;
}

// The 16 standard characters in their order, with their own glyphs.
bool standard_table(const cli::Options& options) {
    std::string characters;
    for (std::size_t k = 0; k < options.entries.size(); ++k) {
        // The bound is tested first, so a list longer than the standard one never reads past its
        // end. A shorter list gets through the loop and fails the comparison of characters below.
        if (k >= fuzz::kStandardCodes.size() ||
            options.entries[k].code != fuzz::kStandardCodes[k]) {
            return false;
        }
        characters += options.entries[k].character;
    }
    const cli::DisplayOptions& display = options.display;
    // code_table knows just the default array names and always writes both arrays, so a changed
    // name, a single array, digit codes, a header or a scan module rules out the whole-text
    // comparison.
    return characters == "0123456789AbcdEF" && options.cathode_name == "duan_yin" &&
           options.anode_name == "duan_yang" && display.only == cli::Arrays::kBoth &&
           display.digits.count == 0 && display.header.empty() && !display.scan.enabled;
}

// The digit-select codes worked out from the board: one port bit per digit
// at the on level, or the digit's index on the decoder's inputs; the latch
// and shift wirings, bit `line` at the on level.
std::vector<unsigned> digit_codes(const cli::DisplayOptions& display) {
    const board::Board& b = display.board;
    std::vector<unsigned> codes;
    for (unsigned d = 0; d < display.digits.count; ++d) {
        unsigned line = d < b.digit_order.size() ? b.digit_order[d] : d;
        if (b.flip != b.mirror) {
            const unsigned from_right = display.digits.count - 1 - d;
            line = from_right < b.digit_order.size() ? b.digit_order[from_right] : from_right;
        }
        unsigned code = 0;
        switch (b.wiring) {
            case board::WiringKind::kDecoder:
            case board::WiringKind::kDecoderEnable:
                FUZZ_CHECK(b.digit_bits.size() == 3);
                for (unsigned bit = 0; bit < 3; ++bit) {
                    if ((line & (1U << bit)) != 0) code |= 1U << b.digit_bits[bit];
                }
                break;
            case board::WiringKind::kDirect:
                FUZZ_CHECK(b.digit_bits.size() == display.digits.count &&
                           line < b.digit_bits.size());
                code = b.digit_on_high ? 1U << b.digit_bits[line]
                                       : 0xFFU & ~(1U << b.digit_bits[line]);
                break;
            default:
                code = b.digit_on_high ? 1U << line : 0xFFU & ~(1U << line);
                break;
        }
        codes.push_back(code);
    }
    return codes;
}

std::string digit_list(const cli::DisplayOptions& display) {
    std::string list;
    for (const unsigned code : digit_codes(display)) {
        if (!list.empty()) list += ',';
        list += fuzz::code_text(code);
    }
    return list;
}

bool has_cathode(const cli::DisplayOptions& display) {
    return display.scan.enabled ? display.board.common == board::Common::kCathode
                                : display.only != cli::Arrays::kAnode;
}
bool has_anode(const cli::DisplayOptions& display) {
    return display.scan.enabled ? display.board.common == board::Common::kAnode
                                : display.only != cli::Arrays::kCathode;
}

// C arrays, in the chosen encoding and dialect, followed by CR LF.
void check_c_table(const cli::Options& options, const fuzz::Wiring& wiring,
                   const std::string& out) {
    const std::string type = array_type(options.dialect);
    if (options.encoding == cli::Encoding::kGbk && standard_table(options)) {
        const auto comments = options.dialect == cli::Dialect::kSdcc ? fuzz::CommentStyle::block
                                                                     : fuzz::CommentStyle::line;
        FUZZ_CHECK(out == fuzz::code_table(wiring, type, comments) + "\r\n");
        return;
    }
    // Only the comment lines hold other than ASCII; the arrays are the same
    // bytes in either encoding.
    const cli::DisplayOptions& display = options.display;
    const std::string size = "[" + std::to_string(options.entries.size()) + "]={";
    const auto holds = [&](const std::string& line) {
        return out.find("\r\n" + line + "\r\n") != std::string::npos;
    };
    FUZZ_CHECK(holds(type + options.cathode_name + size + entry_list(options, wiring, false) +
                     "};") == has_cathode(display));
    FUZZ_CHECK(holds(type + options.anode_name + size + entry_list(options, wiring, true) + "};") ==
               has_anode(display));
    if (display.digits.count != 0) {
        FUZZ_CHECK(holds(type + display.digits.name + "[" + std::to_string(display.digits.count) +
                         "]={" + digit_list(display) + "};"));
    }
    // The definitions include their header before the first array; a scan
    // module includes the chip's register header first.
    if (!display.header.empty()) {
        const auto include = out.find("#include \"");
        FUZZ_CHECK(include != std::string::npos && include < out.find(type));
    }
    // At a line's start: the header's name in the include line may hold the
    // same words.
    FUZZ_CHECK((out.find("\r\nvoid display_tick(void) ") != std::string::npos) ==
               display.scan.enabled);
    // Only the self-test and the demo are whole programs; the demo shows its
    // text with display_text when there is a table for text, else a number.
    const ScanOptions& scan = display.scan;
    FUZZ_CHECK(holds("void main(void)") == (scan.self_test || scan.demo.has_value()));
    if (scan.demo) {
        const std::string_view shows =
            display.ascii ? "\r\n    display_text(\"" : "\r\n    display_number(";
        FUZZ_CHECK(out.find(shows) != std::string::npos);
    }
}

// Assembler tables: the byte lines hold the cathode codes and then the anode
// codes, 16 at most to a line, short enough for sdas8051.
void check_asm_table(const cli::Options& options, const fuzz::Wiring& wiring,
                     const std::string& out) {
    const bool a51 = options.dialect == cli::Dialect::kKeil;
    const std::string directive = a51 ? "        DB      " : "        .db     ";
    std::string bytes;
    for (std::size_t start = 0; start < out.size();) {
        const std::size_t end = out.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos);
        const std::string_view line(out.data() + start, end - start);
        start = end + 2;
        if (!line.starts_with(directive)) continue;
        FUZZ_CHECK(line.size() <= 128);
        std::string_view entries = line.substr(directive.size());
        for (;;) {
            const std::size_t comma = entries.find(',');
            const std::string_view entry = entries.substr(0, comma);
            if (!bytes.empty()) bytes += ',';
            // A51 writes 0x3F as 03FH.
            if (a51) {
                FUZZ_CHECK(entry.size() == 4 && entry.front() == '0' && entry.back() == 'H');
                bytes += "0x" + std::string(entry.substr(1, 2));
            } else {
                bytes += entry;
            }
            if (comma == std::string_view::npos) break;
            entries.remove_prefix(comma + 1);
        }
    }
    const cli::DisplayOptions& display = options.display;
    std::string expected;
    for (const std::string& list :
         {has_cathode(display) ? entry_list(options, wiring, false) : std::string(),
          has_anode(display) ? entry_list(options, wiring, true) : std::string(),
          digit_list(display)}) {
        if (list.empty()) continue;
        expected += (expected.empty() ? "" : ",") + list;
    }
    if (!display.scan.enabled) {
        FUZZ_CHECK(bytes == expected);
        return;
    }
    // A module's own tables (its figures, its text table) follow the arrays.
    FUZZ_CHECK(bytes.starts_with(expected));
    FUZZ_CHECK(bytes.size() > expected.size() && bytes[expected.size()] == ',');
}

void check_table(const cli::Options& options, const fuzz::Wiring& wiring, const std::string& out) {
    FUZZ_CHECK(out.ends_with("\r\n"));
    FUZZ_CHECK(!options.entries.empty());
    if (options.encoding == cli::Encoding::kUtf8)
        FUZZ_CHECK(kavelo::encoding::split_utf8(out).has_value());
    if (options.format == cli::Format::kAsm) {
        // Plain C has no assembler form, so this pair must have been refused before any table was
        // made.
        FUZZ_CHECK(options.dialect != cli::Dialect::kC);
        check_asm_table(options, wiring, out);
    } else {
        check_c_table(options, wiring, out);
    }
}

// Serves both the character and the segment action, since each leaves its eight segment characters
// in options.segments. The four lines end in LF alone, unlike the tables with their CR LF.
void check_codes(const cli::Options& options, const fuzz::Wiring& wiring, const std::string& out) {
    const unsigned segments = fuzz::segment_code_of(options.segments);
    const unsigned cathode = fuzz::cathode_code(wiring, segments);
    const unsigned anode = ~cathode & 0xFFU;
    FUZZ_CHECK(out == "cathode bits: " + fuzz::port_bits(cathode) + "\n" +
                          "cathode code: " + fuzz::code_text(cathode) + "\n" +
                          "anode bits: " + fuzz::port_bits(anode) + "\n" +
                          "anode code: " + fuzz::code_text(anode) + "\n");
}

// One line a preset: its name, then its English description.
void check_board_list(const std::string& out) {
    std::size_t start = 0;
    for (const board::Preset& preset : board::presets()) {
        const std::size_t end = out.find('\n', start);
        FUZZ_CHECK(end != std::string::npos);
        const std::string_view line(out.data() + start, end - start);
        FUZZ_CHECK(line.starts_with("  " + std::string(preset.name) + " "));
        FUZZ_CHECK(line.ends_with(preset.english));
        start = end + 1;
    }
    FUZZ_CHECK(start == out.size());
}

void check_run(const cli::Options& options, const cli::RunResult& result) {
    const auto& [status, out, err, output_file, out_is_message] =
        std::tie(result.status, result.out, result.err, result.output_file, result.out_is_message);
    switch (options.action) {
        case cli::Action::kHelp:
            FUZZ_CHECK(status == cli::kExitOk && err.empty() && out_is_message);
            FUZZ_CHECK(out == cli::help_text(cli::Language::kEnglish));
            FUZZ_CHECK(output_file == "-");
            return;
        case cli::Action::kVersion:
            FUZZ_CHECK(status == cli::kExitOk && out.starts_with("kavelo-gen ") && err.empty());
            FUZZ_CHECK(ends_with_newline_only(out));
            FUZZ_CHECK(output_file == "-");
            return;
        case cli::Action::kBoardList:
            FUZZ_CHECK(status == cli::kExitOk && err.empty() && out_is_message);
            FUZZ_CHECK(output_file == "-");
            check_board_list(out);
            return;
        case cli::Action::kTable:
        case cli::Action::kCharacter:
        case cli::Action::kSegments:
            break;
    }
    const auto wiring = fuzz::wiring_of(options.pins);
    if (!wiring) {
        // One line that names --pins.
        FUZZ_CHECK(status == cli::kExitInvalidPinMap);
        FUZZ_CHECK(out.empty() && !out_is_message);
        FUZZ_CHECK(ends_with_newline_only(err));
        FUZZ_CHECK(err.starts_with("kavelo-gen: --pins"));
        FUZZ_CHECK(output_file == "-");  // a failed run leaves --output's file alone
        return;
    }
    FUZZ_CHECK(status == cli::kExitOk);
    // A module redrawn under 60 times a second is written with a warning.
    FUZZ_CHECK(err.empty() == !(options.display.scan.enabled && options.display.scan.flickers));
    FUZZ_CHECK(!out_is_message);
    FUZZ_CHECK(output_file == options.output);
    FUZZ_CHECK(result.header_file == options.display.header);
    FUZZ_CHECK(result.header.empty() == options.display.header.empty());
    if (!result.header.empty()) {
        FUZZ_CHECK(result.header.starts_with("#ifndef ") && result.header.ends_with("#endif\r\n"));
    }
    if (options.action == cli::Action::kTable) {
        check_table(options, *wiring, out);
    } else {
        check_codes(options, *wiring, out);
    }
}

}  // namespace

// Parses and runs the same arguments separately: the parsed options say what was asked for, the
// run says what came of it, and the checks hold one against the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        split_arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const cli::ParseResult parsed = cli::parse_args(args);
    // run() only says where the output goes; it never writes a file itself.
    const cli::RunResult result = cli::run(args);
    // The user's language changes the words, never the outcome or the table.
    const cli::RunResult chinese = cli::run(args, cli::Language::kChinese);
    FUZZ_CHECK(chinese.status == result.status && chinese.output_file == result.output_file);
    FUZZ_CHECK(chinese.out_is_message == result.out_is_message);
    // Messages such as the help may be translated, so the output is compared only when it is a
    // table or codes. Error texts are compared just for being present or absent.
    FUZZ_CHECK(result.out_is_message || chinese.out == result.out);
    FUZZ_CHECK(chinese.err.empty() == result.err.empty());

    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        check_usage_error(*error, result);
        // Returning here is what lets std::get below count on Options; it would throw on a
        // UsageError.
        return 0;
    }
    const auto& options = std::get<cli::Options>(parsed);
    // Fewer than eight pins can get through the parser. wiring_of then gives nullopt, and
    // check_run expects kExitInvalidPinMap.
    FUZZ_CHECK(options.pins.size() <= 8);
    FUZZ_CHECK(!options.output.empty());
    for (const auto& entry : options.entries) FUZZ_CHECK(entry.code <= 0xFFU);
    // segment_code_of reads a missing or odd character as lit, so a malformed string would go
    // unnoticed later; its form is checked here.
    if (options.action == cli::Action::kCharacter || options.action == cli::Action::kSegments) {
        FUZZ_CHECK(options.segments.size() == 8 &&
                   options.segments.find_first_not_of("01") == std::string::npos);
    }
    check_run(options, result);
    return 0;
}
