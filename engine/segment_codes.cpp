#include "segment_codes.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "gbk_texts.h"
#include "radix.h"
#include "zero_fill.h"

namespace kavelo {
namespace {

constexpr int kPinCount = 8;

Text code_text_of(Text& port_bits) {
    return "0x" + zero_filled(convert_radix(port_bits, 2, 16), 2);
}

// The port bit a pin text names: its leading decimal digits, or -1 when they do
// not name one of the bits 0 .. 7 (a map check_pin_map would have rejected).
int port_bit_of(const Text& pin_text) {
    int value = 0;
    std::size_t i = 0;
    for (; i < pin_text.size() && pin_text[i] >= '0' && pin_text[i] <= '9'; ++i) {
        value = value * 10 + (pin_text[i] - '0');
        if (value >= kPinCount) return -1;
    }
    return i == 0 ? -1 : value;
}

}  // namespace

void SegmentCodes::release() {
    Text().swap(cathode_bits);
    Text().swap(anode_bits);
}

const std::array<Text, 16> standard_codes = {
    "0x3F", "0x06", "0x5B", "0x4F", "0x66", "0x6D", "0x7D", "0x07",
    "0x7F", "0x6F", "0x77", "0x7C", "0x39", "0x5E", "0x79", "0x71",
};

PinMap pin_map_of(const PinTexts& pins) {
    PinMap map{};
    for (std::size_t i = 0; i < pins.size(); ++i) map[i] = port_bit_of(pins[i]);
    return map;
}

PinMapCheck validate_pin_map(const PinTexts& pins) {
    const auto fault = [](PinMapFault::Kind kind, std::size_t pin, std::size_t other) {
        return PinMapFault{kind, static_cast<int>(pin + 1), static_cast<int>(other),
                           kind == PinMapFault::Kind::kDuplicate ? gbk::kPinDuplicateMessage
                                                                 : gbk::kPinRangeMessage,
                           gbk::kErrorTitle};
    };
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const Text& pin = pins[i];
        // The first byte as a signed byte: an empty text reads as 0 and a GBK
        // lead byte as a negative code, both out of range.
        const int code = pin.empty() ? 0 : static_cast<signed char>(pin[0]);
        if (code < '0' || code > '7') return fault(PinMapFault::Kind::kOutOfRange, i, 0);
        for (std::size_t j = 0; j < pins.size(); ++j) {
            if (j != i && pins[j] == pin) return fault(PinMapFault::Kind::kDuplicate, i, j + 1);
        }
    }
    return pin_map_of(pins);
}

Text segment_string_of(const Text& code_text) {
    Text hex = right(code_text, 2);
    return zero_filled(convert_radix(hex, 16, 2), 8);
}

void map_segments(const PinMap& pins, const Text& segments, SegmentCodes& codes) {
    // Slot n holds port bit n; a slot no pin names stays empty.
    std::array<char, kPinCount> cathode_slots{};
    std::array<char, kPinCount> anode_slots{};
    for (int pin = 1; pin <= kPinCount; ++pin) {
        const int bit = pins[pin - 1];
        if (bit < 0 || bit >= kPinCount) continue;
        // Pin a reads the last character, dp the first; a missing one counts as lit.
        const auto position = static_cast<std::size_t>(kPinCount - pin);
        const bool lit = position >= segments.size() || segments[position] != '0';
        cathode_slots[bit] = lit ? '1' : '0';
        anode_slots[bit] = lit ? '0' : '1';
    }
    // Port bit 7 first; empty slots drop out.
    std::array<char, kPinCount> cathode{};
    std::array<char, kPinCount> anode{};
    std::size_t n = 0;
    for (int bit = kPinCount - 1; bit >= 0; --bit) {
        if (cathode_slots[bit] == 0) continue;
        cathode[n] = cathode_slots[bit];
        anode[n] = anode_slots[bit];
        ++n;
    }
    codes.cathode_bits.assign(cathode.data(), n);
    codes.anode_bits.assign(anode.data(), n);
}

CodeTexts code_texts(const SegmentCodes& codes) {
    // convert_radix normalises its argument in place; the state stays as it is.
    Text cathode = codes.cathode_bits;
    Text anode = codes.anode_bits;
    return {codes.cathode_bits, code_text_of(cathode), codes.anode_bits, code_text_of(anode)};
}

}  // namespace kavelo
