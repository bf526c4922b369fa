// Little-endian byte output for the file encoders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace kavelo::tools {

class ByteWriter {
  public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v & 0xFFU)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8U);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFFU);
        u16(v >> 16U);
    }
    void bytes(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Writes the whole file, creating missing parent folders; throws on failure.
void write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace kavelo::tools
