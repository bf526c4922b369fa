// kavelo-gen's argument parser and the whole program behind it, run into
// memory. Input: the arguments after the program name, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app.h"
#include "args.h"
#include "check.h"
#include "reference_codes.h"
#include "utf8.h"

namespace {

namespace cli = kavelo::cli;
namespace fuzz = kavelo::fuzz;

std::vector<std::string> split_arguments(std::string_view input) {
    std::vector<std::string> args;
    if (input.empty()) return args;
    for (;;) {
        const std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) return args;
        input.remove_prefix(end + 1);
    }
}

bool ends_with_newline_only(std::string_view text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

void check_usage_error(const cli::UsageError& error, const cli::RunResult& result) {
    const auto& [status, out, err, output_file] = result;
    FUZZ_CHECK(status == cli::kExitUsage);
    FUZZ_CHECK(out.empty());
    FUZZ_CHECK(output_file == "-");
    FUZZ_CHECK(!error.reason.empty());
    FUZZ_CHECK(error.reason.find('\n') == std::string::npos);
    FUZZ_CHECK(err == "kavelo-gen: " + error.reason + "\n" + cli::usage());
}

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

// The code table, in the chosen encoding and dialect, followed by CR LF.
void check_table(const cli::Options& options, const fuzz::Wiring& wiring, const std::string& out) {
    const std::string type = array_type(options.dialect);
    FUZZ_CHECK(out.ends_with("\r\n"));
    if (options.encoding == cli::Encoding::kGbk) {
        FUZZ_CHECK(out == fuzz::code_table(wiring, type) + "\r\n");
        return;
    }
    FUZZ_CHECK(cli::split_utf8(out).has_value());
    // Only the header lines hold Chinese; the arrays are ASCII either way.
    FUZZ_CHECK(out.find("\r\n" + type + "duan_yin[16]={" + fuzz::code_list(wiring, false) +
                        "};\r\n") != std::string::npos);
    FUZZ_CHECK(out.ends_with("\r\n" + type + "duan_yang[16]={" + fuzz::code_list(wiring, true) +
                             "};\r\n"));
}

void check_codes(const cli::Options& options, const fuzz::Wiring& wiring, const std::string& out) {
    const unsigned segments =
        options.action == cli::Action::kCharacter
            ? fuzz::kStandardCodes.at(static_cast<std::size_t>(options.character))
            : fuzz::segment_code_of(options.segments);
    const unsigned cathode = fuzz::cathode_code(wiring, segments);
    const unsigned anode = ~cathode & 0xFFU;
    FUZZ_CHECK(out == "cathode bits: " + fuzz::port_bits(cathode) + "\n" +
                          "cathode code: " + fuzz::code_text(cathode) + "\n" +
                          "anode bits: " + fuzz::port_bits(anode) + "\n" +
                          "anode code: " + fuzz::code_text(anode) + "\n");
}

void check_run(const cli::Options& options, const cli::RunResult& result) {
    const auto& [status, out, err, output_file] = result;
    switch (options.action) {
        case cli::Action::kHelp:
            FUZZ_CHECK(status == cli::kExitOk && out == cli::usage() && err.empty());
            FUZZ_CHECK(output_file == "-");
            return;
        case cli::Action::kVersion:
            FUZZ_CHECK(status == cli::kExitOk && out.starts_with("kavelo-gen ") && err.empty());
            FUZZ_CHECK(ends_with_newline_only(out));
            FUZZ_CHECK(output_file == "-");
            return;
        case cli::Action::kTable:
        case cli::Action::kCharacter:
        case cli::Action::kSegments:
            break;
    }
    const auto wiring = fuzz::wiring_of(options.pins);
    if (!wiring) {
        // One message box, printed as one line.
        FUZZ_CHECK(status == cli::kExitInvalidPinMap);
        FUZZ_CHECK(out.empty());
        FUZZ_CHECK(ends_with_newline_only(err));
        FUZZ_CHECK(output_file == "-");  // a failed run leaves --output's file alone
        return;
    }
    FUZZ_CHECK(status == cli::kExitOk);
    FUZZ_CHECK(err.empty());
    FUZZ_CHECK(output_file == options.output);
    if (options.action == cli::Action::kTable) {
        check_table(options, *wiring, out);
    } else {
        check_codes(options, *wiring, out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        split_arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const cli::ParseResult parsed = cli::parse_args(args);
    // run() only says where the output goes; it never writes a file itself.
    const cli::RunResult result = cli::run(args);

    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        check_usage_error(*error, result);
        return 0;
    }
    const auto& options = std::get<cli::Options>(parsed);
    FUZZ_CHECK(options.pins.size() <= 8);
    FUZZ_CHECK(!options.output.empty());
    if (options.action == cli::Action::kCharacter) {
        FUZZ_CHECK(options.character >= 0 && options.character < 16);
    }
    if (options.action == cli::Action::kSegments) {
        FUZZ_CHECK(options.segments.size() == 8 &&
                   options.segments.find_first_not_of("01") == std::string::npos);
    }
    check_run(options, result);
    return 0;
}
