// What the tests expect of the main window's controls: the control table
// (made from the description), the fonts and the output box's text at start.
#pragma once

#include <array>

#include "description.h"
#include "expected_control.h"
#include "gbk.h"

namespace kavelo::test {

// Font of each control that has one of its own: face and character height.
struct ExpectedFont {
    // Matches ExpectedControl::name. The two tables are in different orders, so join them by name,
    // never by index.
    const char* name;
    const char* face;
    int pixel_height;
};

// A control without a row, such as 透明标签2 or 分组框2, has no font of its own to compare. The size must
// match the rows here too.
inline constexpr std::array<ExpectedFont, 27> kExpectedFonts{{
    {"标签1", "宋体", 12},  // default GUI font
    {"标签2", "宋体", 12},
    {"标签3", "宋体", 12},
    {"标签4", "宋体", 14},
    {"标签5", "宋体", 14},
    {"标签6", "宋体", 20},
    {"编辑框1", "宋体", 14},
    {"编辑框2", "宋体", 14},
    {"编辑框3", "宋体", 14},
    {"编辑框4", "宋体", 14},
    {"编辑框5", "宋体", 14},
    {"编辑框6", "宋体", 14},
    {"编辑框7", "宋体", 14},
    {"编辑框8", "宋体", 14},
    {"编辑框_共阴", "宋体", 16},
    {"编辑框_共阳", "宋体", 16},
    {"编辑框_共阴2", "宋体", 16},
    {"编辑框_共阳2", "宋体", 16},
    {"编辑框_常用", "宋体", 12},  // default GUI font
    {"组合框1", "宋体", 16},
    {"按钮_生成断码表", "宋体", 12},
    {"透明标签1", "楷体_GB2312", 24},
    {"透明标签4", "楷体_GB2312", 24},
    {"透明标签7", "楷体_GB2312", 24},
    {"透明标签8", "楷体_GB2312", 21},
    {"分组框1", "宋体", 12},
    {"分组框3", "宋体", 12},
}};

// The output box's text at start: six lines joined by CR LF, 467 bytes.
inline Text expected_output_text() {
    // Only the Chinese title needs gbk(), as ASCII bytes are the same in GBK. The title takes 28
    // bytes (two slashes and 13 two-byte characters), the gap 6 and the sixteen columns 80, which
    // makes 114.
    const Text line1 =
        gbk("//定义“共阴数码管段码”数组") + "      " +
        "0    1    2    3    4    5    6    7    8    9    A    b    c    d    E    F    ";
    // Ends in "}" without a semicolon, unlike line6, and the byte total counts it so: 33 + 79 + 1
    // = 113.
    const Text line2 =
        "unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,"
        "0x77,0x7C,0x39,0x5E,0x79,0x71}";
    // Differs from line1 in its blanks: seven after the title, and a tab with three blanks between
    // 7 and 8. That makes 28 + 7 + 36 + 1 + 43 = 115 bytes.
    const Text line5 = gbk("//定义“共阳数码管段码”数组") + "       " +
                       "0    1    2    3    4    5    6    7" + "\t" +
                       "   8    9    A    b    c    d    E    F    ";
    const Text line6 =
        "unsigned char code duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,"
        "0x88,0x83,0xC6,0xA1,0x86,0x8E};";
    return line1 + "\r\n" + line2 + "\r\n\r\n\r\n" + line5 + "\r\n" + line6;
}

}  // namespace kavelo::test
