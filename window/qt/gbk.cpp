#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kavelo {
namespace {

constexpr const char* kCodec = "GBK";

// True when the last byte starts a double-byte character that never got its
// second byte; Qt's decoder drops such a byte silently.
bool ends_in_lone_lead_byte(std::string_view gbk) {
    bool lead = false;
    for (const char c : gbk) {
        const auto byte = static_cast<unsigned char>(c);
        lead = !lead && byte >= 0x81 && byte <= 0xFE;
    }
    return lead;
}

}  // namespace

QString from_gbk(std::string_view gbk) {
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    QString result = decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
    if (ends_in_lone_lead_byte(gbk)) result.append(QChar::ReplacementCharacter);
    return result;
}

Text to_gbk(QStringView text) {
    // The encoder already writes one "?" per character it cannot encode.
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool to_gbk_exact(QStringView text, Text& out) {
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return !encoder.hasError();
}

Text gbk(std::string_view utf8) {
    return to_gbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace kavelo
