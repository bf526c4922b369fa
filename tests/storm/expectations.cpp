/*
 * Derives the expected codes and messages from plain segment lists and pin texts. codes_of does
 * the bit work for one diagram, and code_table_lines runs it over the sixteen character patterns.
 * Both need a map for which pin_map_fault returned an empty text, because they read each pin's
 * first character as a digit 0 to 7 without checking it.
 */
#include "expectations.h"

#include <QStringEncoder>
#include <cstdio>
#include <string_view>

namespace kavelo::storm {
namespace {

// The lit segments of 0-9, A, b, c, d, E, F, as the character table lists them.
constexpr std::array<std::string_view, 16> kPatterns = {
    "abcdef",  "bc",     "abdeg",  "abcdg", "bcfg", "acdfg", "acdefg", "abc",
    "abcdefg", "abcdfg", "abcefg", "cdefg", "adef", "bcdeg", "adefg",  "aefg",
};

std::string utf8_to_gbk(const char* utf8) { return gbk_bytes(QString::fromUtf8(utf8)); }

std::string hex_code(int value) {
    // Room for "0x", two digits and the terminating zero; callers pass values of at most 0xFF.
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "0x%02X", value);
    return buffer.data();
}

// A header line: its title, then the sixteen column labels four blanks
// apart, with one blank after the last.
std::string header(const char* kind, int gap) {
    // The title and kind are converted to GBK, while the labels are ASCII and can be appended as
    // they are.
    std::string line =
        utf8_to_gbk("//定义【") + utf8_to_gbk(kind) + utf8_to_gbk("数码管段码】数组");
    line += std::string(static_cast<std::size_t>(gap), ' ');
    for (const char* label :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "b", "c", "d", "E"})
        line += std::string(label) + "    ";
    return line + "F ";
}

}  // namespace

std::string gbk_bytes(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString pin_map_fault(const PinTexts& pins) {
    std::array<std::string, 8> bytes;
    for (std::size_t i = 0; i < pins.size(); ++i) bytes[i] = gbk_bytes(pins[i]);
    // Pins are checked in order, range before duplicates, and the first fault wins. With "1", "1",
    // "9" the result is the duplicate message, because pin 0 already matches pin 1 before the 9 is
    // reached.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The first byte as a signed byte; an empty text counts as 0.
        const int first = bytes[i].empty() ? 0 : static_cast<signed char>(bytes[i][0]);
        // A Chinese character's lead byte is negative as a signed byte, and "?" is 63, above '7'
        // (55), so both are out of range, as is an empty text.
        if (first < '0' || first > '7') return QStringLiteral("管脚定义超出范围 0-7！");
        for (std::size_t j = 0; j < bytes.size(); ++j)
            if (j != i && bytes[j] == bytes[i]) return QStringLiteral("管脚定义重复！");
    }
    return {};
}

Codes codes_of(const LitSegments& lit, const PinTexts& pins) {
    int cathode = 0;
    // Each lit segment sets the port bit named by its pin's text. For "1" (segments b and c) with
    // b on 7 and c on 2, the cathode code is 0x84 and the anode code 0x7B.
    for (std::size_t pin = 0; pin < pins.size(); ++pin)
        if (lit[pin]) cathode |= 1 << (pins[pin].at(0).unicode() - u'0');
    const int anode = ~cathode & 0xFF;
    const auto bits = [](int value) {
        std::string text;
        for (int bit = 7; bit >= 0; --bit) text += (value >> bit & 1) != 0 ? '1' : '0';
        return text;
    };
    return {bits(cathode), hex_code(cathode), bits(anode), hex_code(anode)};
}

LitSegments character_pattern(int index) {
    LitSegments lit{};
    // No pattern contains dp, so the last element stays false. An index outside 0 to 15, negative
    // ones included, makes at() throw.
    for (const char segment : kPatterns.at(static_cast<std::size_t>(index)))
        lit[static_cast<std::size_t>(segment - 'a')] = true;
    return lit;
}

std::array<std::string, 6> code_table_lines(const PinTexts& pins) {
    std::string cathode;
    std::string anode;
    for (int k = 0; k < 16; ++k) {
        const Codes codes = codes_of(character_pattern(k), pins);
        const char* separator = k < 15 ? "," : "";
        cathode += codes.cathode_code + separator;
        anode += codes.anode_code + separator;
    }
    return {header("共阴", 6), "unsigned char code duan_yin[16]={" + cathode + "};", "", "",
            header("共阳", 7), "unsigned char code duan_yang[16]={" + anode + "};"};
}

}  // namespace kavelo::storm
