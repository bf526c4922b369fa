// kavelo-display's life as its main() runs it on the memory back end: the
// window up with the kept settings, a change kept at once, and the window
// system down once the window has closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer_settings.h"
#include "display_program.h"
#include "gbk.h"
#include "gbk_codec.h"
#include "memory_platform.h"
#include "memory_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

TEST(DisplayProgram, StartsWithTheKeptSettingsAndKeepsWhatChanges) {
    memory::reset();
    // Kept by an earlier run: the SDCC dialect.
    DisplayDesigner earlier;
    earlier.options.language = designer::CodeLanguage::kSdccC;
    memory::platform().settings["kavelo-display"] = designer::settings_text(earlier.options);
    std::string command_line;
    int language = -1;
    memory::platform().in_message_loop = [&] {
        Window* w = main_window();
        ASSERT_NE(w, nullptr);
        memory::MemoryWindow& native = memory::memory_window(*w);
        EXPECT_TRUE(native.shown());
        language = w->current_selection(gbk("组合框_语言"));
        native.type(gbk("编辑框_刷新率"), "200");
        command_line = encoding::gbk_to_utf8(w->text(gbk("编辑框_命令行")));
        native.close();
    };
    std::string name = "kavelo-display";
    std::vector<char*> argv = {name.data(), nullptr};
    EXPECT_EQ(run_window_program(1, argv.data(), display_program_start), 0);
    EXPECT_EQ(language, 1);
    EXPECT_NE(command_line.find("200"), std::string::npos) << command_line;
    EXPECT_EQ(
        designer::options_from_settings(memory::platform().settings["kavelo-display"]).refresh,
        "200");
    EXPECT_EQ(memory::platform().shut_downs, 1);
    EXPECT_EQ(main_window(), nullptr);
    memory::reset();
}

}  // namespace
}  // namespace kavelo::test
