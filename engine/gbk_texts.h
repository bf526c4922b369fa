// Every Chinese text the engine shows or writes, as GBK bytes. The sources stay
// UTF-8, so each text is spelled in escapes with its readable form beside it;
// tests/engine checks each one against a conversion of that readable form.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kavelo::gbk {

// Radix conversion errors.
inline constexpr std::string_view kRadixError =  // 参数错误-进制只能在2-36之间
    "\xb2\xce\xca\xfd\xb4\xed\xce\xf3-\xbd\xf8\xd6\xc6\xd6\xbb\xc4\xdc\xd4\xda"
    "2-36\xd6\xae\xbc\xe4";
inline constexpr std::string_view kInvalidNumberHead =  // 参数错误-
    "\xb2\xce\xca\xfd\xb4\xed\xce\xf3-";
inline constexpr std::string_view kInvalidNumberMiddle =  // 不是一个有效的
    "\xb2\xbb\xca\xc7\xd2\xbb\xb8\xf6\xd3\xd0\xd0\xa7\xb5\xc4";
inline constexpr std::string_view kInvalidNumberTail =  // 进制数！
    "\xbd\xf8\xd6\xc6\xca\xfd\xa3\xa1";

// Chinese numerals: index 1 .. 9 hold 一 .. 九, index 0 is unused.
inline constexpr std::array<std::string_view, 10> kNumeralDigits = {
    "",
    "\xd2\xbb",  // 一
    "\xb6\xfe",  // 二
    "\xc8\xfd",  // 三
    "\xcb\xc4",  // 四
    "\xce\xe5",  // 五
    "\xc1\xf9",  // 六
    "\xc6\xdf",  // 七
    "\xb0\xcb",  // 八
    "\xbe\xc5",  // 九
};
inline constexpr std::string_view kNumeralTen = "\xca\xae";  // 十

// Pin map messages and their title.
inline constexpr std::string_view kPinRangeMessage =  // 管脚定义超出范围 0-7！
    "\xb9\xdc\xbd\xc5\xb6\xa8\xd2\xe5\xb3\xac\xb3\xf6\xb7\xb6\xce\xa7 0-7\xa3\xa1";
inline constexpr std::string_view kPinDuplicateMessage =  // 管脚定义重复！
    "\xb9\xdc\xbd\xc5\xb6\xa8\xd2\xe5\xd6\xd8\xb8\xb4\xa3\xa1";
inline constexpr std::string_view kErrorTitle = "\xb4\xed\xce\xf3\xa3\xa1";  // 错误！

// Control names.
inline constexpr std::string_view kCathodeCodeBox =  // 编辑框_共阴
    "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd2\xf5";
inline constexpr std::string_view kCathodeBitsBox =  // 编辑框_共阴2
    "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd2\xf5"
    "2";
inline constexpr std::string_view kAnodeCodeBox =  // 编辑框_共阳
    "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd1\xf4";
inline constexpr std::string_view kAnodeBitsBox =  // 编辑框_共阳2
    "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd1\xf4"
    "2";
inline constexpr std::string_view kOutputBox =  // 编辑框_常用
    "\xb1\xe0\xbc\xad\xbf\xf2_\xb3\xa3\xd3\xc3";
// The pin boxes of pins a .. dp (tags 1 .. 8).
inline constexpr std::array<std::string_view, 8> kPinBoxNames = {
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "1",  // 编辑框1
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "2",  // 编辑框2
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "3",  // 编辑框3
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "4",  // 编辑框4
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "5",  // 编辑框5
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "6",  // 编辑框6
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "7",  // 编辑框7
    "\xb1\xe0\xbc\xad\xbf\xf2"
    "8",  // 编辑框8
};

// Comment lines above the generated arrays. The labels stand above the "x"
// of their entries, counting a Chinese character as two columns.
// "//定义【共阴数码管段码】数组", six blanks, the labels 0 .. F four blanks apart, a blank, CR LF.
inline constexpr std::string_view kCathodeHeader =
    "//\xb6\xa8\xd2\xe5\xa1\xbe\xb9\xb2\xd2\xf5\xca\xfd\xc2\xeb\xb9\xdc\xb6\xce\xc2\xeb\xa1\xbf"
    "\xca\xfd\xd7\xe9      0    1    2    3    4    5    6    7    8    9    A    b    c    d"
    "    E    F \r\n";
// "//定义【共阳数码管段码】数组", seven blanks, the labels as above, a blank, CR LF.
inline constexpr std::string_view kAnodeHeader =
    "//\xb6\xa8\xd2\xe5\xa1\xbe\xb9\xb2\xd1\xf4\xca\xfd\xc2\xeb\xb9\xdc\xb6\xce\xc2\xeb\xa1\xbf"
    "\xca\xfd\xd7\xe9       0    1    2    3    4    5    6    7    8    9    A    b    c    d"
    "    E    F \r\n";

// The titles of those lines, 定义【共阴数码管段码】数组 and 定义【共阳数码管段码】数组:
// 13 characters of two columns after the two of the comment marks.
inline constexpr std::size_t kTitleColumns = 28;
inline constexpr std::string_view kCathodeTitle = kCathodeHeader.substr(2, kTitleColumns - 2);
inline constexpr std::string_view kAnodeTitle = kAnodeHeader.substr(2, kTitleColumns - 2);

}  // namespace kavelo::gbk
