#include "code_table.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "gbk_texts.h"
#include "radix.h"
#include "zero_fill.h"

namespace kavelo {
namespace {

constexpr std::string_view kCathodeArrayHead = "unsigned char code duan_yin[16]={";
constexpr std::string_view kAnodeArrayHead = "unsigned char code duan_yang[16]={";
// Each array ends as a complete declaration, so the text compiles as pasted.
constexpr std::string_view kArrayTail = "};";
constexpr std::string_view kGap = "\r\n\r\n\r\n";
// 16 entries "0xHH" and 15 commas.
constexpr std::size_t kListBytes = 16 * 4 + 15;

// The segment strings of the standard codes ("0x3F" gives 00111111). They
// depend on nothing else, so they are worked out once.
const std::array<Text, 16>& standard_segments() {
    static const std::array<Text, 16> segments = [] {
        std::array<Text, 16> s;
        for (std::size_t k = 0; k < s.size(); ++k) s[k] = segment_string_of(standard_codes[k]);
        return s;
    }();
    return segments;
}

void append_code(Text& list, Text& port_bits, bool last) {
    list += "0x";
    list += zero_filled(convert_radix(port_bits, 2, 16), 2);
    if (!last) list += ',';
}

}  // namespace

CodeTable code_table(const PinMap& pins, SegmentCodes& codes) {
    Text cathode_text;
    cathode_text.reserve(gbk::kCathodeHeader.size() + kCathodeArrayHead.size() + kListBytes +
                         kArrayTail.size());
    cathode_text.append(gbk::kCathodeHeader).append(kCathodeArrayHead);
    Text anode_text;
    anode_text.reserve(kGap.size() + gbk::kAnodeHeader.size() + kAnodeArrayHead.size() +
                       kListBytes + kArrayTail.size());
    anode_text.append(kGap).append(gbk::kAnodeHeader).append(kAnodeArrayHead);

    // Each entry mapped as compute_codes(s, 0) maps it.
    const auto& segments = standard_segments();
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const bool last = k + 1 == segments.size();
        map_segments(pins, segments[k], codes);
        append_code(cathode_text, codes.cathode_bits, last);
        append_code(anode_text, codes.anode_bits, last);
    }
    cathode_text += kArrayTail;
    anode_text += kArrayTail;
    return {std::move(cathode_text), std::move(anode_text)};
}

}  // namespace kavelo
