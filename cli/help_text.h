// kavelo-gen --help, in the user's language. The texts are the files in
// cli/help/, built into the program.
#pragma once

#include <string>

#include "language.h"

namespace kavelo::cli {

// The help text, ending in a newline, UTF-8.
const std::string& help_text(Language language);

}  // namespace kavelo::cli
