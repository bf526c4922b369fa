/*
 * Converts text between GBK and Unicode one character at a time. Decoding goes through decode_gbk,
 * which the whole-text functions repeat by way of decode_all; encoding goes through append_gbk,
 * which looks characters up in a reverse table built from the decoding table. The strict and lossy
 * encoders differ in what they do when append_gbk returns false: one gives up, the other writes
 * "?".
 */
#include "gbk_codec.h"

#include <cstdint>
#include <vector>

#include "gbk_table.h"
#include "utf8_codec.h"

namespace kavelo::encoding {
namespace {

using detail::gbk_to_unicode;
using detail::kFirstLead;
using detail::kLastLead;
using detail::kTrailCount;

constexpr unsigned char kEuroByte = 0x80;
constexpr char32_t kEuro = 0x20AC;

bool is_lead(unsigned char b) { return b >= kFirstLead && b <= kLastLead; }

// The index of a trail byte among 0x40 .. 0x7E, 0x80 .. 0xFE, or -1.
int trail_index(unsigned char b) {
    if (b >= 0x40 && b <= 0x7E) return b - 0x40;
    // One less than the distance from 0x40, because 0x7F is skipped: 0x7E gives 62 and 0x80 gives
    // 63.
    if (b >= 0x80 && b <= 0xFE) return b - 0x41;
    return -1;
}

// Every BMP character's double-byte code (lead << 8 | trail), 0 for none:
// the decoding table turned round once, on first use.
const std::vector<std::uint16_t>& unicode_to_gbk() {
    static const std::vector<std::uint16_t> table = [] {
        std::vector<std::uint16_t> t(0x10000, 0);
        const detail::GbkTable& codes = gbk_to_unicode();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const char16_t c = codes[i];
            if (c == 0) continue;
            // Undoes the index sum of decode_gbk. With 190 trails a lead, index 63 gives lead 0x81
            // and trail 0x7F, moved up to 0x80; index 190 gives 0x82 0x40.
            const std::size_t lead = kFirstLead + i / kTrailCount;
            std::size_t trail = 0x40 + i % kTrailCount;
            if (trail >= 0x7F) ++trail;
            // A lead is at least 0x81, so no real code is 0 and 0 can mean none. If two codes
            // share a character, the later one wins.
            t[c] = static_cast<std::uint16_t>(lead << 8U | trail);
        }
        return t;
    }();
    return table;
}

template <typename Append>
void decode_all(std::string_view gbk, Append append) {
    // Each step takes at least one byte, so the loop ends, and decode_gbk is not called on empty
    // text, where at(0) would throw.
    while (!gbk.empty()) {
        const GbkStep step = decode_gbk(gbk);
        append(step.character);
        gbk.remove_prefix(step.length);
    }
}

}  // namespace

GbkStep decode_gbk(std::string_view gbk) {
    const auto b = static_cast<unsigned char>(gbk.at(0));
    if (b < 0x80) return {b, 1};
    if (b == kEuroByte) return {kEuro, 1};
    if (!is_lead(b) || gbk.size() < 2) return {kReplacementCharacter, 1};
    const auto next = static_cast<unsigned char>(gbk[1]);
    const int trail = trail_index(next);
    if (trail >= 0) {
        // For 0xB0 0xA1 the index is 47 * 190 + 96 = 9026.
        const char16_t c =
            gbk_to_unicode().at((b - kFirstLead) * kTrailCount + static_cast<std::size_t>(trail));
        if (c != 0) return {c, 2};
    }
    // Only the lead is consumed, so 0x81 0x30 gives U+FFFD and then "0".
    return {kReplacementCharacter, 1};
}

bool append_gbk(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return true;
    }
    if (c == kEuro) {
        out += static_cast<char>(kEuroByte);
        return true;
    }
    // The reverse table has 0x10000 entries; a larger character would index past its end.
    if (c > 0xFFFF) return false;
    const std::uint16_t code = unicode_to_gbk()[c];
    if (code == 0) return false;
    out += static_cast<char>(code >> 8U);
    out += static_cast<char>(code & 0xFFU);
    return true;
}

std::string gbk_to_utf8(std::string_view gbk) {
    std::string out;
    // Two GBK bytes become at most three in UTF-8. A lone 0x80 or a faulty byte also becomes
    // three, so the string may still grow.
    out.reserve(gbk.size() * 3 / 2);
    decode_all(gbk, [&](char32_t c) { append_utf8(c, out); });
    return out;
}

std::u16string gbk_to_utf16(std::string_view gbk) {
    std::u16string out;
    out.reserve(gbk.size());
    decode_all(gbk, [&](char32_t c) { append_utf16(c, out); });
    return out;
}

std::optional<std::string> utf8_to_gbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Step step = decode_utf8(utf8);
        // Whatever was converted before the fault is dropped with out.
        if (!step.character || !append_gbk(*step.character, out)) return std::nullopt;
        utf8.remove_prefix(step.length);
    }
    return out;
}

std::string utf16_to_gbk(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        // A surrogate pair is one character (none of which GBK has); a lone
        // surrogate is one character too.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Steps over the low surrogate, so the pair yields one "?" and not two.
            ++i;
            out += '?';
        } else if (!append_gbk(c, out)) {
            out += '?';
        }
    }
    return out;
}

}  // namespace kavelo::encoding
