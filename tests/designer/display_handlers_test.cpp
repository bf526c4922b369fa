// The designer's window as its user drives it, on the memory back end: what
// typing and choosing change, the scan's frames, the wiring finder, copying,
// saving and the settings kept between runs. Expected codes and wirings come
// from the segment tables and the boards' documentation, not from the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "display_window_fixture.h"
#include "gbk_codec.h"
#include "preview_picture.h"
#include "segment_images.h"

namespace kavelo::test {
namespace {

namespace preview = designer::preview;

std::uint32_t rgb(const preview::Colour& c) {
    return static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 | c[2];
}

// Whether segment `segment` (0 a .. 6 g) of digit `digit` (0: the leftmost)
// is drawn lit.
bool lit(const BmpImage& image, unsigned digit, unsigned segment) {
    const preview::PixelPoint centre = preview::segment_centre(segment);
    return image.at(static_cast<int>(digit) * preview::kCellWidth + centre.x, centre.y) ==
           rgb(preview::kLit);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using DisplayWindow = DisplayWindowTest;

TEST_F(DisplayWindow, OpensWithTheDefaultsCodeAndPreview) {
    open();
    // Common cathode on P0.0 .. P0.7 in order: 0 is 0x3F, 1 is 0x06.
    EXPECT_TRUE(contains(text("编辑框_代码"), "0x3F,0x06")) << text("编辑框_代码");
    EXPECT_TRUE(text("编辑框_命令行").starts_with("kavelo-gen")) << text("编辑框_命令行");
    EXPECT_EQ(selection("组合框_预设"), 6);  // 自定义
    EXPECT_EQ(text("编辑框_晶振"), "12");
    EXPECT_FALSE(text("编辑框_重装值").empty());
    EXPECT_EQ(preview().width, 4 * preview::kCellWidth);
}

TEST_F(DisplayWindow, TypingWhatIsShownRedrawsThePreviewAndTheDemo) {
    open();
    type("编辑框_显示内容", "8888");
    for (unsigned digit = 0; digit < 4; ++digit)
        for (unsigned segment = 0; segment < 7; ++segment)
            EXPECT_TRUE(lit(preview(), digit, segment)) << digit << " " << segment;
    type("编辑框_显示内容", "1111");
    for (unsigned digit = 0; digit < 4; ++digit) {
        EXPECT_FALSE(lit(preview(), digit, 0)) << digit;  // a
        EXPECT_TRUE(lit(preview(), digit, 1)) << digit;   // b
        EXPECT_TRUE(lit(preview(), digit, 2)) << digit;   // c
        EXPECT_FALSE(lit(preview(), digit, 6)) << digit;  // g
    }
    choose("组合框_内容", 3);  // 演示程序
    type("编辑框_显示内容", "HELP");
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--demo HELP")) << text("编辑框_命令行");
    EXPECT_TRUE(contains(text("编辑框_代码"), "HELP"));
    EXPECT_FALSE(enabled("组合框_文件"));  // main.c alone
}

TEST_F(DisplayWindow, ABadValueIsToldInTheHintBoxNeverACrash) {
    open();
    for (const char* crystal : {"", "abc", "0", "99999999999", "-1"}) {
        type("编辑框_晶振", crystal);
        EXPECT_FALSE(text("编辑框_提示").empty()) << crystal;
    }
    type("编辑框_晶振", "12");
    type("编辑框_段接线", "0123456");  // one bit short
    EXPECT_FALSE(text("编辑框_提示").empty());
    EXPECT_TRUE(text("编辑框_代码").empty());
    type("编辑框_段接线", "01234567");
    EXPECT_FALSE(text("编辑框_代码").empty());
}

// The decoder board: 8 digits, common cathode, a 74HC138 on P2.2-P2.4 with
// digit 1 on Y7 (docs/kavelo-gen.md's table of boards).
TEST_F(DisplayWindow, APresetFillsTheBoardFields) {
    open();
    choose("组合框_预设", 1);
    EXPECT_EQ(selection("组合框_位数"), 7);
    EXPECT_EQ(selection("组合框_共阴共阳"), 0);
    EXPECT_EQ(selection("组合框_位选方式"), 1);
    EXPECT_EQ(text("编辑框_位选引脚"), "234");
    EXPECT_EQ(selection("组合框_位序"), 1);  // 76543210
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--board decoder")) << text("编辑框_命令行");
    EXPECT_EQ(preview().width, 8 * preview::kCellWidth);
    EXPECT_EQ(native().control(gbk("图形按钮_预览")).geometry.width, 8 * preview::kCellWidth);
    // Fewer digits on the same board: still code, no refusal.
    choose("组合框_位数", 5);
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--digits 6")) << text("编辑框_命令行");
    EXPECT_TRUE(text("编辑框_代码").size() > 0) << text("编辑框_提示");
    choose("组合框_位数", 7);
    // 自定义 keeps the fields as they are.
    choose("组合框_预设", 6);
    EXPECT_EQ(selection("组合框_位数"), 7);
    EXPECT_EQ(text("编辑框_位选引脚"), "234");
}

// On a board of its own, digit 1 on line 0 and one select pin a digit.
TEST_F(DisplayWindow, MoreDigitsTakeMoreSelectPins) {
    open();
    choose("组合框_位数", 5);
    EXPECT_EQ(text("编辑框_位选引脚"), "012345");
    EXPECT_EQ(selection("组合框_位序"), 0);
    EXPECT_FALSE(text("编辑框_代码").empty()) << text("编辑框_提示");
    choose("组合框_位序", 1);
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--digit-order 543210")) << text("编辑框_命令行");
    choose("组合框_位数", 2);
    EXPECT_EQ(selection("组合框_位序"), 1);
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--digit-order 210")) << text("编辑框_命令行");
}

TEST_F(DisplayWindow, TheTimerStepsTheScanOneDigitAtATime) {
    open();
    type("编辑框_显示内容", "8888");
    choose("组合框_速度", 1);
    click("按钮_开始扫描");
    EXPECT_EQ(native().timer_interval(), 300);
    EXPECT_FALSE(enabled("按钮_开始扫描"));
    EXPECT_TRUE(enabled("按钮_停止扫描"));
    for (unsigned frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const BmpImage image = preview();
        for (unsigned digit = 0; digit < 4; ++digit)
            EXPECT_EQ(lit(image, digit, 0), digit == frame % 4) << digit;
        native().tick();
    }
    choose("组合框_速度", 2);
    EXPECT_EQ(native().timer_interval(), 100);
    click("按钮_停止扫描");
    EXPECT_FALSE(native().timer_interval());
    for (unsigned digit = 0; digit < 4; ++digit) EXPECT_TRUE(lit(preview(), digit, 0));
    native().tick();  // a tick after the stop changes nothing
    EXPECT_TRUE(lit(preview(), 1, 0));
}

TEST_F(DisplayWindow, OwnGlyphsGoToTheCommandLine) {
    open();
    type("编辑框_字符", "H");
    for (const char* segment : {"图形按钮2", "图形按钮3", "图形按钮5", "图形按钮6", "图形按钮7"})
        click(segment);
    click("按钮_添加");
    EXPECT_EQ(text("编辑框_已有字形"), "H=bcefg");
    EXPECT_TRUE(contains(text("编辑框_命令行"), "H=bcefg")) << text("编辑框_命令行");
    // Another character, then H again: its segments come back to the digit.
    const auto segment_lit = [this](int button, SegmentShape shape) {
        return is_lit_image(window->picture(gbk("图形按钮" + std::to_string(button))), shape);
    };
    type("编辑框_字符", "L");
    click("图形按钮2");
    EXPECT_FALSE(segment_lit(2, SegmentShape::vbar));
    type("编辑框_字符", "H");
    EXPECT_TRUE(segment_lit(2, SegmentShape::vbar));
    EXPECT_TRUE(segment_lit(7, SegmentShape::hbar));
    EXPECT_FALSE(segment_lit(1, SegmentShape::hbar));
    EXPECT_FALSE(segment_lit(8, SegmentShape::dot));
    click("按钮_删除");
    EXPECT_EQ(text("编辑框_已有字形"), "");
    EXPECT_FALSE(contains(text("编辑框_命令行"), "--glyph"));
    click("按钮_删除");  // none left: said, not a fault
    EXPECT_FALSE(text("编辑框_提示").empty());
}

// Each port bit lights the segment of its own letter, and the lines light
// the digits from the right: --pins 01234567 and --digit-order 3210.
TEST_F(DisplayWindow, TheWiringFinderFillsThePinsAndTheOrder) {
    open();
    type("编辑框_段接线", "76543210");
    click("按钮_开始向导");
    // The board stays as the finder found it until the flow ends.
    EXPECT_FALSE(enabled("分组框_电路板"));
    type("编辑框_段接线", "01234576");
    EXPECT_EQ(text("编辑框_段接线"), "76543210");
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--self-test")) << text("编辑框_命令行");
    const std::string asked = text("编辑框_向导");
    EXPECT_FALSE(asked.empty());
    // Each question takes the keys to the control that answers it.
    EXPECT_EQ(focused(), "图形按钮1");
    for (int segment = 1; segment <= 8; ++segment)
        click(("图形按钮" + std::to_string(segment)).c_str());
    EXPECT_TRUE(enabled("组合框_亮的位"));
    EXPECT_EQ(focused(), "组合框_亮的位");
    for (int digit = 4; digit >= 1; --digit) choose("组合框_亮的位", digit - 1);
    EXPECT_TRUE(enabled("分组框_电路板"));
    EXPECT_FALSE(enabled("组合框_亮的位"));
    EXPECT_EQ(text("编辑框_段接线"), "01234567");
    EXPECT_EQ(selection("组合框_位序"), 1);
    EXPECT_TRUE(contains(text("编辑框_命令行"), "--digit-order 3210")) << text("编辑框_命令行");
    EXPECT_FALSE(contains(text("编辑框_命令行"), "--self-test"));
}

// The code box is too long to be read out at each change: its status line,
// live, says that it changed and how long it is, at every change, even one
// that keeps its length.
TEST_F(DisplayWindow, TheStatusLineTellsEachChangeOfTheCode) {
    open();
    const auto status_for = [](const std::string& code) {
        std::size_t lines = 0;
        for (const char c : code) lines += c == '\n' ? 1 : 0;
        if (!code.empty() && code.back() != '\n') ++lines;
        return "代码已更新，共 " + std::to_string(lines) + " 行";
    };
    EXPECT_EQ(text("编辑框_状态"), status_for(text("编辑框_代码")));
    const std::size_t status = *window->index_of(gbk("编辑框_状态"));
    const auto status_writes = [&] {
        return std::count(native().writes().begin(), native().writes().end(),
                          "text " + std::to_string(status));
    };
    const std::string cathode = text("编辑框_代码");
    const auto before = status_writes();
    choose("组合框_共阴共阳", 1);
    ASSERT_NE(text("编辑框_代码"), cathode);
    EXPECT_EQ(text("编辑框_状态"), status_for(text("编辑框_代码")));
    EXPECT_GT(status_writes(), before);
    // Nothing changed, nothing told.
    const auto unchanged = status_writes();
    choose("组合框_消隐", 1);
    EXPECT_EQ(status_writes(), unchanged);
    // No code: the status says where to look.
    type("编辑框_段接线", "0");
    ASSERT_EQ(text("编辑框_代码"), "");
    EXPECT_EQ(text("编辑框_状态"), "没有代码：见提示。");
}

TEST_F(DisplayWindow, CancellingTheWiringFinderLeavesTheOptions) {
    open();
    type("编辑框_段接线", "76543210");
    const std::string before = text("编辑框_命令行");
    click("按钮_开始向导");
    click("图形按钮3");
    click("按钮_上一步");
    click("图形按钮1");
    click("图形按钮1");  // given already: said, not taken
    click("按钮_取消向导");
    EXPECT_EQ(text("编辑框_段接线"), "76543210");
    EXPECT_EQ(text("编辑框_命令行"), before);
    EXPECT_TRUE(enabled("按钮_开始向导"));
    EXPECT_FALSE(enabled("按钮_取消向导"));
}

TEST_F(DisplayWindow, CopyPutsTheShownFileOnTheClipboard) {
    open();
    click("按钮_复制");
    ASSERT_TRUE(platform().clipboard);
    EXPECT_EQ(*platform().clipboard, window->text(gbk("编辑框_代码")));
    EXPECT_EQ(*platform().clipboard, designer->output.files.at(0).bytes);
    EXPECT_EQ(text("编辑框_提示"), "代码已复制到剪贴板。");
    platform().clipboard.reset();
    platform().clipboard_refuses = true;
    click("按钮_复制");
    EXPECT_FALSE(platform().clipboard);
    EXPECT_TRUE(contains(text("编辑框_提示"), "Ctrl+C"));
}

class SavedFiles : public DisplayWindowTest {
  protected:
    void SetUp() override {
        DisplayWindowTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("kavelo-display-save-" +
                  std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        DisplayWindowTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SavedFiles, TheFirstFileWhereChosenTheOthersBesideIt) {
    open();
    platform().save_path = (folder / "clock.c").string();
    click("按钮_保存");
    ASSERT_EQ(platform().save_dialogs.size(), 1U);
    EXPECT_EQ(platform().save_dialogs[0].first, gbk("保存代码"));
    EXPECT_EQ(platform().save_dialogs[0].second, "display.c");
    const auto& files = designer->output.files;
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(file_text(folder / "clock.c"), files[0].bytes);
    EXPECT_EQ(file_text(folder / "display.h"), files[1].bytes);
    EXPECT_TRUE(platform().boxes.empty());
    // Nothing but the files themselves is left there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2);
    // A cancelled dialog writes nothing.
    std::filesystem::remove(folder / "clock.c");
    platform().save_path.reset();
    click("按钮_保存");
    EXPECT_FALSE(std::filesystem::exists(folder / "clock.c"));
}

TEST_F(SavedFiles, AFailureShowsABoxAndLeavesEveryFileAsItWas) {
    open();
    { std::ofstream(folder / "clock.c") << "old"; }
    // The header's place is taken by a folder: it cannot be renamed over.
    std::filesystem::create_directory(folder / "display.h");
    platform().save_path = (folder / "clock.c").string();
    click("按钮_保存");
    ASSERT_EQ(platform().boxes.size(), 1U);
    EXPECT_TRUE(contains(encoding::gbk_to_utf8(platform().boxes[0].text), "无法写入"))
        << encoding::gbk_to_utf8(platform().boxes[0].text);
    EXPECT_EQ(platform().boxes[0].title, gbk("Kavelo 整屏设计"));
    EXPECT_EQ(file_text(folder / "clock.c"), "old");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "display.h"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2);
    // The first file named as the header saved beside it.
    platform().save_path = (folder / "display.h").string();
    click("按钮_保存");
    ASSERT_EQ(platform().boxes.size(), 2U);
    EXPECT_TRUE(contains(encoding::gbk_to_utf8(platform().boxes[1].text), "display.h"));
}

TEST_F(SavedFiles, TheBrowserOffersEachFileAsADownload) {
    platform().saves_by_download = true;
    open();
    click("按钮_保存");
    EXPECT_TRUE(platform().save_dialogs.empty());
    const auto& files = designer->output.files;
    ASSERT_EQ(platform().downloads.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(platform().downloads[i].first, files[i].name);
        EXPECT_EQ(platform().downloads[i].second, files[i].bytes);
    }
}

TEST_F(DisplayWindow, SettingsAreKeptAndComeBackInTheNextRun) {
    open();
    type("编辑框_晶振", "11.0592");
    choose("组合框_语言", 1);
    ASSERT_EQ(platform().settings.count("kavelo-display"), 1U);
    close();
    open();
    EXPECT_EQ(text("编辑框_晶振"), "11.0592");
    EXPECT_EQ(selection("组合框_语言"), 1);
    EXPECT_TRUE(contains(text("编辑框_命令行"), "11.0592"));
    // 恢复默认 brings kavelo-gen's defaults back, and keeps them.
    click("按钮_恢复默认");
    EXPECT_EQ(text("编辑框_晶振"), "12");
    EXPECT_EQ(selection("组合框_语言"), 0);
    close();
    open();
    EXPECT_EQ(text("编辑框_晶振"), "12");
}

TEST_F(DisplayWindow, SettingsThatCannotBeKeptOrReadAreNoFault) {
    platform().settings["kavelo-display"] = "not settings\n\xff\xfe\n=\n";
    platform().settings_store_fails = true;
    open();
    EXPECT_EQ(text("编辑框_晶振"), "12");
    type("编辑框_晶振", "24");
    EXPECT_TRUE(contains(text("编辑框_命令行"), "24"));
    EXPECT_TRUE(platform().boxes.empty());
}

}  // namespace
}  // namespace kavelo::test
