/*
 * Builds expected codes and table text with plain bit arithmetic. Pin texts become a Wiring,
 * code_list turns that into comma-separated codes, and code_table sets two such lists into array
 * definitions. No state is kept between calls.
 */
#include "expected_tables.h"

#include <cstddef>

#include "gbk_texts.h"

namespace kavelo::fuzz {

std::optional<Wiring> wiring_of(std::span<const std::string> pins) {
    if (pins.size() != 8) return std::nullopt;
    Wiring wiring{};
    unsigned used = 0;  // one bit per port bit already named
    for (std::size_t pin = 0; pin < pins.size(); ++pin) {
        if (pins[pin].size() != 1 || pins[pin][0] < '0' || pins[pin][0] > '7') return std::nullopt;
        wiring[pin] = static_cast<unsigned>(pins[pin][0] - '0');
        // Eight distinct values in 0 .. 7 make the wiring a permutation; a repeated pin text fails
        // here.
        if ((used & (1U << wiring[pin])) != 0) return std::nullopt;
        used |= 1U << wiring[pin];
    }
    return wiring;
}

unsigned segment_code_of(std::string_view segments) {
    unsigned code = 0;
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const std::size_t position = 7 - pin;  // a is the last character
        // The size test must come first, or a short string would be read past its end: "0" gives
        // 0x7F, with only pin 7 unlit.
        if (position >= segments.size() || segments[position] != '0') code |= 1U << pin;
    }
    return code;
}

std::string code_list(const Wiring& wiring, bool anode) {
    std::string list;
    for (const unsigned standard : kStandardCodes) {
        if (!list.empty()) list += ',';
        list += code_text(anode ? reference::anode_code(wiring, standard)
                                : cathode_code(wiring, standard));
    }
    return list;
}

std::string code_table(const Wiring& wiring, std::string_view array_type, CommentStyle comments) {
    // A block comment keeps the line's columns: "/*" for "//", and "*/"
    // before the CR LF.
    const auto comment = [comments](std::string_view line) {
        if (comments == CommentStyle::line) return std::string(line);
        // Dropping four bytes assumes a two-byte marker in front and CR LF behind.
        return "/*" + std::string(line.substr(2, line.size() - 4)) + "*/\r\n";
    };
    const std::string type(array_type);
    // The text ends without a line break; check_c_table appends CR LF before comparing.
    return comment(gbk::kCathodeHeader) + type + "duan_yin[16]={" + code_list(wiring, false) +
           "};\r\n\r\n\r\n" + comment(gbk::kAnodeHeader) + type + "duan_yang[16]={" +
           code_list(wiring, true) + "};";
}

}  // namespace kavelo::fuzz
