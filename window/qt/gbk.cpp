/*
 * Adapts Qt's string types to the encoding library, passing each length explicitly, so a text with
 * a zero character inside is converted whole.
 */
#include "gbk.h"

#include "gbk_codec.h"

namespace kavelo {

QString from_gbk(std::string_view gbk) {
    const std::u16string utf16 = encoding::gbk_to_utf16(gbk);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

Text to_gbk(QStringView text) {
    return encoding::utf16_to_gbk(
        std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

Text gbk(std::string_view utf8) { return encoding::utf8_to_gbk(utf8).value_or("?"); }

}  // namespace kavelo
