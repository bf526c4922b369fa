#pragma once

#include <cstddef>
#include <string_view>

#include "text.h"

namespace kavelo {

// right(zeros + digits, width): the digits zero-filled on the left to `width`
// bytes (the last `width` bytes when longer), without building the longer text.
inline Text zero_filled(std::string_view digits, std::size_t width) {
    if (digits.size() >= width) return right(digits, static_cast<long>(width));
    Text filled(width - digits.size(), '0');
    filled += digits;
    return filled;
}

}  // namespace kavelo
