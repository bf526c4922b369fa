#include "window_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo {
namespace {

TEST(FittingHeight, TheScaledHeightLoweredOnlyAsFarAsTheTextNeeds) {
    struct Case {
        const char* what;
        int height_96;
        int height_scaled;
        int largest_that_fits;  // the platform's measure: fits at this height and below
        int expected;
    };
    const Case cases[] = {
        {"fits at the scaled height", 12, 15, 99, 15},
        // The default GUI font at 125 %: 15 pixels break the output box's lines.
        {"one pixel less fits", 12, 15, 14, 14},
        {"nothing above 96 DPI fits", 12, 24, 5, 12},
        {"at 96 DPI", 14, 14, 3, 14},
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        const int height = fitting_height(c.height_96, c.height_scaled, [&](int h) {
            asked.push_back(h);
            return h <= c.largest_that_fits;
        });
        EXPECT_EQ(height, c.expected) << c.what;
        // Never measured below the 96-DPI height, nor above the scaled one.
        for (const int h : asked) {
            EXPECT_GT(h, c.height_96) << c.what;
            EXPECT_LE(h, c.height_scaled) << c.what;
        }
    }
}

TEST(WindowFonts, TheDefaultGuiFontIsSongtiAt12Pixels) {
    EXPECT_EQ(default_gui_font(), (Font{"\xcb\xce\xcc\xe5", 12}));  // 宋体
    Record own;
    own.font = Font{"\xbf\xac\xcc\xe5_GB2312", 21};  // 楷体_GB2312
    EXPECT_EQ(font_of(own), *own.font);
    EXPECT_EQ(font_of(Record{}), default_gui_font());
}

TEST(WindowFonts, StandInsAsACssFamilyList) {
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"\xcb\xce\xcc\xe5",  // 宋体
         "\"Kavelo UMing\", \"\xcb\xce\xcc\xe5\", \"SimSun\", \"Songti SC\", \"STSong\", serif"},
        {"\xbf\xac\xcc\xe5_GB2312",  // 楷体_GB2312
         "\"Kavelo UKai\", \"\xbf\xac\xcc\xe5_GB2312\", \"KaiTi\", \"Kaiti SC\", \"STKaiti\", "
         "serif"},
        // A face the table does not know comes first, before 宋体's list; quotes
        // in a name cannot end it.
        {"Odd\"Face",
         "\"OddFace\", \"Kavelo UMing\", \"\xcb\xce\xcc\xe5\", \"SimSun\", \"Songti SC\", "
         "\"STSong\", serif"},
    };
    for (const Case& c : cases) EXPECT_EQ(css_font_family(c.face), c.family) << c.face;
    EXPECT_EQ(stand_ins("\xcb\xce\xcc\xe5").debian, "AR PL UMing CN");
    EXPECT_EQ(stand_ins("\xbf\xac\xcc\xe5").debian, "AR PL UKai CN");  // 楷体
}

}  // namespace
}  // namespace kavelo
