/*
 * Checks how the message language is chosen, from the three locale settings and from a Windows
 * language id. The values are passed as arguments, so neither the environment nor the platform of
 * the test run matters.
 */
#include <gtest/gtest.h>

#include "language.h"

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
    // The first value that is neither null nor empty decides alone: "C" in lc_all gives English
    // although lang is Chinese. Encoding and modifier suffixes are ignored, but zh_CNX is not
    // taken for zh_CN.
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
        // A null pointer must not be streamed as text, so "-" stands for it.
        EXPECT_EQ(language_of_locale(c.lc_all, c.lc_messages, c.lang), c.expected)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, WindowsLanguageIds) {
    EXPECT_EQ(language_of_langid(0x0804), Language::kChinese);  // zh-CN
    EXPECT_EQ(language_of_langid(0x1004), Language::kChinese);  // zh-SG
    EXPECT_EQ(language_of_langid(0x0404), Language::kEnglish);  // zh-TW
    EXPECT_EQ(language_of_langid(0x0409), Language::kEnglish);  // en-US
}

}  // namespace
}  // namespace kavelo::cli
