/*
 * Checks the C source text generated for a pin map, byte for byte in GBK, as a cathode part and an
 * anode part. Two maps are compared with tables written out in full, and further ones with entries
 * computed by a separate reference model. The codes object handed to each call also matters: the
 * last test reads what generation leaves in it and then reuses it.
 */
#include <gtest/gtest.h>

#include <string>

#include "code_table.h"
#include "gbk.h"
#include "reference_codes.h"

namespace kavelo {
namespace {

using test::gbk;

const std::string kCathodeHeader =
    gbk("//定义【共阴数码管段码】数组      0    1    2    3    4    5    6    7    8    9    A    "
        "b    c"
        "    d    E    F \r\n");
// One more space before the 0 than in the cathode header, since duan_yang is one letter longer
// than duan_yin; this keeps the digits above their entries.
const std::string kAnodeHeader =
    gbk("//定义【共阳数码管段码】数组       0    1    2    3    4    5    6    7    8    9    A    "
        "b    "
        "c    d    E    F \r\n");

const std::string kDefaultCathodeLine =
    "unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,"
    "0x7C,0x39,0x5E,0x79,0x71};";
// Each entry is the complement of the cathode entry in the same place, as 0x3F gives 0xC0.
const std::string kDefaultAnodeLine =
    "unsigned char code duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,"
    "0x83,0xC6,0xA1,0x86,0x8E};";
// Reversing the pins mirrors the bits of each default entry: 0x3F, 00111111, becomes 11111100,
// 0xFC.
const std::string kReversedCathodeLine =
    "unsigned char code duan_yin[16]={0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,0xEE,"
    "0x3E,0x9C,0x7A,0x9E,0x8E};";
const std::string kReversedAnodeLine =
    "unsigned char code duan_yang[16]={0x03,0x9F,0x25,0x0D,0x99,0x49,0x41,0x1F,0x01,0x09,0x11,"
    "0xC1,0x63,0x85,0x61,0x71};";

// The string needs one digit for each pin, because the loop runs to the map's size and does not
// look for the terminator.
PinMap map_of(const char* digits) {
    PinMap map{};
    for (std::size_t pin = 0; pin < map.size(); ++pin) map[pin] = digits[pin] - '0';
    return map;
}

TEST(CodeTable, WorkedExamplesInTheirTwoParts) {
    struct Case {
        const char* pins;
        std::string cathode_line;
        std::string anode_line;
    };
    const Case cases[] = {
        {"01234567", kDefaultCathodeLine, kDefaultAnodeLine},
        {"76543210", kReversedCathodeLine, kReversedAnodeLine},
    };
    for (const auto& c : cases) {
        SegmentCodes codes;
        const CodeTable table = code_table(map_of(c.pins), codes);
        // What replaces the box's text, then what is appended to it.
        EXPECT_EQ(table.cathode_part, kCathodeHeader + c.cathode_line) << c.pins;
        EXPECT_EQ(table.anode_part, "\r\n\r\n\r\n" + kAnodeHeader + c.anode_line) << c.pins;
        // Counts GBK bytes, two for each Chinese character: 113 + 114 for the cathode header and
        // line, 6 for the three line breaks, 114 + 115 for the anode ones.
        EXPECT_EQ(table.cathode_part.size() + table.anode_part.size(), 462U) << c.pins;
    }
}

// Every valid map: the bit rule (bit p of a cathode code is the standard code's
// bit i where pin i drives port bit p) gives the entries; the rest never changes.
TEST(CodeTable, AnyValidMap) {
    for (const char* pins : {"10234567", "53172064", "70123456", "01234576", "64207531"}) {
        const reference::Wiring wiring = reference::wiring_of(pins);
        std::string cathode = "unsigned char code duan_yin[16]={";
        std::string anode = "unsigned char code duan_yang[16]={";
        for (std::size_t k = 0; k < 16; ++k) {
            // The sixteenth entry is followed by the closing brace, so it gets no comma.
            const char* separator = k < 15 ? "," : "";
            const unsigned code = reference::kStandardCodes[k];
            cathode.append(reference::code_text(reference::cathode_code(wiring, code)))
                .append(separator);
            anode.append(reference::code_text(reference::anode_code(wiring, code)))
                .append(separator);
        }
        SegmentCodes codes;
        const CodeTable table = code_table(map_of(pins), codes);
        EXPECT_EQ(table.cathode_part, kCathodeHeader + cathode + "};") << pins;
        EXPECT_EQ(table.anode_part, "\r\n\r\n\r\n" + kAnodeHeader + anode + "};") << pins;
    }
}

TEST(CodeTable, LeavesTheLastEntryInTheEngineAndRepeatsItself) {
    SegmentCodes codes;
    const CodeTable once = code_table(map_of("01234567"), codes);
    // The last entry, F.
    EXPECT_EQ(codes.cathode_bits, "01110001");
    // The bit strings are written high bit first: 10001110 is 0x8E, the entry that ends the
    // default anode line.
    EXPECT_EQ(codes.anode_bits, "10001110");
    // The same codes object goes in with F's bits still set, so equal parts show that leftover
    // state does not reach the next table.
    const CodeTable twice = code_table(map_of("01234567"), codes);
    EXPECT_EQ(twice.cathode_part, once.cathode_part);
    EXPECT_EQ(twice.anode_part, once.anode_part);
}

}  // namespace
}  // namespace kavelo
