// GBK in the browser. The page decodes GBK with the browser's own decoder and
// encodes typed text in dom.js; the description's texts are converted with a
// table of exactly its characters, made at build time (gbk_table.py), so that
// no codec is carried or built at load.
#include <algorithm>
#include <cstdint>

#include "description_gbk_table.h"
#include "text_service.h"

namespace kavelo::platform {
namespace {

// The next code point of strict UTF-8 at `at`, advancing it; -1 when malformed.
std::int32_t next_code_point(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    int extra = 0;
    std::int32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    if (s.size() - at <= static_cast<std::size_t>(extra)) return -1;
    for (int i = 1; i <= extra; ++i) {
        const std::uint8_t b = byte(at + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    const std::int32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

bool utf8_to_gbk(std::string_view utf8, Text& out) {
    out.clear();
    for (std::size_t at = 0; at < utf8.size();) {
        const std::int32_t cp = next_code_point(utf8, at);
        if (cp < 0) return false;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const auto* found = std::lower_bound(
            kDescriptionGbk.begin(), kDescriptionGbk.end(), static_cast<std::uint32_t>(cp),
            [](const GbkPair& pair, std::uint32_t key) { return pair.code_point < key; });
        if (found == kDescriptionGbk.end() || found->code_point != static_cast<std::uint32_t>(cp))
            return false;
        if (found->gbk > 0xFF) out += static_cast<char>(found->gbk >> 8);
        out += static_cast<char>(found->gbk & 0xFF);
    }
    return true;
}

}  // namespace kavelo::platform
