/*
 * Compares the designer's generated files with those the real generator writes when the displayed
 * command line is run in a shell, so the two cannot drift apart unnoticed. Further tests cover the
 * choice of the file to show, the GBK messages, and the difference between a refusal, which has no
 * files, and a warning, which has both. The last test sends odd input through the output, the
 * figures, the pictures and the wiring finder.
 */
#include "designer_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include "designer_arguments.h"
#include "designer_figures.h"
#include "gbk.h"
#include "preview_picture.h"
#include "wiring_finder.h"

namespace kavelo::designer {
namespace {

namespace fs = std::filesystem;

// Keyed by name, so a comparison ignores the order of the files; the order is checked separately
// against output_file_names().
std::map<std::string, std::string> files_of(const DesignerOutput& output) {
    std::map<std::string, std::string> files;
    for (const OutputFile& file : output.files) files[file.name] = file.bytes;
    return files;
}

// What the shown command line writes when pasted into a shell, in a folder
// of its own.
std::map<std::string, std::string> files_in_a_shell(const DesignerOptions& options) {
    // The process number keeps test processes running at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("kavelo-designer-" + std::to_string(::getpid()));
    // Clears what an earlier process of the same number may have left, since whatever lies in the
    // folder is read back as output.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string line = command_line(options);
    // Puts the path of the built generator in place of the leading program name, so the line must
    // begin with exactly that name. The path is quoted in case it holds spaces.
    line.replace(0, std::string_view("kavelo-gen").size(), quoted_argument(KAVELO_GEN_PATH));
    const std::string shell = "cd " + quoted_argument(folder.string()) + " && " + line;
    // An EXPECT rather than an ASSERT: after a failure the function still has to remove the folder
    // and return a map.
    EXPECT_EQ(std::system(shell.c_str()), 0) << shell;
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Binary mode, because the comparison is byte for byte and line ends must come through
        // unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove_all(folder);
    return files;
}

DesignerOptions with(std::string_view preset, CodeLanguage language, Content content,
                     std::string_view shown = "12.34") {
    DesignerOptions options;
    apply_preset(options, preset);
    options.language = language;
    options.content = content;
    options.shown = shown;
    return options;
}

// The files are byte for byte those of the command line shown beside them.
TEST(DesignerOutput, FilesAreTheCommandLines) {
    DesignerOptions glyphs;
    glyphs.glyphs = {{"r", "eg"}};
    DesignerOptions turned = with("decoder", CodeLanguage::kKeilC, Content::kScan);
    // Set after with(), because applying a preset resets both the flip and the pins.
    turned.flip = true;
    turned.pins = "76543210";
    const DesignerOptions cases[] = {
        DesignerOptions{},
        glyphs,
        turned,
        with("two-latch", CodeLanguage::kSdccC, Content::kScan),
        with("decoder-latch", CodeLanguage::kA51, Content::kScan),
        with("shift595", CodeLanguage::kSdas, Content::kScan),
        with("direct", CodeLanguage::kSdas, Content::kTables),
        with("decoder", CodeLanguage::kSdccC, Content::kSelfTest),
        with("decoder-enable", CodeLanguage::kKeilC, Content::kDemo, "HI \"THERE\""),
        with("direct", CodeLanguage::kSdccC, Content::kDemo, "-12.5"),
    };
    for (const DesignerOptions& options : cases) {
        const DesignerOutput output = designer_output(options);
        SCOPED_TRACE(command_line(options));
        // A refusal has no files, so going on would just add misleading differences.
        ASSERT_FALSE(output.refused);
        EXPECT_EQ(files_of(output), files_in_a_shell(options));
        std::vector<std::string> names;
        for (const OutputFile& file : output.files) names.push_back(file.name);
        EXPECT_EQ(names, output_file_names(options));
    }
}

TEST(DesignerOutput, TheShownFileAndTheCommandLineInGbk) {
    DesignerOptions options;
    // The choice of file stays in the options while the content changes. The demo has no
    // display.h, but the tables below do, and then it is shown.
    options.file = "display.h";
    options.shown = "你好";
    options.content = Content::kDemo;
    DesignerOutput output = designer_output(options);
    EXPECT_EQ(
        output.command_line,
        test::gbk("kavelo-gen --digits 4 --demo 你好 --ascii --encoding gbk --output main.c"));
    options.content = Content::kTables;
    output = designer_output(options);
    // Stops the test here on a null pointer, which the next lines would dereference.
    ASSERT_NE(shown_file(output, options), nullptr);
    EXPECT_EQ(shown_file(output, options)->name, "display.h");
    EXPECT_TRUE(shown_file(output, options)->bytes.starts_with("#ifndef DISPLAY_H"));
    // main.c is not among the tables' files, so the first of them is shown instead.
    options.file = "main.c";
    EXPECT_EQ(shown_file(output, options)->name, "display.c");
}

// kavelo-gen's Chinese words, in GBK, without its name or the pointer to --help.
TEST(DesignerOutput, RefusalsAndWarningsInKavelosWords) {
    DesignerOptions options;
    options.digits = 9;
    DesignerOutput output = designer_output(options);
    EXPECT_TRUE(output.refused);
    EXPECT_TRUE(output.files.empty());
    EXPECT_EQ(output.message, test::gbk("--digits：应为 1 到 8 的位数，实际为 \"9\""));
    options = DesignerOptions{};
    options.refresh = "50";
    options.content = Content::kScan;
    output = designer_output(options);
    // A warning also fills the message, so a caller has to look at refused, not at the message, to
    // tell whether there are files.
    EXPECT_FALSE(output.refused);
    EXPECT_EQ(output.message, test::gbk("警告：显示每秒只刷新 50.0 次，低于 60 次，可能闪烁"));
}

// Whatever the boxes hold: files or a message, figures or a hint, and a
// picture; never a crash.
TEST(DesignerOutput, OddInputsGiveFilesOrAMessage) {
    // Every case starts from the defaults and differs in just what its edit sets. The parameter is
    // auto because each lambda has a type of its own.
    const auto change = [](auto edit) {
        DesignerOptions options;
        edit(options);
        return options;
    };
    const DesignerOptions cases[] = {
        change([](DesignerOptions& o) {
            o.shown = "";
            o.content = Content::kDemo;
        }),
        change([](DesignerOptions& o) { o.digits = 9; }),
        change([](DesignerOptions& o) {
            o.digits = 0;
            o.content = Content::kScan;
        }),
        change([](DesignerOptions& o) {
            o.crystal = "abc";
            o.content = Content::kScan;
        }),
        change([](DesignerOptions& o) { o.crystal = ""; }),
        change([](DesignerOptions& o) {
            o.refresh = "0";
            o.content = Content::kScan;
        }),
        change([](DesignerOptions& o) {
            // Twenty nines are more than a 64-bit integer can hold.
            o.refresh = "99999999999999999999";
            o.content = Content::kScan;
        }),
        change([](DesignerOptions& o) {
            o.shown = "显示";
            o.content = Content::kDemo;
        }),
        change([](DesignerOptions& o) {
            o.glyphs = {{"x", ""}};
        }),
        change([](DesignerOptions& o) {
            o.glyphs = {{"", "abc"}};
        }),
        change([](DesignerOptions& o) {
            o.glyphs = {{"中", "abc"}};
        }),
        change([](DesignerOptions& o) { o.pins = "0123456"; }),
        change([](DesignerOptions& o) { o.pins = "00000000"; }),
        change([](DesignerOptions& o) { o.digit_pins = "x"; }),
        change([](DesignerOptions& o) {
            o.digit_order = "9";
            o.content = Content::kScan;
        }),
        change([](DesignerOptions& o) {
            o.cycle = 7;
            o.timer = 5;
        }),
        change([](DesignerOptions& o) {
            o.language = CodeLanguage::kA51;
            o.content = Content::kSelfTest;
        }),
        change([](DesignerOptions& o) {
            o.shown = std::string(1000, '8');
            o.content = Content::kDemo;
        }),
        change([](DesignerOptions& o) {
            // These two bytes can occur nowhere in UTF-8, so converting the text to GBK must cope
            // with failure.
            o.shown = "\xff\xfe";
            o.content = Content::kDemo;
        }),
        change([](DesignerOptions& o) { o.preset = "no-such-board"; }),
    };
    for (const DesignerOptions& options : cases) {
        SCOPED_TRACE(command_line(options));
        const DesignerOutput output = designer_output(options);
        // Holds both ways: a refusal has no files, and an output without files is a refusal.
        EXPECT_EQ(output.refused, output.files.empty());
        // Reads as: if refused, then there is a message. Accepted options may have one too, as
        // warnings do.
        EXPECT_TRUE(!output.refused || !output.message.empty());
        EXPECT_FALSE(output.command_line.empty());
        // The rest of the window's model takes the same options.
        const DesignerFigures figures = designer_figures(options);
        EXPECT_TRUE(!figures.reload.empty() || !figures.hint.empty());
        // BM are the first two bytes of a BMP file, so even options that are refused must still
        // give a picture.
        EXPECT_TRUE(preview::preview_picture(options).starts_with("BM"));
        EXPECT_TRUE(preview::scan_frame(options, 3).starts_with("BM"));
        EXPECT_FALSE(
            designer_output(WiringFinder(options).self_test_options()).command_line.empty());
    }
}

}  // namespace
}  // namespace kavelo::designer
