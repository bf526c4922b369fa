// The committed segment bitmaps as built into the program (generated source).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kavelo::detail {

struct EmbeddedFile {
    std::string_view name;  // file name without ".bmp"
    std::span<const std::uint8_t> bytes;
};

// dot_off, dot_on, hbar_off, hbar_on, vbar_off, vbar_on.
extern const std::array<EmbeddedFile, 6> segment_image_files;

}  // namespace kavelo::detail
