/*
 * Works out the expected messages, codes and generated table from the pin texts and lit segments.
 * The pin check comes first, because the code functions rely on a map that passed it. Each code is
 * built as a segment code, bit 0 for a, and then translated through the wiring by the reference
 * functions; the table repeats this for sixteen characters.
 */
#include "expectations.h"

#include <cstddef>
#include <string_view>

#include "reference_codes.h"

namespace kavelo::storm {
namespace {

// A header line: its title, then the sixteen column labels four blanks
// apart, with one blank after the last.
std::string header(const char* kind, int gap) {
    std::string line = std::string("//定义【") + kind + "数码管段码】数组";
    line += std::string(static_cast<std::size_t>(gap), ' ');
    for (const char* label :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "b", "c", "d", "E"})
        line += std::string(label) + "    ";
    return line + "F ";
}

}  // namespace

// Pins are checked in order, range before duplicates for each. With "0", "0", "9" the first pin's
// duplicate is reported before the third pin's range is looked at.
std::string pin_map_fault(const PinTexts& pins) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        // An empty text counts as the byte 0.
        const char first = pins[i].empty() ? '\0' : pins[i][0];
        if (first < '0' || first > '7') return "管脚定义超出范围 0-7！";
        for (std::size_t j = 0; j < pins.size(); ++j)
            if (j != i && pins[j] == pins[i]) return "管脚定义重复！";
    }
    return {};
}

// Needs a valid map: an empty text makes at(0) throw, and other characters would give a wrong port
// number.
Codes codes_of(const LitSegments& lit, const PinTexts& pins) {
    reference::Wiring wiring{};
    unsigned segment_code = 0;
    for (std::size_t pin = 0; pin < pins.size(); ++pin) {
        wiring[pin] = static_cast<unsigned>(pins[pin].at(0) - '0');
        // This bit is the display pin, not the port bit: a, b and c lit give 0x07 under any
        // wiring.
        if (lit[pin]) segment_code |= 1U << pin;
    }
    const unsigned cathode = reference::cathode_code(wiring, segment_code);
    const unsigned anode = reference::anode_code(wiring, segment_code);
    return {reference::port_bits(cathode), reference::code_text(cathode),
            reference::port_bits(anode), reference::code_text(anode)};
}

LitSegments character_pattern(int index) {
    LitSegments lit{};
    for (const char segment : reference::kCharacters.at(static_cast<std::size_t>(index)).lit)
        lit[static_cast<std::size_t>(segment - 'a')] = true;
    return lit;
}

std::string code_table_text(const PinTexts& pins) {
    std::string cathode;
    std::string anode;
    for (int k = 0; k < 16; ++k) {
        const Codes codes = codes_of(character_pattern(k), pins);
        // The last value takes no comma.
        const char* separator = k < 15 ? "," : "";
        cathode += codes.cathode_code + separator;
        anode += codes.anode_code + separator;
    }
    return header("共阴", 6) + "\r\nunsigned char code duan_yin[16]={" + cathode +
           "};\r\n\r\n\r\n" + header("共阳", 7) + "\r\nunsigned char code duan_yang[16]={" + anode +
           "};";
}

std::string complement(const std::string& bits) {
    std::string result = bits;
    for (char& c : result) c = c == '0' ? '1' : '0';
    return result;
}

bool code_matches(const std::string& bits, const std::string& code) {
    // Checking first keeps std::stoi from throwing on text that is no number; "00000111" then
    // becomes 7 and must match "0x07".
    if (bits.size() != 8 || bits.find_first_not_of("01") != std::string::npos) return false;
    return code == reference::code_text(static_cast<unsigned>(std::stoi(bits, nullptr, 2)));
}

}  // namespace kavelo::storm
