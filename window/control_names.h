// The GBK names of the controls the handlers address, and the window layer's
// own Chinese texts. The sources stay UTF-8, so each text is spelled in
// escapes with its readable form beside it; tests/core checks each one
// against a conversion of that readable form.
#pragma once

#include <array>
#include <string_view>

namespace kavelo::window_texts {

inline constexpr std::string_view kCharacterList =
    "\xd7\xe9\xba\xcf\xbf\xf2"
    "1";  // 组合框1

// The segment buttons 图形按钮1 .. 图形按钮8 (segments a .. dp); index 0 holds 图形按钮1.
inline constexpr std::array<std::string_view, 8> kSegmentButtonNames = {
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "1",  // 图形按钮1
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "2",  // 图形按钮2
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "3",  // 图形按钮3
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "4",  // 图形按钮4
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "5",  // 图形按钮5
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "6",  // 图形按钮6
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "7",  // 图形按钮7
    "\xcd\xbc\xd0\xce\xb0\xb4\xc5\xa5"
    "8",  // 图形按钮8
};

// The report of a fatal fault: head, the fault number, tail.
inline constexpr std::string_view kFaultReportHead =  // 程序内部错误（故障号
    "\xb3\xcc\xd0\xf2\xc4\xda\xb2\xbf\xb4\xed\xce\xf3\xa3\xa8\xb9\xca\xd5\xcf\xba\xc5 ";
inline constexpr std::string_view kFaultReportTail =  // ），程序将立即结束。
    "\xa3\xa9\xa3\xac\xb3\xcc\xd0\xf2\xbd\xab\xc1\xa2\xbc\xb4\xbd\xe1\xca\xf8\xa1\xa3";

// The caption of the OK button of message boxes.
inline constexpr std::string_view kOk = "\xc8\xb7\xb6\xa8";  // 确定

// Accessible names the window does not show: the close button, and which
// of a code area's two boxes is which (the code text, then the port bits).
inline constexpr std::string_view kClose = "\xb9\xd8\xb1\xd5";                     // 关闭
inline constexpr std::string_view kCodeText = "\xca\xae\xc1\xf9\xbd\xf8\xd6\xc6";  // 十六进制
inline constexpr std::string_view kPortBits = "\xb6\xfe\xbd\xf8\xd6\xc6";          // 二进制
// A segment button is "段 a" .. "段 dp"; the output box holds the code table.
inline constexpr std::string_view kSegment = "\xb6\xce";  // 段
inline constexpr std::string_view kCodeTable =
    "\xc9\xfa\xb3\xc9\xb5\xc4\xb6\xce\xc2\xeb\xb1\xed";  // 生成的段码表

}  // namespace kavelo::window_texts
