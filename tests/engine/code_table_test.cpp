#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "code_table.h"
#include "fake_window.h"
#include "gbk.h"
#include "gbk_texts.h"

namespace kavelo {
namespace {

using test::FakeWindow;
using test::gbk;

const Text kOutputBox(gbk::kOutputBox);

const std::string kCathodeHeader =
    gbk("//定义【共阴数码管段码】数组      0    1    2    3    4    5    6    7    8    9    A    "
        "b    c"
        "    d    E    F \r\n");
const std::string kAnodeHeader =
    gbk("//定义【共阳数码管段码】数组       0    1    2    3    4    5    6    7    8    9    A    "
        "b    "
        "c    d    E    F \r\n");

const std::string kDefaultCathodeLine =
    "unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,"
    "0x7C,0x39,0x5E,0x79,0x71};";
const std::string kDefaultAnodeLine =
    "unsigned char code duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,"
    "0x83,0xC6,0xA1,0x86,0x8E};";
const std::string kReversedCathodeLine =
    "unsigned char code duan_yin[16]={0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,0xEE,"
    "0x3E,0x9C,0x7A,0x9E,0x8E};";
const std::string kReversedAnodeLine =
    "unsigned char code duan_yang[16]={0x03,0x9F,0x25,0x0D,0x99,0x49,0x41,0x1F,0x01,0x09,0x11,"
    "0xC1,0x63,0x85,0x61,0x71};";

std::string table(const std::string& cathode_line, const std::string& anode_line) {
    return kCathodeHeader + cathode_line + "\r\n\r\n\r\n" + kAnodeHeader + anode_line;
}

// The output box's text before the first generation.
const std::string kInitialText = gbk(
    "//定义“共阴数码管段码”数组      0    1    2    3    4    5    6    7    8    9    A    b    c"
    "    d    E    F    \r\nunsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,"
    "0x07,0x7F,0x6F,0x77,0x7C,0x39,0x5E,0x79,0x71}\r\n\r\n\r\n//定义“共阳数码管段码”数组       0"
    "    1    2    3    4    5    6    7\t   8    9    A    b    c    d    E    F    \r\nunsigned "
    "char code duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,0x83,0xC6,"
    "0xA1,0x86,0x8E};");

TEST(GenerateCodeTable, WorkedExamples) {
    struct Case {
        const char* pins;
        std::string expected;
    };
    const Case cases[] = {
        {"01234567", table(kDefaultCathodeLine, kDefaultAnodeLine)},
        {"76543210", table(kReversedCathodeLine, kReversedAnodeLine)},
    };
    for (const auto& c : cases) {
        auto window = FakeWindow::with_pins(c.pins);
        window.texts[kOutputBox] = kInitialText;
        SegmentCodes codes;
        generate_code_table(window, codes);
        EXPECT_EQ(window.text(kOutputBox), c.expected) << c.pins;
        EXPECT_EQ(window.text(kOutputBox).size(), 462U) << c.pins;
        EXPECT_TRUE(window.all_pins_disabled());
        // One replacing write of 227 bytes, then one append of the other 235.
        ASSERT_GE(window.writes.size(), 2U);
        EXPECT_EQ(window.writes[window.writes.size() - 2],
                  "set_text " + kOutputBox + "=" + c.expected.substr(0, 227));
        EXPECT_EQ(window.writes.back(),
                  "append_text " + kOutputBox + "+=" + c.expected.substr(227));
        EXPECT_EQ(codes.cathode_bits.size(), 8U);
    }
}

TEST(GenerateCodeTable, AfterADefaultRun) {
    auto window = FakeWindow::with_pins("01234567");
    const Text code_box(gbk::kCathodeCodeBox);
    window.texts[code_box] = "0x47";
    window.texts[kOutputBox] = "anything";
    SegmentCodes codes;
    generate_code_table(window, codes);
    const Text once = window.text(kOutputBox);
    generate_code_table(window, codes);
    EXPECT_EQ(window.text(kOutputBox), once);
    // The last entry, F, is left in the engine's texts; the code boxes keep theirs.
    EXPECT_EQ(codes.cathode_bits, "01110001");
    EXPECT_EQ(codes.anode_bits, "10001110");
    EXPECT_EQ(window.text(code_box), "0x47");
}

// Every valid map: the bit rule (bit p of a cathode code is the standard code's
// bit i where pin i drives port bit p) gives the entries; the rest never changes.
TEST(GenerateCodeTable, AnyValidMap) {
    const unsigned standard[16] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                   0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};
    for (const char* pins : {"10234567", "53172064", "70123456", "01234576", "64207531"}) {
        std::string cathode = "unsigned char code duan_yin[16]={";
        std::string anode = "unsigned char code duan_yang[16]={";
        for (int k = 0; k < 16; ++k) {
            unsigned code = 0;
            for (int pin = 0; pin < 8; ++pin) {
                if ((standard[k] >> pin & 1U) != 0) code |= 1U << (pins[pin] - '0');
            }
            char entry[8];
            std::snprintf(entry, sizeof entry, "0x%02X%s", code, k < 15 ? "," : "");
            cathode += entry;
            std::snprintf(entry, sizeof entry, "0x%02X%s", ~code & 0xFFU, k < 15 ? "," : "");
            anode += entry;
        }
        auto window = FakeWindow::with_pins(pins);
        SegmentCodes codes;
        generate_code_table(window, codes);
        EXPECT_EQ(window.text(kOutputBox), table(cathode + "};", anode + "};")) << pins;
    }
}

TEST(GenerateCodeTable, InvalidMapShowsTheMessageAndChangesNothing) {
    auto window = FakeWindow::with_pins("01234566");
    window.texts[kOutputBox] = kInitialText;
    SegmentCodes codes;
    codes.cathode_bits = "00000111";
    codes.anode_bits = "11111000";
    generate_code_table(window, codes);
    EXPECT_EQ(window.writes, std::vector<std::string>{"message " + gbk("管脚定义重复！ | 错误！")});
    EXPECT_EQ(window.text(kOutputBox), kInitialText);
    EXPECT_EQ(codes.cathode_bits, "00000111");
    EXPECT_EQ(codes.anode_bits, "11111000");
    EXPECT_FALSE(window.any_pin_disabled());
}

}  // namespace
}  // namespace kavelo
