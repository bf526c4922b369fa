#include "gbk_table.h"

#include <cstdint>

namespace kavelo::encoding::detail {
namespace {

// Reads code_page_936.py's packed form: per code a base-128 number, 0 for
// none, else one more than the zigzag-coded step from the last code.
GbkToUnicode unpacked(std::span<const unsigned char> packed) {
    GbkToUnicode table{};
    std::size_t at = 0;
    std::int32_t last = 0;
    for (char16_t& code : table) {
        std::uint32_t value = 0;
        for (unsigned shift = 0; at < packed.size() && shift < 32; shift += 7) {
            const unsigned char byte = packed[at++];
            value |= static_cast<std::uint32_t>(byte & 0x7FU) << shift;
            if ((byte & 0x80U) == 0) break;
        }
        if (value == 0) continue;
        const std::uint32_t zigzag = value - 1;
        const auto magnitude = static_cast<std::int32_t>(zigzag >> 1U);
        last += (zigzag & 1U) != 0 ? -magnitude - 1 : magnitude;
        code = static_cast<char16_t>(last);
    }
    return table;
}

}  // namespace

const GbkToUnicode& gbk_to_unicode() {
    static const GbkToUnicode table = unpacked(kPackedGbkToUnicode);
    return table;
}

}  // namespace kavelo::encoding::detail
