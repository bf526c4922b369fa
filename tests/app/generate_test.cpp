// The generate button writes the two C51 arrays into the output box.
#include "app_fixture.h"

namespace kavelo::test {
namespace {

// Builds the comment line above an array: the title, gap spaces, then each label followed by four
// spaces except F, which has one before the CR LF. The two titles use different gaps, 6 and 7.
std::string header(const char* kind, int gap) {
    std::string line = std::string("//定义【") + kind + "数码管段码】数组" + std::string(gap, ' ');
    for (const char* label :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "b", "c", "d", "E"})
        line += std::string(label) + "    ";
    return line + "F \r\n";
}

// The whole text the button writes, from the arrays' entries.
Text table(const std::string& cathode, const std::string& anode) {
    return gbk(header("共阴", 6) + "unsigned char code duan_yin[16]={" + cathode +
               "};\r\n\r\n\r\n" + header("共阳", 7) + "unsigned char code duan_yang[16]={" + anode +
               "};");
}

// The default map puts segment i on port bit i, so "1", which lights b and c, is 0x06 here and its
// complement 0xF9 below.
const std::string default_cathode =
    "0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,0x7C,0x39,0x5E,0x79,0x71";
const std::string default_anode =
    "0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,0x83,0xC6,0xA1,0x86,0x8E";
// With the pins reversed each code is mirrored: 0x06 becomes 0x60, and its anode entry 0x9F.
const std::string reversed_cathode =
    "0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,0xEE,0x3E,0x9C,0x7A,0x9E,0x8E";
const std::string reversed_anode =
    "0x03,0x9F,0x25,0x0D,0x99,0x49,0x41,0x1F,0x01,0x09,0x11,0xC1,0x63,0x85,0x61,0x71";

TEST_F(AppTest, GenerateUnderDefaultMapReplacesTheSampleText) {
    EXPECT_EQ(output_text().size(), 467U);
    choose_character(5);
    const CodeBoxes shown = code_boxes();
    click_button("按钮_生成断码表");
    EXPECT_EQ(output_text(), table(default_cathode, default_anode));
    EXPECT_EQ(output_text().size(), 462U);
    // Generating leaves the shown character's codes in the boxes, although the shared codes object
    // has moved on to F.
    EXPECT_EQ(code_boxes(), shown);
    EXPECT_EQ(codes.cathode_bits, "01110001");  // the last character, F
    // A second press must replace the text, not append to it.
    click_button("按钮_生成断码表");
    EXPECT_EQ(output_text(), table(default_cathode, default_anode));
}

TEST_F(AppTest, GenerateUnderReversedMapLocksThePinBoxes) {
    click_button("按钮_修改");
    // Halfway through, two boxes hold the same digit; the map is judged at the button press, not
    // while typing.
    for (int tag = 1; tag <= 8; ++tag) type_pin(tag, QString::number(8 - tag));
    click_button("按钮_生成断码表");
    EXPECT_EQ(output_text(), table(reversed_cathode, reversed_anode));
    for (int tag = 1; tag <= 8; ++tag) EXPECT_FALSE(pin_box_enabled(tag)) << tag;
    EXPECT_EQ(code_boxes(), (CodeBoxes{"", "", "", ""}));
}

TEST_F(AppTest, GenerateWithInvalidMapLeavesTheOutputBox) {
    const Text sample = output_text();
    click_button("按钮_修改");
    // Port bit 6 already belongs to pin 7, so this makes a duplicate.
    type_pin(8, "6");
    // The answerer must exist before the click that raises the message box.
    MessageBoxAnswerer answerer;
    click_button("按钮_生成断码表");
    ASSERT_EQ(answerer.seen().size(), 1U);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("管脚定义重复！"));
    EXPECT_EQ(output_text(), sample);
}

}  // namespace
}  // namespace kavelo::test
