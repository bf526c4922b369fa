// The control table of the main window as the description gives it, in
// description order (names and texts in UTF-8).
#pragma once

#include <array>

#include "description.h"
#include "gbk.h"

namespace kavelo::test {

// Rows follow the description, which lists a group box after its children but 外形框1 before its own.
// A parent name can therefore point to a later or an earlier row, so find a parent by name, not by
// position.
struct ExpectedControl {
    const char* name;
    ControlKind kind;
    // 窗口1 appears here as a parent but has no row of its own.
    const char* parent;
    // Positions are relative to the parent: 编辑框1 at (105, 49) in 分组框3 at (200, 144) lies at (305,
    // 193) in the window. Sibling rectangles can overlap: 图形按钮1 covers x 56 to 125 and y 40 to 52,
    // 图形按钮6 x 46 to 61 and y 49 to 118, so they share 6 by 4 pixels.
    int left, top, width, height;
    int flags;
    // nullptr, used only for 编辑框_常用, means the text is not in this table but comes from
    // expected_output_text(). Test for null before building a string from this field; "" means
    // there is no text.
    const char* text;     // caption or text at start; the picture's name for picture buttons
    // The eight picture buttons share toggle_segment, so a handler name does not identify a single
    // control.
    const char* handler;  // bound to event 0, or ""
};

// Short forms of the flag bits, OR-ed together in the flags column. D is set only on 编辑框1 to 编辑框8,
// so the pin boxes start locked, as the storm's Model also assumes.
constexpr int V = flag_visible;
constexpr int D = flag_disabled;
constexpr int F = flag_focus;
using K = ControlKind;

// The size must match the number of rows. An extra row does not compile, but a missing one leaves
// a zeroed entry at the end whose name is null.
inline constexpr std::array<ExpectedControl, 43> kExpectedControls{{
    {"按钮_确认", K::button, "分组框3", 440, 58, 56, 32, V | F, "确认", "confirm_pin_map"},
    {"按钮_修改", K::button, "分组框3", 440, 19, 56, 32, V | F, "修改", "unlock_pin_map"},
    {"标签6", K::label, "分组框3", 100, 16, 320, 24, V, " a   b   c   d   e   f   g   dp", ""},
    {"编辑框1", K::edit_box, "分组框3", 105, 49, 24, 20, V | D | F, "0", ""},
    {"编辑框8", K::edit_box, "分组框3", 387, 49, 24, 20, V | D | F, "7", ""},
    {"编辑框7", K::edit_box, "分组框3", 345, 49, 24, 20, V | D | F, "6", ""},
    {"编辑框6", K::edit_box, "分组框3", 305, 49, 24, 20, V | D | F, "5", ""},
    {"编辑框5", K::edit_box, "分组框3", 265, 49, 24, 20, V | D | F, "4", ""},
    {"编辑框4", K::edit_box, "分组框3", 225, 49, 24, 20, V | D | F, "3", ""},
    {"编辑框3", K::edit_box, "分组框3", 185, 49, 24, 20, V | D | F, "2", ""},
    {"编辑框2", K::edit_box, "分组框3", 145, 49, 24, 20, V | D | F, "1", ""},
    {"标签5", K::label, "分组框3", 8, 45, 92, 32, V, "对应P口管脚：", ""},
    {"标签4", K::label, "分组框3", 12, 15, 88, 32, V, "数码管管脚：", ""},
    {"分组框3", K::group_box, "窗口1", 200, 144, 512, 100, V, "", ""},
    {"编辑框_共阳2", K::edit_box, "分组框2", 157, 20, 88, 24, V | F, "", ""},
    {"编辑框_共阳", K::edit_box, "分组框2", 77, 20, 72, 24, V | F, "", ""},
    {"标签3", K::label, "分组框2", 13, 20, 56, 24, V, "共阳段码：", ""},
    {"分组框2", K::group_box, "窗口1", 200, 58, 264, 56, V, "", ""},
    {"编辑框_共阴2", K::edit_box, "分组框1", 156, 18, 88, 24, V | F, "", ""},
    {"标签2", K::label, "分组框1", 12, 18, 56, 24, V, "共阴段码：", ""},
    {"编辑框_共阴", K::edit_box, "分组框1", 76, 18, 72, 24, V | F, "", ""},
    {"分组框1", K::group_box, "窗口1", 200, 2, 264, 56, V, "", ""},
    {"按钮_生成断码表", K::button, "窗口1", 537, 79, 136, 32, V | F, "生成断码表",
     "generate_code_table"},
    {"编辑框_常用", K::edit_box, "窗口1", 8, 264, 704, 88, V | F, nullptr, ""},
    {"标签1", K::label, "窗口1", 536, 22, 56, 24, V, "显示字符：", ""},
    {"组合框1", K::combo_box, "窗口1", 600, 24, 72, 24, V | F, "8", "show_character"},
    {"外形框1", K::shape_box, "窗口1", 8, 8, 184, 248, V, "", ""},
    {"图形按钮8", K::picture_button, "外形框1", 132, 188, 13, 13, V, "dot_on", "toggle_segment"},
    {"透明标签8", K::trans_label, "外形框1", 131, 200, 24, 24, V, "dp", ""},
    {"透明标签7", K::trans_label, "外形框1", 85, 86, 16, 24, V, "g", ""},
    {"透明标签6", K::trans_label, "外形框1", 28, 72, 16, 24, V, "f", ""},
    {"透明标签5", K::trans_label, "外形框1", 26, 137, 16, 24, V, "e", ""},
    {"透明标签4", K::trans_label, "外形框1", 83, 201, 16, 24, V, "d", ""},
    {"透明标签3", K::trans_label, "外形框1", 139, 144, 16, 24, V, "c", ""},
    {"透明标签2", K::trans_label, "外形框1", 141, 72, 16, 24, V, "b", ""},
    {"透明标签1", K::trans_label, "外形框1", 86, 14, 16, 24, V, "a", ""},
    {"图形按钮7", K::picture_button, "外形框1", 55, 114, 70, 13, V, "hbar_on", "toggle_segment"},
    {"图形按钮6", K::picture_button, "外形框1", 46, 49, 16, 70, V, "vbar_on", "toggle_segment"},
    {"图形按钮5", K::picture_button, "外形框1", 44, 122, 16, 70, V, "vbar_on", "toggle_segment"},
    {"图形按钮4", K::picture_button, "外形框1", 52, 188, 70, 13, V, "hbar_on", "toggle_segment"},
    {"图形按钮2", K::picture_button, "外形框1", 120, 48, 16, 70, V, "vbar_on", "toggle_segment"},
    {"图形按钮3", K::picture_button, "外形框1", 118, 123, 16, 70, V, "vbar_on", "toggle_segment"},
    {"图形按钮1", K::picture_button, "外形框1", 56, 40, 70, 13, V, "hbar_on", "toggle_segment"},
}};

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
