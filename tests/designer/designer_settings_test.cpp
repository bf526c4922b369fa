/*
 * Checks that settings_text and options_from_settings undo each other, and that damaged text costs
 * only the fields it damages. The round trip and the truncation test start from all_changed, while
 * the bad-line test feeds hand-written text. Results are mostly compared as whole DesignerOptions,
 * so a stray change in another field also fails.
 */
#include "designer_settings.h"

#include <gtest/gtest.h>

namespace kavelo::designer {
namespace {

DesignerOptions all_changed() {
    DesignerOptions options;
    // The preset goes first because it fills board fields itself; applied later it could overwrite
    // the values set below.
    apply_preset(options, "decoder-latch");
    options.common = board::Common::kCathode;
    options.digits = 7;
    options.pins = "76543210";
    options.digit_pins = "x y";
    options.digit_order = "6543210";
    options.flip = true;
    options.mirror = true;
    options.crystal = "11.0592";
    options.cycle = 6;
    options.refresh = "120";
    options.timer = 1;
    // Holds a backslash followed by the letter n and also a real CR LF. Settings are read line by
    // line, so the value survives only if the two are written differently.
    options.shown = "A=B\\n\r\nC 显示";
    options.glyphs = {{"r", "eg"}, {"=", "g"}, {"中", "abc"}};
    options.language = CodeLanguage::kSdas;
    options.content = Content::kDemo;
    options.file = "main.c";
    options.blank = false;
    return options;
}

TEST(DesignerSettings, EveryChoiceComesBack) {
    const DesignerOptions options = all_changed();
    const std::string text = settings_text(options);
    EXPECT_TRUE(text.starts_with("kavelo-display 1\n"));
    EXPECT_EQ(options_from_settings(text), options);
    EXPECT_EQ(options_from_settings(settings_text(DesignerOptions{})), DesignerOptions{});
}

TEST(DesignerSettings, BadLinesLeaveTheirDefaults) {
    const DesignerOptions defaults;
    const DesignerOptions read = options_from_settings(
        "kavelo-display 9\r\n"
        "colour=green\r\n"
        "digits=9\r\n"
        "cycle=7\r\n"
        "timer=-1\r\n"
        "flip=yes\r\n"
        "preset=no-such-board\r\n"
        "wiring=sideways\r\n"
        "language=pascal\r\n"
        "common=both\r\n"
        "glyph=noequals\r\n"
        "glyph=ab=c\r\n"
        "shown=bad\\q\r\n"
        "pins=\xff\xfe\r\n"
        "no line\r\n"
        "=\r\n"
        "refresh=120\r\n");
    DesignerOptions expected;
    expected.refresh = "120";
    EXPECT_EQ(read, expected);
    EXPECT_EQ(options_from_settings(""), defaults);
    // The explicit length 3 keeps the NUL bytes; without it the string would end at the first one
    // and repeat the empty case.
    EXPECT_EQ(options_from_settings(std::string("\0\0\xff", 3)), defaults);
}

// A file cut anywhere gives the lines before the cut, and defaults after it.
TEST(DesignerSettings, ATruncatedFileKeepsWhatIsWhole) {
    const std::string text = settings_text(all_changed());
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const DesignerOptions read = options_from_settings(text.substr(0, length));
        EXPECT_TRUE(read.digits == 7 || read.digits == 4);
        EXPECT_TRUE(read.cycle == 6 || read.cycle == 12);
    }
    const std::size_t cut = text.find("crystal=");
    // "crystal=" is 8 characters, so cut + 10 keeps two of "11.0592", giving "11". Refresh falls
    // back to its default, 100.
    const DesignerOptions read = options_from_settings(text.substr(0, cut + 10));
    EXPECT_EQ(read.digits, 7U);
    EXPECT_EQ(read.crystal, "11");
    EXPECT_EQ(read.refresh, "100");
}

}  // namespace
}  // namespace kavelo::designer
