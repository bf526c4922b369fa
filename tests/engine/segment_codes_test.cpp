/*
 * Checks the way from eight pin texts and a segment string to the port codes of a seven-segment
 * digit. validate_pin_map turns the texts into a PinMap or a fault, map_segments fills a
 * SegmentCodes with cathode and anode bits, and code_texts renders those as binary and hex. Pins
 * are listed from segment a to dp, while segment strings run the other way, dp first, and bit
 * strings start with port bit 7. The helpers chain these steps, so most cases need only two short
 * strings.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "gbk.h"
#include "reference_codes.h"
#include "segment_codes.h"

namespace kavelo {
namespace {

using test::gbk;

// Eight pin texts from one character each, e.g. "01234567".
PinTexts pins_of(const std::string& one_char_each) {
    // Characters after the eighth are ignored, and a shorter string leaves the remaining texts at
    // their default. The test with the text "9" relies on that.
    PinTexts pins;
    for (std::size_t i = 0; i < pins.size() && i < one_char_each.size(); ++i)
        pins[i] = one_char_each.substr(i, 1);
    return pins;
}

// An ASSERT cannot be used in a function that returns a value, so a failed check is recorded and a
// default map is returned. Calling std::get on the fault would throw instead.
PinMap valid_map(const PinTexts& pins) {
    const PinMapCheck check = validate_pin_map(pins);
    EXPECT_TRUE(std::holds_alternative<PinMap>(check)) << pins[0] << pins[7];
    return std::holds_alternative<PinMap>(check) ? std::get<PinMap>(check) : PinMap{};
}

// The codes go out through the parameter so that a caller can compare the stored bits as well as
// the rendered texts.
CodeTexts shown(const std::string& pins, const Text& segments, SegmentCodes& codes) {
    map_segments(valid_map(pins_of(pins)), segments, codes);
    return code_texts(codes);
}

// With the pins 01234567 segment a is on bit 0 and dp on bit 7, so a segment string and its
// cathode bits are the same text. That lets the reference port bits serve both as the expected
// segment string and as the input of the mapping.
TEST(StandardCodes, TableUnderTheDefaultMap) {
    for (std::size_t k = 0; k < 16; ++k) {
        const auto& row = reference::kCharacters[k];
        EXPECT_EQ(standard_codes[k], reference::code_text(row.code)) << row.label;
        EXPECT_EQ(segment_string_of(standard_codes[k]), reference::port_bits(row.code))
            << row.label;
        SegmentCodes codes;
        const CodeTexts texts = shown("01234567", reference::port_bits(row.code), codes);
        EXPECT_EQ(texts.cathode_code, reference::code_text(row.code)) << row.label;
        EXPECT_EQ(texts.anode_code, reference::code_text(row.default_anode)) << row.label;
    }
}

TEST(MapSegments, WorkedPinMaps) {
    struct Mapping {
        const char* pins;  // pin texts of a, b, c, d, e, f, g, dp
        const char* segments;
        CodeTexts expected;
    };
    // In the third row a is on bit 7, b to f are on bits 1 to 5, g is on 6 and dp on 0. Lighting a
    // to f sets bits 7 and 5 to 1, which is 10111110 or 0xBE, and the anode code is its complement
    // 0x41. The last two rows light nothing or everything, so their result does not depend on the
    // order of the pins.
    const Mapping cases[] = {
        {"01234567", "00111111", {"00111111", "0x3F", "11000000", "0xC0"}},
        {"76543210", "00111111", {"11111100", "0xFC", "00000011", "0x03"}},
        {"71234560", "00111111", {"10111110", "0xBE", "01000001", "0x41"}},
        {"12345670", "00000110", {"00001100", "0x0C", "11110011", "0xF3"}},
        {"71234560", "00000111", {"10000110", "0x86", "01111001", "0x79"}},
        {"01234567", "01000111", {"01000111", "0x47", "10111000", "0xB8"}},
        {"53172064", "00000000", {"00000000", "0x00", "11111111", "0xFF"}},
        {"53172064", "11111111", {"11111111", "0xFF", "00000000", "0x00"}},
    };
    for (const auto& c : cases) {
        SegmentCodes codes;
        const CodeTexts texts = shown(c.pins, c.segments, codes);
        EXPECT_EQ(codes.cathode_bits, c.expected.cathode_bits) << c.pins << " " << c.segments;
        EXPECT_EQ(codes.anode_bits, c.expected.anode_bits) << c.pins << " " << c.segments;
        EXPECT_EQ(texts.cathode_bits, c.expected.cathode_bits);
        EXPECT_EQ(texts.cathode_code, c.expected.cathode_code);
        EXPECT_EQ(texts.anode_bits, c.expected.anode_bits);
        EXPECT_EQ(texts.anode_code, c.expected.anode_code);
    }
}

TEST(MapSegments, AnyCharacterButZeroIsLitAndAMissingOneToo) {
    SegmentCodes codes;
    const PinMap pins = valid_map(pins_of("01234567"));
    map_segments(pins, "0x 0", codes);  // dp..d given; c, b, a missing
    // The four characters decide bits 7 to 4 as 0, 1, 1, 0, since both the x and the space count
    // as lit. The bits without a character, 3 to 0, come out as 1.
    EXPECT_EQ(codes.cathode_bits, "01101111");
    // The same object is used again, so this also shows that a second call replaces the earlier
    // bits and does not append to them.
    map_segments(pins, "", codes);
    EXPECT_EQ(codes.cathode_bits, "11111111");
}

TEST(MapSegments, PinTextsNoCheckWouldPassDoNotBreakIt) {
    // Callers check the map first; should one not, unnamed port bits are left
    // out rather than written out of bounds.
    for (const char* pins : {"9", "01234599", "00000000"}) {
        SegmentCodes codes;
        map_segments(pin_map_of(pins_of(pins)), "11111111", codes);
        // Only the bounds are fixed for such maps: no more than eight characters, and as many
        // anode bits as cathode bits.
        EXPECT_LE(codes.cathode_bits.size(), 8U) << pins;
        EXPECT_EQ(codes.anode_bits.size(), codes.cathode_bits.size()) << pins;
    }
    SegmentCodes codes;
    map_segments(pin_map_of({"12", "1", "2", "3", "4", "5", "6", "7"}), "00000000", codes);
    // No text here names port bit 0, so seven characters are left instead of eight.
    EXPECT_EQ(codes.cathode_bits, "0000000");
}

TEST(ValidatePinMap, ValidMapNamesThePortBits) {
    // The index in a PinMap is the segment, a first, and the value is its port bit. In the second
    // map a is on bit 5 and dp on bit 4.
    EXPECT_EQ(valid_map(pins_of("01234567")), (PinMap{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(valid_map(pins_of("53172064")), (PinMap{5, 3, 1, 7, 2, 0, 6, 4}));
}

// The pins are taken in order, and each one has its range tested and is then compared with the
// later ones before the next pin's turn. Pins are numbered from 1, and other_pin is 0 for a range
// fault because no second pin is involved.
TEST(ValidatePinMap, FirstFaultDecidesTheMessage) {
    using Kind = PinMapFault::Kind;
    struct Case {
        PinTexts pins;
        Kind kind;
        int pin;
        int other_pin;
    };
    // "/" and "8" are the direct neighbours of the digits 0 to 7 in ASCII, so they pin down both
    // ends of the range. A byte such as 0x80 is negative where char is signed and must still be
    // refused.
    const Case cases[] = {
        {{"", "1", "2", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 1, 0},
        {{"0", "1", "2", "3", "4", "5", "6", "8"}, Kind::kOutOfRange, 8, 0},
        {{"0", "1", "9", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 3, 0},
        {{"0", "1", "2", "a", "4", "5", "6", "7"}, Kind::kOutOfRange, 4, 0},
        {{"0", "1", "2", "3", " ", "5", "6", "7"}, Kind::kOutOfRange, 5, 0},
        {{"/", "1", "2", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 1, 0},
        {{gbk("０"), "1", "2", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 1, 0},  // lead byte
        {{"\x80", "1", "2", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 1, 0},
        // Pin 1 meets pin 2 before pin 3's range is looked at.
        {{"0", "0", "9", "3", "4", "5", "6", "7"}, Kind::kDuplicate, 1, 2},
        // Pin 1's range comes first.
        {{"9", "9", "2", "3", "4", "5", "6", "7"}, Kind::kOutOfRange, 1, 0},
        {{"0", "1", "2", "3", "4", "5", "6", "6"}, Kind::kDuplicate, 7, 8},
        // Pin 1 is compared with a later box whose range is never tested.
        {{"0", "1", "2", "3", "4", "5", "0", "x"}, Kind::kDuplicate, 1, 7},
        // "7x" passes the range test; duplicates compare the whole text.
        {{"0", "1", "2", "3", "4", "5", "7x", "7x"}, Kind::kDuplicate, 7, 8},
    };
    for (const auto& c : cases) {
        const PinMapCheck check = validate_pin_map(c.pins);
        // Ends the test here if a map was accepted, since std::get below would throw on the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<PinMapFault>(check)) << c.pins[0] << c.pins[7];
        const auto& fault = std::get<PinMapFault>(check);
        EXPECT_EQ(fault.kind, c.kind) << c.pins[0] << c.pins[7];
        EXPECT_EQ(fault.pin, c.pin) << c.pins[0] << c.pins[7];
        EXPECT_EQ(fault.other_pin, c.other_pin) << c.pins[0] << c.pins[7];
        EXPECT_EQ(fault.message, c.kind == Kind::kDuplicate ? gbk("管脚定义重复！")
                                                            : gbk("管脚定义超出范围 0-7！"));
        EXPECT_EQ(fault.title, gbk("错误！"));
    }
    // "7" and "7x" both pass the range test and differ as whole texts, so neither fault applies.
    EXPECT_TRUE(std::holds_alternative<PinMap>(
        validate_pin_map({"0", "1", "2", "3", "4", "5", "7", "7x"})));
}

TEST(SegmentCodes, ReleaseEmptiesBoth) {
    SegmentCodes codes;
    // Fills both strings first, so that release has something to clear.
    map_segments(pin_map_of(pins_of("01234567")), "00111111", codes);
    codes.release();
    EXPECT_TRUE(codes.cathode_bits.empty());
    EXPECT_TRUE(codes.anode_bits.empty());
}

}  // namespace
}  // namespace kavelo
