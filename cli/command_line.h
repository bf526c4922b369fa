// What main needs from the platform: the arguments as UTF-8 and standard
// output that passes bytes through unchanged.
#pragma once

#include <string>
#include <vector>

namespace kavelo::cli {

// The arguments after the program name, as UTF-8 texts.
std::vector<std::string> utf8_arguments(int argc, char** argv);

// Stops the C library from turning "\n" into CR LF on standard output, so the
// table's own CR LF line ends reach the file unchanged.
void use_binary_stdout();

}  // namespace kavelo::cli
