/*
 * Checks how the user's language is chosen and how file errors are worded in it. The choice is
 * tested from plain values, locale strings or a Windows language number, so neither the
 * environment nor the system's settings affect the result. Error texts are then asked for in both
 * languages, for a known error and for ones that have only a number.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "language.h"
#include "messages.h"

namespace kavelo::cli {
namespace {

TEST(Language, LocaleNames) {
    struct Case {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        Language expected;
    };
    constexpr auto zh = Language::kChinese;
    constexpr auto en = Language::kEnglish;
    // The territory must match whole: zh_CNX is not zh_CN, while an encoding or modifier after the
    // name is ignored.
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN", zh},
        {nullptr, nullptr, "zh_CN.GB18030", zh},
        {nullptr, nullptr, "zh_SG.UTF-8@euro", zh},
        {nullptr, nullptr, "zh_TW.UTF-8", en},
        {nullptr, nullptr, "zh_CNX", en},
        {nullptr, nullptr, "en_US.UTF-8", en},
        {nullptr, nullptr, nullptr, en},
        // An empty value is no value.
        {"", "", "zh_CN.UTF-8", zh},
        {"C", nullptr, "zh_CN.UTF-8", en},
        {nullptr, "zh_CN.UTF-8", "C", zh},
        {"zh_CN.UTF-8", "C", "C", zh},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language_of_locale(c.lc_all, c.lc_messages, c.lang), c.expected)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, WindowsLanguageIds) {
    // The low ten bits are the language, 4 for Chinese, and the rest the region: 0x0804 is region
    // 2, 0x0404 region 1.
    EXPECT_EQ(language_of_langid(0x0804), Language::kChinese);  // zh-CN
    EXPECT_EQ(language_of_langid(0x1004), Language::kChinese);  // zh-SG
    EXPECT_EQ(language_of_langid(0x0404), Language::kEnglish);  // zh-TW
    EXPECT_EQ(language_of_langid(0x0409), Language::kEnglish);  // en-US
}

// Errors kavelo-gen has no words for still say which they are.
TEST(Language, FileErrorsWithoutWordsGiveTheirNumber) {
    EXPECT_EQ(file_error_reason(Language::kEnglish, {ENOSPC}), "No space left on device");
    EXPECT_EQ(file_error_reason(Language::kChinese, {ENOSPC}), "磁盘空间不足");
    EXPECT_EQ(file_error_reason(Language::kEnglish, {EDOM}),
              "system error " + std::to_string(EDOM));
    EXPECT_EQ(file_error_reason(Language::kChinese, {EDOM}), "系统错误 " + std::to_string(EDOM));
    // With errno 0 the second number, a Windows error code, is reported.
    EXPECT_EQ(file_error_reason(Language::kEnglish, {0, 1392}), "Windows error 1392");
    EXPECT_EQ(file_error_reason(Language::kChinese, {0, 1392}), "Windows 错误 1392");
}

}  // namespace
}  // namespace kavelo::cli
