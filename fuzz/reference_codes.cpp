/*
 * Works out the expected segment codes from a pin wiring with plain bit operations and no shared
 * state. wiring_of turns eight pin texts into port bit numbers, cathode_code moves the bits of a
 * segment code to those positions, code_list does so for the 16 standard codes, and code_table
 * puts two such lists into array declarations.
 */
#include "reference_codes.h"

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
        // A repeated port bit is refused here, so a returned wiring is a permutation of 0 .. 7.
        if ((used & (1U << wiring[pin])) != 0) return std::nullopt;
        used |= 1U << wiring[pin];
    }
    return wiring;
}

unsigned cathode_code(const Wiring& wiring, unsigned segment_code) {
    unsigned code = 0;
    for (std::size_t pin = 0; pin < wiring.size(); ++pin) {
        // With pin i on port bit 7 - i, 0x06 (b and c) moves to bits 6 and 5, giving 0x60.
        if ((segment_code & (1U << pin)) != 0) code |= 1U << wiring[pin];
    }
    return code;
}

unsigned segment_code_of(std::string_view segments) {
    unsigned code = 0;
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const std::size_t position = 7 - pin;  // a is the last character
        // A string of seven characters leaves position 7 missing, so a counts as lit; an empty one
        // gives 0xFF.
        if (position >= segments.size() || segments[position] != '0') code |= 1U << pin;
    }
    return code;
}

std::string port_bits(unsigned code) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit)
        bits += ((code >> static_cast<unsigned>(bit)) & 1U) != 0 ? '1' : '0';
    return bits;
}

std::string code_text(unsigned code) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string("0x") + kHex[(code >> 4U) & 0xFU] + kHex[code & 0xFU];
}

std::string code_list(const Wiring& wiring, bool anode) {
    std::string list;
    for (const unsigned standard : kStandardCodes) {
        if (!list.empty()) list += ',';
        const unsigned cathode = cathode_code(wiring, standard);
        // The complement also sets the bits above the port byte, so the mask cuts it back: 0x3F
        // becomes 0xC0.
        list += code_text(anode ? ~cathode & 0xFFU : cathode);
    }
    return list;
}

std::string code_table(const Wiring& wiring, std::string_view array_type) {
    const std::string type(array_type);
    return std::string(gbk::kCathodeHeader) + type + "duan_yin[16]={" + code_list(wiring, false) +
           "};\r\n\r\n\r\n" + std::string(gbk::kAnodeHeader) + type + "duan_yang[16]={" +
           code_list(wiring, true) + "};";
}

}  // namespace kavelo::fuzz
