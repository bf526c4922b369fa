// The window's texts are GBK byte strings; Qt speaks UTF-16. These are the only
// places where one becomes the other.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

#include "text.h"

namespace kavelo {

// GBK bytes to a QString. Bytes that are not GBK become U+FFFD (a lone lead
// byte at the end included), so any text can be shown.
QString from_gbk(std::string_view gbk);

// A QString to GBK bytes. Each character GBK cannot hold (one code point, a
// surrogate pair included) becomes "?", as Windows does for its ANSI programs.
Text to_gbk(QStringView text);

// Strict form for data the program ships: false when a character has no GBK
// form, and `out` is then left unspecified.
bool to_gbk_exact(QStringView text, Text& out);

// A UTF-8 literal as GBK, for naming controls from UTF-8 sources:
// gbk("编辑框1").
Text gbk(std::string_view utf8);

}  // namespace kavelo
