// The window's texts are GBK byte strings; Qt speaks UTF-16. These are the only
// places where one becomes the other, through the encoding library (gbk_codec.h
// gives the rules): its table is code page 936 itself, and Qt's own GBK codec
// needs ICU and drops a lone lead byte.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

#include "text.h"

namespace kavelo {

// GBK bytes to a QString; each byte of a fault becomes U+FFFD.
QString from_gbk(std::string_view gbk);

// A QString to GBK bytes. Each character GBK cannot hold (one code point, a
// surrogate pair included) becomes "?", as Windows does for its ANSI programs.
Text to_gbk(QStringView text);

// A UTF-8 literal as GBK, for naming controls from UTF-8 sources:
// gbk("编辑框1"); "?" for a text that has no GBK form.
Text gbk(std::string_view utf8);

}  // namespace kavelo
