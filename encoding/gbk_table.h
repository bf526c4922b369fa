// Code page 936's double-byte codes, generated at build time from Python's
// gbk codec (code_page_936.py) in a packed form and unpacked once, on first
// use: the plain table would weigh three times as much in the browser's
// download. Private to the encoding library.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace kavelo::encoding::detail {

inline constexpr unsigned kFirstLead = 0x81;
inline constexpr unsigned kLastLead = 0xFE;
inline constexpr std::size_t kLeadCount = kLastLead - kFirstLead + 1;
// Trail bytes run 0x40 .. 0xFE without 0x7F.
inline constexpr std::size_t kTrailCount = 0xFE - 0x40;

using GbkToUnicode = std::array<char16_t, kLeadCount * kTrailCount>;

// The packed table as code_page_936.py writes it (see packed() there).
extern const std::span<const unsigned char> kPackedGbkToUnicode;

// The character of lead byte L and trail byte T at
// (L - 0x81) * kTrailCount + trail index; 0 where the code defines none.
const GbkToUnicode& gbk_to_unicode();

}  // namespace kavelo::encoding::detail
