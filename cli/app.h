#pragma once

#include <span>
#include <string>

#include "args.h"
#include "language.h"

namespace kavelo::cli {

// Exit statuses of kavelo-gen.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalidPinMap = 1;
inline constexpr int kExitUsage = 2;
// The output could not be written, or an internal fault.
inline constexpr int kExitFailure = 3;

struct RunResult {
    int status = kExitOk;
    std::string out;  // bytes ready to write
    std::string err;  // UTF-8
    // Where `out` goes: "-" for standard output, or the file given by --output.
    std::string output_file = "-";
    // Whether `out` is a text for the user (the help), UTF-8 like `err`, to be
    // written in the terminal's encoding rather than byte for byte.
    bool out_is_message = false;
    // The header of --header and its file, or "" for none.
    std::string header;
    std::string header_file;
};

// Runs kavelo-gen on its arguments (after the program name, UTF-8), speaking
// `language`. It writes nothing itself, so tests and fuzzers can call it
// freely; main writes `out` to `output_file` and `err` to standard error.
RunResult run(std::span<const std::string> args, Language language = Language::kEnglish);

// What standard error gets for a usage error: its reason and a pointer to --help.
std::string usage_error_text(const UsageError& error, Language language);

}  // namespace kavelo::cli
