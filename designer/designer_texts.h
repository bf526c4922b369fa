// The designer's own Chinese texts, as GBK bytes. The sources stay UTF-8, so
// each text is spelled in escapes with its readable form beside it;
// tests/designer checks each one against a conversion of that readable form.
#pragma once

#include <string_view>

namespace kavelo::designer::texts {

// The figures' units: "2500.0 微秒（2500 个计数）", "每秒 100.0 次".
inline constexpr std::string_view kMicroseconds = " \xce\xa2\xc3\xeb\xa3\xa8";    //  微秒（
inline constexpr std::string_view kCounts = " \xb8\xf6\xbc\xc6\xca\xfd\xa3\xa9";  //  个计数）
inline constexpr std::string_view kTimesASecondHead = "\xc3\xbf\xc3\xeb ";        // 每秒
inline constexpr std::string_view kTimesASecondTail = " \xb4\xce";                //  次

// The wiring finder: "第 3 步：" and its question.
inline constexpr std::string_view kStepHead = "\xb5\xda ";  // 第
inline constexpr std::string_view kSegmentQuestion =  //  步：板上哪一段亮了？请在下面的数字上点它。
    " \xb2\xbd\xa3\xba\xb0\xe5\xc9\xcf\xc4\xc4\xd2\xbb\xb6\xce\xc1\xc1\xc1\xcb\xa3\xbf\xc7\xeb"
    "\xd4\xda\xcf\xc2\xc3\xe6\xb5\xc4\xca\xfd\xd7\xd6\xc9\xcf\xb5\xe3\xcb\xfc\xa1\xa3";
inline constexpr std::string_view kDigitQuestion =  //  步：板上哪一位亮了？请选出它是从左数第几位。
    " \xb2\xbd\xa3\xba\xb0\xe5\xc9\xcf\xc4\xc4\xd2\xbb\xce\xbb\xc1\xc1\xc1\xcb\xa3\xbf\xc7\xeb"
    "\xd1\xa1\xb3\xf6\xcb\xfc\xca\xc7\xb4\xd3\xd7\xf3\xca\xfd\xb5\xda\xbc\xb8\xce\xbb\xa1\xa3";
// "接线已找到：段接线 75310642，位序 3210。"
inline constexpr std::string_view kFound =  // 接线已找到：段接线
    "\xbd\xd3\xcf\xdf\xd2\xd1\xd5\xd2\xb5\xbd\xa3\xba\xb6\xce\xbd\xd3\xcf\xdf ";
inline constexpr std::string_view kFoundOrder = "\xa3\xac\xce\xbb\xd0\xf2 ";  // ，位序
inline constexpr std::string_view kFoundTail = "\xa1\xa3";                    // 。
inline constexpr std::string_view kSegmentGiven =  // 这一段已经在前面的步骤里选过了。
    "\xd5\xe2\xd2\xbb\xb6\xce\xd2\xd1\xbe\xad\xd4\xda\xc7\xb0\xc3\xe6\xb5\xc4\xb2\xbd\xd6\xe8"
    "\xc0\xef\xd1\xa1\xb9\xfd\xc1\xcb\xa1\xa3";
inline constexpr std::string_view kDigitGiven =  // 这一位已经在前面的步骤里选过了。
    "\xd5\xe2\xd2\xbb\xce\xbb\xd2\xd1\xbe\xad\xd4\xda\xc7\xb0\xc3\xe6\xb5\xc4\xb2\xbd\xd6\xe8"
    "\xc0\xef\xd1\xa1\xb9\xfd\xc1\xcb\xa1\xa3";
inline constexpr std::string_view kNotAsked =
    "\xcf\xd6\xd4\xda\xb2\xbb\xce\xca\xd5\xe2\xb8\xf6\xa1\xa3";  // 现在不问这个。
inline constexpr std::string_view kNoSuchDigit =
    "\xc3\xbb\xd3\xd0\xd5\xe2\xd2\xbb\xce\xbb\xa1\xa3";  // 没有这一位。
inline constexpr std::string_view kCancelled =  // 接线向导已取消，原来的设置不变。
    "\xbd\xd3\xcf\xdf\xcf\xf2\xb5\xbc\xd2\xd1\xc8\xa1\xcf\xfb\xa3\xac\xd4\xad\xc0\xb4\xb5\xc4"
    "\xc9\xe8\xd6\xc3\xb2\xbb\xb1\xe4\xa1\xa3";

}  // namespace kavelo::designer::texts
