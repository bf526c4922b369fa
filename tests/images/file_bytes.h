// Test helpers: whole files and little-endian fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace kavelo::test {

// A file that cannot be opened gives an empty vector and no error, so callers notice it by size or
// content.
inline std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Nothing is bounds-checked: the caller must make sure that at + 1 is inside b.
inline std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (std::uint32_t{b[at + 1]} << 8U);
}

// Needs four bytes from at on. The low half comes first, so 28 00 00 00 reads as 40.
inline std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16U);
}

inline std::int32_t le32s(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(le32(b, at));
}

}  // namespace kavelo::test
