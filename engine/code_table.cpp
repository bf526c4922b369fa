#include "code_table.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "c_array.h"
#include "gbk_texts.h"
#include "radix.h"
#include "zero_fill.h"

namespace kavelo {
namespace {

constexpr std::string_view kGap = "\r\n\r\n\r\n";
// The characters of the standard codes, above their entries.
constexpr std::array<std::string_view, 16> kLabels = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                      "8", "9", "A", "b", "c", "d", "E", "F"};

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

CArray standard_array(std::string_view title, std::string_view name) {
    CArray array;
    array.title = Text(title);
    array.title_columns = gbk::kTitleColumns;
    array.name = Text(name);
    for (const std::string_view label : kLabels) array.labels.emplace_back(label);
    return array;
}

}  // namespace

CodeTable code_table(const PinMap& pins, SegmentCodes& codes) {
    CArray cathode = standard_array(gbk::kCathodeTitle, "duan_yin");
    CArray anode = standard_array(gbk::kAnodeTitle, "duan_yang");
    // Each entry mapped as compute_codes(s, 0) maps it.
    for (const Text& segments : standard_segments()) {
        map_segments(pins, segments, codes);
        cathode.hex_pairs.push_back(zero_filled(convert_radix(codes.cathode_bits, 2, 16), 2));
        anode.hex_pairs.push_back(zero_filled(convert_radix(codes.anode_bits, 2, 16), 2));
    }
    // The window writes Keil C51, each array a complete declaration, so the
    // text compiles as pasted.
    const DialectChoices& keil = kKeilChoices;
    return {c_array_text(cathode, keil.code_type, keil.comments),
            Text(kGap) + c_array_text(anode, keil.code_type, keil.comments)};
}

}  // namespace kavelo
