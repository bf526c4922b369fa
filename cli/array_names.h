// The names of the two arrays: which names each output can take.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "args.h"
#include "messages.h"

namespace kavelo::cli {

// Why `name` cannot name an array in the output of `format` and `dialect`
// (not an identifier there, or a word the compiler or assembler keeps for
// itself), or nullopt when it can.
std::optional<Message> array_name_problem(std::string_view name, Format format, Dialect dialect);

// Whether the output reads two names as one symbol: A51 ignores case.
bool same_symbol(std::string_view a, std::string_view b, Format format, Dialect dialect);

}  // namespace kavelo::cli
