// The engine's routines in the window: what they read, write and show, and in
// which order, on a window held in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_routines.h"
#include "fake_window.h"
#include "gbk.h"
#include "gbk_texts.h"

namespace kavelo {
namespace {

using test::FakeWindow;
using test::gbk;

// Before :: the name gbk can only mean the namespace, as that lookup ignores functions; in a call
// such as gbk("...") it is the conversion function from test. The names are held as Text so that
// they can be joined into the expected log lines.
const Text kCathodeBitsBox(gbk::kCathodeBitsBox);
const Text kCathodeCodeBox(gbk::kCathodeCodeBox);
const Text kAnodeBitsBox(gbk::kAnodeBitsBox);
const Text kAnodeCodeBox(gbk::kAnodeCodeBox);
const Text kOutputBox(gbk::kOutputBox);

// The window held in memory logs a message box among its writes, as the text, a bar and the title.
std::string range_message() { return "message " + gbk("管脚定义超出范围 0-7！ | 错误！"); }
std::string duplicate_message() { return "message " + gbk("管脚定义重复！ | 错误！"); }

std::vector<std::string> pin_boxes_locked() {
    std::vector<std::string> writes;
    writes.reserve(gbk::kPinBoxNames.size());
    for (const auto name : gbk::kPinBoxNames) writes.push_back("disable " + Text(name));
    return writes;
}

// The log is compared before the second check, so only the result and the locked state are
// required of a repeated check.
TEST(CheckPinMap, ValidMapLocksTheBoxesInTagOrder) {
    auto window = FakeWindow::with_pins("01234567");
    EXPECT_TRUE(check_pin_map(window));
    EXPECT_EQ(window.writes, pin_boxes_locked());
    // Locked boxes stay locked on the next check.
    EXPECT_TRUE(check_pin_map(window));
    EXPECT_TRUE(window.all_pins_disabled());
}

// The first fault in box order decides the message. In 00923456 the second 0 is met before the 9,
// so the duplicate is reported; in 99234567 the first 9 is already out of range before the second
// can repeat it.
TEST(CheckPinMap, InvalidMapShowsOneMessageAndLocksNothing) {
    const struct {
        const char* pins;
        std::string message;
    } cases[] = {
        {"0123456", range_message()},  // an empty box
        {"00923456", duplicate_message()},
        {"99234567", range_message()},
    };
    for (const auto& c : cases) {
        auto window = FakeWindow::with_pins(c.pins);
        EXPECT_FALSE(check_pin_map(window)) << c.pins;
        EXPECT_EQ(window.writes, std::vector<std::string>{c.message}) << c.pins;
        EXPECT_FALSE(window.any_pin_disabled()) << c.pins;
    }
}

TEST(ComputeCodes, ReadsThePinBoxesAndWritesTheFourBoxesInOrderOnlyForDisplayFlagOne) {
    // This map reverses the bit order, so 00000110 becomes 01100000, or 0x60, and the anode code
    // is its inverse, 10011111, or 0x9F. An identity map would not show whether the pins are read.
    auto window = FakeWindow::with_pins("76543210");
    SegmentCodes codes;
    compute_codes(window, codes, "00000110", 1);
    const std::vector<std::string> order = {
        "set_text " + kCathodeBitsBox + "=01100000", "set_text " + kCathodeCodeBox + "=0x60",
        "set_text " + kAnodeBitsBox + "=10011111", "set_text " + kAnodeCodeBox + "=0x9F"};
    EXPECT_EQ(window.writes, order);

    // With any of these flags the codes are still computed into the caller's object, but the boxes
    // keep what the first call wrote, hence the 0x60.
    for (const int flag : {0, 2, -1}) {
        window.writes.clear();
        compute_codes(window, codes, "00111111", flag);
        EXPECT_TRUE(window.writes.empty()) << flag;
        EXPECT_EQ(codes.cathode_bits, "11111100") << flag;
        EXPECT_EQ(codes.anode_bits, "00000011") << flag;
        EXPECT_EQ(window.text(kCathodeCodeBox), "0x60") << flag;
    }
}

TEST(GenerateCodeTable, ReplacesTheOutputBoxThenAppends) {
    auto window = FakeWindow::with_pins("01234567");
    window.texts[kOutputBox] = "anything";
    window.texts[kCathodeCodeBox] = "0x47";
    SegmentCodes codes;
    generate_code_table(window, codes);
    const Text table = window.text(kOutputBox);
    // The duan_yin array replaces the old text; the rest is appended after it.
    const std::size_t gap = table.find("\r\n\r\n\r\n");
    // Without the gap, substr(gap) below would throw instead of failing the test cleanly.
    ASSERT_NE(gap, Text::npos);
    std::vector<std::string> expected = pin_boxes_locked();
    expected.push_back("set_text " + kOutputBox + "=" + table.substr(0, gap));
    // The appended part starts with the blank lines themselves, so the two writes join to the
    // whole table with nothing lost or doubled.
    expected.push_back("append_text " + kOutputBox + "+=" + table.substr(gap));
    EXPECT_EQ(window.writes, expected);
    EXPECT_EQ(table.size(), 462U);
    EXPECT_EQ(table.substr(0, 2), "//");
    // With the identity map 0xC0 is 11000000, the inverse of 00111111, and 0xF9 is the inverse of
    // 00000110.
    EXPECT_NE(table.find("duan_yang[16]={0xC0,0xF9,"), Text::npos);
    EXPECT_EQ(window.text(kCathodeCodeBox), "0x47");
    // Again: the same text, not a second copy.
    generate_code_table(window, codes);
    EXPECT_EQ(window.text(kOutputBox), table);
}

TEST(GenerateCodeTable, InvalidMapShowsTheMessageAndChangesNothing) {
    auto window = FakeWindow::with_pins("01234566");
    window.texts[kOutputBox] = "before";
    SegmentCodes codes;
    // Preset to recognisable values, so that a routine which cleared or recomputed the codes
    // before the map check failed would be caught below.
    codes.cathode_bits = "00000111";
    codes.anode_bits = "11111000";
    generate_code_table(window, codes);
    EXPECT_EQ(window.writes, std::vector<std::string>{duplicate_message()});
    EXPECT_EQ(window.text(kOutputBox), "before");
    EXPECT_EQ(codes.cathode_bits, "00000111");
    EXPECT_EQ(codes.anode_bits, "11111000");
    EXPECT_FALSE(window.any_pin_disabled());
}

}  // namespace
}  // namespace kavelo
