#pragma once

#include <span>
#include <string>

namespace kavelo::cli {

// Exit statuses of kavelo-gen.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalidPinMap = 1;
inline constexpr int kExitUsage = 2;

// Runs kavelo-gen on its arguments (after the program name, UTF-8) and returns
// the exit status; what goes to standard output and standard error is
// returned in `out` and `err` as bytes ready to write.
int run(std::span<const std::string> args, std::string& out, std::string& err);

}  // namespace kavelo::cli
