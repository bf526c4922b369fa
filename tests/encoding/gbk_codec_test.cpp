// Expected bytes come from Python's gbk codec and glibc's iconv (decoding
// with errors="replace"), and from code page 936's euro sign at 0x80.
#include <gtest/gtest.h>

#include <string>

#include "gbk_codec.h"

#ifndef _WIN32
#include <iconv.h>
#endif

namespace kavelo::encoding {
namespace {

struct DecodeCase {
    const char* what;
    std::string gbk;
    std::string utf8;
};

TEST(GbkCodec, Decodes) {
    const DecodeCase cases[] = {
        {"empty", "", ""},
        {"ASCII", "abc 0x3F\r\n", "abc 0x3F\r\n"},
        {"Chinese", "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd2\xf5", "编辑框_共阴"},
        {"first code", "\x81\x40", "丂"},
        {"trail byte 0x80", "\xb9\x80", "箑"},
        {"last code", "\xfe\x4f", "\uFA29"},
        {"GBK's middle dot and dash", "\xa1\xa4\xa1\xaa", "·—"},
        {"0x80 is the euro sign", "\x80", "€"},
        {"0xFF", "a\xff", "a\uFFFD"},
        {"lone lead byte at the end", "ab\xb9", "ab\uFFFD"},
        {"lead byte before a space", "\xb9 z", "\uFFFD z"},
        {"lead byte before DEL", "\xb9\x7f", "\uFFFD\x7f"},
        {"lead byte before 0xFF", "\xb9\xff", "\uFFFD\uFFFD"},
        {"undefined code, ASCII trail", "\xa1\x41",
         "\uFFFD"
         "A"},
        {"undefined code, then a whole one", "\xaa\xa1\xa1", "\uFFFD\u3000"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8);
        const std::u16string utf16 = gbk_to_utf16(c.gbk);
        // Every decoded character is in the BMP, so UTF-16 has one unit each,
        // and the lossy way back gives "?" for each U+FFFD.
        EXPECT_EQ(utf16_to_gbk(utf16).size(), c.gbk.size());
    }
}

TEST(GbkCodec, EncodesStrictly) {
    const struct {
        const char* utf8;
        std::optional<std::string> gbk;
    } cases[] = {
        {"", ""},
        {"错误！ 0x3F", "\xb4\xed\xce\xf3\xa3\xa1 0x3F"},
        {"【共阴】“共阳”", "\xa1\xbe\xb9\xb2\xd2\xf5\xa1\xbf\xa1\xb0\xb9\xb2\xd1\xf4\xa1\xb1"},
        {"€", "\x80"},
        {"\u3000", "\xa1\xa1"},
        {"\xf0\x9f\x98\x80", std::nullopt},  // no GBK code beyond the BMP
        {"\u30FB", std::nullopt},            // GB2312's middle dot, not GBK's
        {"\uE000", std::nullopt},            // private use
        {"\u05D0", std::nullopt},
        {"a\xff", std::nullopt},         // not UTF-8
        {"\xc0\x80", std::nullopt},      // an overlong NUL
        {"\xed\xa0\x80", std::nullopt},  // a surrogate
        {"\xe7\xbc", std::nullopt},      // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk) << c.utf8;
}

TEST(GbkCodec, TypedTextGivesOneQuestionMarkPerCharacterGbkLacks) {
    // An emoji (a surrogate pair), a lone low surrogate, a Hebrew letter,
    // text GBK has, and a lone high surrogate at the end.
    const std::u16string typed =
        u"a\xD83D\xDE00" + std::u16string(1, 0xDC00) + u"\u05D0z共€" + std::u16string(1, 0xD800);
    EXPECT_EQ(utf16_to_gbk(typed), "a???z\xb9\xb2\x80?");
    EXPECT_EQ(gbk_to_utf16("\xb9\xb2\x80"), u"共€");
}

#ifndef _WIN32
// Converts one code with iconv; false when iconv refuses it.
bool iconv_convert(iconv_t cd, std::string in, std::string& out) {
    out.assign(8, '\0');
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const std::size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out.resize(out.size() - out_left);
    return rc != static_cast<std::size_t>(-1) && in_left == 0;
}

// iconv's "(iconv_t)-1" failure value.
bool failed(iconv_t cd) { return cd == reinterpret_cast<iconv_t>(-1); }  // NOLINT

TEST(GbkCodec, EveryCodeAgreesWithIconv) {
    const iconv_t decoder = iconv_open("UTF-8", "GBK");
    const iconv_t encoder = iconv_open("GBK", "UTF-32LE");
    if (failed(decoder) || failed(encoder)) GTEST_SKIP() << "iconv lacks GBK";
    std::string expected;
    int codes = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const GbkStep step = decode_gbk(pair);
            if (iconv_convert(decoder, pair, expected)) {
                ++codes;
                EXPECT_EQ(step.length, 2U) << lead << ' ' << trail;
                EXPECT_EQ(gbk_to_utf8(pair), expected) << lead << ' ' << trail;
            } else {
                EXPECT_EQ(step.character, kReplacementCharacter) << lead << ' ' << trail;
            }
        }
    }
    EXPECT_EQ(codes, 21791);
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string utf32{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8), '\0', '\0'};
        std::string ours;
        const bool known = iconv_convert(encoder, utf32, expected);
        ASSERT_EQ(append_gbk(c, ours), known) << std::hex << static_cast<unsigned>(c);
        if (known) {
            EXPECT_EQ(ours, expected) << std::hex << static_cast<unsigned>(c);
        }
    }
    iconv_close(decoder);
    iconv_close(encoder);
}
#endif

}  // namespace
}  // namespace kavelo::encoding
