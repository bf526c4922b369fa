#include "code_table.h"

#include <cstddef>
#include <string_view>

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

void append_code(Text& list, Text& port_bits, bool last) {
    list += "0x";
    list += zero_filled(convert_radix(port_bits, 2, 16), 2);
    if (!last) list += ',';
}

}  // namespace

void generate_code_table(WindowOps& window, SegmentCodes& codes) {
    if (!check_pin_map(window)) return;

    Text cathode_list;
    Text anode_list;
    cathode_list.reserve(kListBytes);
    anode_list.reserve(kListBytes);
    // compute_codes(s, 0) for each entry, with the pin boxes read once: nothing
    // can change them while the run lasts.
    const PinMap pins = read_pin_map(window);
    for (std::size_t k = 0; k < standard_codes.size(); ++k) {
        const bool last = k + 1 == standard_codes.size();
        map_segments(pins, segment_string_of(standard_codes[k]), codes);
        append_code(cathode_list, codes.cathode_bits, last);
        append_code(anode_list, codes.anode_bits, last);
    }

    Text cathode_text;
    cathode_text.reserve(gbk::kCathodeHeader.size() + kCathodeArrayHead.size() + kListBytes +
                         kArrayTail.size());
    cathode_text.append(gbk::kCathodeHeader)
        .append(kCathodeArrayHead)
        .append(cathode_list)
        .append(kArrayTail);
    window.set_text(Text(gbk::kOutputBox), cathode_text);

    Text anode_text;
    anode_text.reserve(kGap.size() + gbk::kAnodeHeader.size() + kAnodeArrayHead.size() +
                       kListBytes + kArrayTail.size());
    anode_text.append(kGap)
        .append(gbk::kAnodeHeader)
        .append(kAnodeArrayHead)
        .append(anode_list)
        .append(kArrayTail);
    window.append_text(Text(gbk::kOutputBox), anode_text);
}

}  // namespace kavelo
