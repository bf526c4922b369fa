// The storm's own expectations against the worked examples of the codes, the
// pin check and the code table, and its map of the window against the
// places and pictures the user sees.
#include <gtest/gtest.h>

#include "expectations.h"
#include "model.h"
#include "segment_pixels.h"

namespace kavelo::storm {
namespace {

// Segment a is wired to port bit 0, b to bit 1 and so on, so port codes equal segment codes.
const PinTexts kDefaultPins{"0", "1", "2", "3", "4", "5", "6", "7"};

TEST(StormExpectations, WorkedExampleOfTheWindowEvents) {
    Model model;
    // A 7 lights a, b and c, bits 0 to 2, which gives 0x07; the anode code is its complement.
    // Adding g sets bit 6 and makes it 0x47.
    model.chosen(7);
    EXPECT_EQ(model.boxes, (Codes{"00000111", "0x07", "11111000", "0xF8"}));
    model.toggled(6);  // g
    EXPECT_EQ(model.boxes, (Codes{"01000111", "0x47", "10111000", "0xB8"}));
    model.unlock();
    model.pins[0] = "7";
    model.pins[7] = "0";
    model.confirm();
    EXPECT_FALSE(model.unlocked);
    // Confirming a new map does not recompute the codes, so the boxes still show the value from
    // the old wiring.
    EXPECT_EQ(model.boxes.cathode_code, "0x47");
    model.toggled(6);
    // With g off again, a, b and c are lit, but a now drives port bit 7: 0x80 + 0x02 + 0x04 =
    // 0x86.
    EXPECT_EQ(model.boxes, (Codes{"10000110", "0x86", "01111001", "0x79"}));
    EXPECT_TRUE(model.expected_boxes.empty());
}

TEST(StormExpectations, SegmentClicksFromStartUp) {
    Model model;
    // The model starts with all eight segments lit, so each toggle puts one out: 0xFF loses bit 0
    // and becomes 0xFE, then bit 1 for 0xFC, down to 0x00.
    const char* cathode[] = {"0xFE", "0xFC", "0xF8", "0xF0", "0xE0", "0xC0", "0x80", "0x00"};
    const char* anode[] = {"0x01", "0x03", "0x07", "0x0F", "0x1F", "0x3F", "0x7F", "0xFF"};
    for (int pin = 0; pin < 8; ++pin) {
        model.toggled(pin);
        EXPECT_EQ(model.boxes.cathode_code, cathode[pin]);
        EXPECT_EQ(model.boxes.anode_code, anode[pin]);
    }
    // Choosing a character replaces the whole pattern, so the dark display of the loop leaves no
    // trace. An 8 lights all but dp, hence 0x7F.
    model.chosen(8);
    EXPECT_EQ(model.boxes.cathode_code, "0x7F");
    EXPECT_EQ(model.boxes.anode_code, "0x80");
}

TEST(StormExpectations, PinCheckReportsTheFirstFault) {
    const std::string range = "管脚定义超出范围 0-7！";
    const std::string twice = "管脚定义重复！";
    struct Case {
        PinTexts pins;
        std::string fault;
    };
    // The second and third cases fix the order of the checks: a duplicate on the first pin wins
    // over a later "9", but "9" twice is a range fault. The full-width and Chinese characters fail
    // because their first UTF-8 byte is not an ASCII digit.
    const Case cases[] = {
        {kDefaultPins, ""},
        {{"0", "0", "9", "3", "4", "5", "6", "7"}, twice},
        {{"9", "9", "2", "3", "4", "5", "6", "7"}, range},
        {{"", "1", "2", "3", "4", "5", "6", "7"}, range},
        {{"0", "1", "2", "3", "4", "5", "6", "8"}, range},
        {{"0", "1", "2", "3", "4", "5", "6", " "}, range},
        {{"３", "1", "2", "3", "4", "5", "6", "7"}, range},
        {{"中", "1", "2", "3", "4", "5", "6", "7"}, range},
    };
    for (const Case& c : cases) EXPECT_EQ(pin_map_fault(c.pins), c.fault) << c.pins[0];
}

TEST(StormExpectations, InvalidMapShowsTheMessageAndKeepsTheCodes) {
    Model model;
    model.unlock();
    model.pins[2] = "9";
    model.toggled(0);
    EXPECT_FALSE(model.lit[0]);  // the picture swaps all the same
    // The codes were never shown before the refused click, so the boxes are still empty.
    EXPECT_TRUE(model.boxes.cathode_code.empty());
    model.chosen(3);
    EXPECT_EQ(model.selection, 3);
    // A 3 has segment a lit, so a dark a proves that the refused choice did not load its pattern.
    EXPECT_FALSE(model.lit[0]);
    EXPECT_TRUE(model.unlocked);
    // The click and the choice each ran the pin check and each expect a message of their own.
    EXPECT_EQ(model.expected_boxes.size(), 2U);
}

TEST(StormExpectations, CodeTableUnderTheDefaultAndReversedWiring) {
    const std::string table = code_table_text(kDefaultPins);
    EXPECT_NE(table.find("duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,"
                         "0x7C,0x39,0x5E,0x79,0x71}"),
              std::string::npos);
    EXPECT_NE(table.find("duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,"
                         "0x83,0xC6,0xA1,0x86,0x8E}"),
              std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests how the table
    // begins.
    EXPECT_EQ(table.rfind("//定义【共阴数码管段码】数组      0    1", 0), 0U);
    // Reversed wiring mirrors the bits of each code: a 1 lights b and c, which move from bits 1
    // and 2 to bits 6 and 5, turning 0x06 into 0x60.
    const std::string reversed = code_table_text({"7", "6", "5", "4", "3", "2", "1", "0"});
    EXPECT_NE(reversed.find("duan_yin[16]={0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,"
                            "0xEE,0x3E,0x9C,0x7A,0x9E,0x8E}"),
              std::string::npos);
}

TEST(StormLayout, SegmentButtonsAndTheirPixels) {
    // 图形按钮1 (a) stands in 外形框1 (8, 8) at (56, 40): a horizontal bar.
    const Rect& a = control("图形按钮1").rect;
    // Positions add up through the parent: 8 + 56 = 64 across and 8 + 40 = 48 down.
    EXPECT_EQ(a.left, 64);
    EXPECT_EQ(a.top, 48);
    EXPECT_EQ(a.width, 70);
    EXPECT_EQ(a.height, 13);
    EXPECT_EQ(control("按钮_修改").rect.left, 640);  // in 分组框3 at (200, 144)
    const LitSegments all{true, true, true, true, true, true, true, true};
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const SegmentPixels& pixels = pixels_of(pin, all);
        ASSERT_FALSE(pixels.coloured_points.empty());
        ASSERT_FALSE(pixels.white_points.empty());
        const Rect& rect = control(segment_name(pin)).rect;
        const Point middle{rect.left + rect.width / 2, rect.top + rect.height / 2};
        // The middle of each button must hit its own segment, even where a neighbour's rectangle
        // overlaps it.
        EXPECT_EQ(segment_at(middle, all), static_cast<int>(pin)) << pin;
        EXPECT_FALSE(pixels.is_coloured({0, 0})) << pin;  // a white corner
    }
    // Rectangles overlap: the white corner of b lies on a's shape.
    EXPECT_EQ(segment_at({a.left, a.top}, all), -1);
    const Rect& b = control("图形按钮2").rect;
    EXPECT_EQ(segment_at({b.left, b.top}, all), 0);
}

}  // namespace
}  // namespace kavelo::storm
