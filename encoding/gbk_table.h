// Code page 936's double-byte codes, generated at build time from Python's
// gbk codec (code_page_936.py). Private to the encoding library.
#pragma once

#include <array>
#include <cstddef>

namespace kavelo::encoding::detail {

inline constexpr unsigned kFirstLead = 0x81;
inline constexpr unsigned kLastLead = 0xFE;
inline constexpr std::size_t kLeadCount = kLastLead - kFirstLead + 1;
// Trail bytes run 0x40 .. 0xFE without 0x7F.
inline constexpr std::size_t kTrailCount = 0xFE - 0x40;

using GbkTable = std::array<char16_t, kLeadCount * kTrailCount>;

// The character of lead byte L and trail byte T at
// (L - 0x81) * kTrailCount + trail index; 0 where the code defines none.
#ifdef __EMSCRIPTEN__
// The browser build reads it from the browser's own GBK decoder on first use
// (gbk_table_browser.cpp): carried in the .wasm, the table would weigh some
// 40 KB of the first visit.
const GbkTable& gbk_to_unicode();
#else
extern const GbkTable kGbkToUnicode;
inline const GbkTable& gbk_to_unicode() { return kGbkToUnicode; }
#endif

}  // namespace kavelo::encoding::detail
