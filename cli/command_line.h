// What main needs from the platform: the arguments as UTF-8, standard output
// that passes bytes through unchanged, the user's language and the
// terminal's encoding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language.h"

namespace kavelo::cli {

// The arguments after the program name, as UTF-8 texts.
std::vector<std::string> utf8_arguments(int argc, char** argv);

// Stops the C library from turning "\n" into CR LF on standard output, so the
// table's own CR LF line ends reach the file unchanged.
void use_binary_stdout();

// The language of the user: the locale's (LC_ALL, LC_MESSAGES, LANG) on POSIX
// systems, the user's UI language on Windows.
Language user_language();

// A message (UTF-8) in the terminal's encoding: UTF-8 on POSIX systems, the
// console's output code page on Windows.
std::string terminal_text(std::string_view utf8);

}  // namespace kavelo::cli
