#pragma once

#include <cstdint>
#include <string_view>

namespace kavelo {

// Reads a control's tag as a decimal number: leading white space, an optional
// sign, then digits up to the first non-digit. A tag that does not start with
// a number (the empty tag included) reads as 0. Values beyond the 64-bit range
// saturate, so a huge tag never wraps round to a small one.
std::int64_t read_tag(std::string_view tag);

}  // namespace kavelo
