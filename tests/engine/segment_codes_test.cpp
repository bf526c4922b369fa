#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "gbk.h"
#include "gbk_texts.h"
#include "segment_codes.h"

namespace kavelo {
namespace {

using test::FakeWindow;
using test::gbk;

const Text kCathodeBitsBox(gbk::kCathodeBitsBox);
const Text kCathodeCodeBox(gbk::kCathodeCodeBox);
const Text kAnodeBitsBox(gbk::kAnodeBitsBox);
const Text kAnodeCodeBox(gbk::kAnodeCodeBox);

std::string range_message() { return "message " + gbk("管脚定义超出范围 0-7！ | 错误！"); }
std::string duplicate_message() { return "message " + gbk("管脚定义重复！ | 错误！"); }

TEST(StandardCodes, TableUnderTheDefaultMap) {
    struct Row {
        const char* code;
        const char* segments;
        const char* anode_code;
    };
    const Row rows[16] = {
        {"0x3F", "00111111", "0xC0"}, {"0x06", "00000110", "0xF9"}, {"0x5B", "01011011", "0xA4"},
        {"0x4F", "01001111", "0xB0"}, {"0x66", "01100110", "0x99"}, {"0x6D", "01101101", "0x92"},
        {"0x7D", "01111101", "0x82"}, {"0x07", "00000111", "0xF8"}, {"0x7F", "01111111", "0x80"},
        {"0x6F", "01101111", "0x90"}, {"0x77", "01110111", "0x88"}, {"0x7C", "01111100", "0x83"},
        {"0x39", "00111001", "0xC6"}, {"0x5E", "01011110", "0xA1"}, {"0x79", "01111001", "0x86"},
        {"0x71", "01110001", "0x8E"},
    };
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(standard_codes[k], rows[k].code) << k;
        EXPECT_EQ(segment_string_of(standard_codes[k]), rows[k].segments) << k;
        auto window = FakeWindow::with_pins("01234567");
        SegmentCodes codes;
        compute_codes(window, codes, rows[k].segments, 1);
        EXPECT_EQ(window.text(kCathodeCodeBox), rows[k].code) << k;
        EXPECT_EQ(window.text(kAnodeCodeBox), rows[k].anode_code) << k;
    }
}

struct Mapping {
    const char* pins;  // pin texts of a, b, c, d, e, f, g, dp
    const char* segments;
    const char* cathode_bits;
    const char* cathode_code;
    const char* anode_bits;
    const char* anode_code;
};

TEST(ComputeCodes, WorkedPinMaps) {
    const Mapping cases[] = {
        {"01234567", "00111111", "00111111", "0x3F", "11000000", "0xC0"},
        {"76543210", "00111111", "11111100", "0xFC", "00000011", "0x03"},
        {"71234560", "00111111", "10111110", "0xBE", "01000001", "0x41"},
        {"12345670", "00000110", "00001100", "0x0C", "11110011", "0xF3"},
        {"71234560", "00000111", "10000110", "0x86", "01111001", "0x79"},
        {"01234567", "01000111", "01000111", "0x47", "10111000", "0xB8"},
        {"53172064", "00000000", "00000000", "0x00", "11111111", "0xFF"},
        {"53172064", "11111111", "11111111", "0xFF", "00000000", "0x00"},
    };
    for (const auto& c : cases) {
        auto window = FakeWindow::with_pins(c.pins);
        SegmentCodes codes;
        compute_codes(window, codes, c.segments, 1);
        EXPECT_EQ(codes.cathode_bits, c.cathode_bits) << c.pins << " " << c.segments;
        EXPECT_EQ(codes.anode_bits, c.anode_bits) << c.pins << " " << c.segments;
        EXPECT_EQ(window.text(kCathodeBitsBox), c.cathode_bits);
        EXPECT_EQ(window.text(kCathodeCodeBox), c.cathode_code);
        EXPECT_EQ(window.text(kAnodeBitsBox), c.anode_bits);
        EXPECT_EQ(window.text(kAnodeCodeBox), c.anode_code);
    }
}

TEST(ComputeCodes, WritesTheFourBoxesInOrderOnlyForDisplayFlagOne) {
    auto window = FakeWindow::with_pins("01234567");
    SegmentCodes codes;
    compute_codes(window, codes, "00000110", 1);
    const std::vector<std::string> order = {
        "set_text " + kCathodeBitsBox + "=00000110", "set_text " + kCathodeCodeBox + "=0x06",
        "set_text " + kAnodeBitsBox + "=11111001", "set_text " + kAnodeCodeBox + "=0xF9"};
    EXPECT_EQ(window.writes, order);

    for (const int flag : {0, 2, -1}) {
        window.writes.clear();
        compute_codes(window, codes, "00111111", flag);
        EXPECT_TRUE(window.writes.empty()) << flag;
        EXPECT_EQ(codes.cathode_bits, "00111111") << flag;
        EXPECT_EQ(codes.anode_bits, "11000000") << flag;
        EXPECT_EQ(window.text(kCathodeCodeBox), "0x06") << flag;
    }
}

TEST(ComputeCodes, AnyCharacterButZeroIsLitAndAMissingOneToo) {
    auto window = FakeWindow::with_pins("01234567");
    SegmentCodes codes;
    compute_codes(window, codes, "0x 0", 0);  // dp..d given; c, b, a missing
    EXPECT_EQ(codes.cathode_bits, "01101111");
    compute_codes(window, codes, "", 0);
    EXPECT_EQ(codes.cathode_bits, "11111111");
}

TEST(ComputeCodes, PinTextsNoCheckWouldPassDoNotBreakIt) {
    // Callers check the map first; should one not, unnamed port bits are left
    // out rather than written out of bounds.
    for (const char* pins : {"9", "01234599", "00000000"}) {
        auto window = FakeWindow::with_pins(pins);
        SegmentCodes codes;
        compute_codes(window, codes, "11111111", 1);
        EXPECT_LE(codes.cathode_bits.size(), 8U) << pins;
        EXPECT_EQ(codes.anode_bits.size(), codes.cathode_bits.size()) << pins;
    }
    std::array<Text, 8> long_pins = {"12", "1", "2", "3", "4", "5", "6", "7"};
    FakeWindow window(long_pins);
    SegmentCodes codes;
    compute_codes(window, codes, "00000000", 0);
    EXPECT_EQ(codes.cathode_bits, "0000000");
}

TEST(CheckPinMap, ValidMapLocksTheBoxesInTagOrder) {
    auto window = FakeWindow::with_pins("01234567");
    EXPECT_TRUE(check_pin_map(window));
    std::vector<std::string> expected;
    expected.reserve(gbk::kPinBoxNames.size());
    for (const auto name : gbk::kPinBoxNames) expected.push_back("disable " + Text(name));
    EXPECT_EQ(window.writes, expected);
    EXPECT_TRUE(window.all_pins_disabled());
    // Locked boxes stay locked on the next check.
    EXPECT_TRUE(check_pin_map(window));
    EXPECT_TRUE(window.all_pins_disabled());
}

TEST(CheckPinMap, FirstFaultDecidesTheMessage) {
    struct Case {
        std::array<Text, 8> pins;
        bool duplicate;  // else the range message
    };
    const Case cases[] = {
        {{"", "1", "2", "3", "4", "5", "6", "7"}, false},
        {{"0", "1", "2", "3", "4", "5", "6", "8"}, false},
        {{"0", "1", "9", "3", "4", "5", "6", "7"}, false},
        {{"0", "1", "2", "a", "4", "5", "6", "7"}, false},
        {{"0", "1", "2", "3", " ", "5", "6", "7"}, false},
        {{"/", "1", "2", "3", "4", "5", "6", "7"}, false},
        {{gbk("０"), "1", "2", "3", "4", "5", "6", "7"}, false},  // lead byte: negative
        {{"\x80", "1", "2", "3", "4", "5", "6", "7"}, false},
        // Pin 1 meets pin 2 before pin 3's range is looked at.
        {{"0", "0", "9", "3", "4", "5", "6", "7"}, true},
        // Pin 1's range comes first.
        {{"9", "9", "2", "3", "4", "5", "6", "7"}, false},
        {{"0", "1", "2", "3", "4", "5", "6", "6"}, true},
        // Pin 1 is compared with a later box whose range is never tested.
        {{"0", "1", "2", "3", "4", "5", "0", "x"}, true},
    };
    for (const auto& c : cases) {
        FakeWindow window(c.pins);
        EXPECT_FALSE(check_pin_map(window)) << c.pins[0] << c.pins[7];
        const std::vector<std::string> one_message = {c.duplicate ? duplicate_message()
                                                                  : range_message()};
        EXPECT_EQ(window.writes, one_message) << c.pins[0] << c.pins[7];
        EXPECT_FALSE(window.any_pin_disabled());
    }
}

TEST(CheckPinMap, RangeTestReadsTheFirstByteAndDuplicatesTheWholeText) {
    // "7x" passes the range test and differs from "7"; only "7x" twice is a duplicate.
    FakeWindow window({"0", "1", "2", "3", "4", "5", "7", "7x"});
    EXPECT_TRUE(check_pin_map(window));
    FakeWindow twice({"0", "1", "2", "3", "4", "5", "7x", "7x"});
    EXPECT_FALSE(check_pin_map(twice));
    EXPECT_EQ(twice.writes, std::vector<std::string>{duplicate_message()});
}

TEST(SegmentCodes, ReleaseEmptiesBoth) {
    auto window = FakeWindow::with_pins("01234567");
    SegmentCodes codes;
    compute_codes(window, codes, "00111111", 0);
    codes.release();
    EXPECT_TRUE(codes.cathode_bits.empty());
    EXPECT_TRUE(codes.anode_bits.empty());
}

}  // namespace
}  // namespace kavelo
