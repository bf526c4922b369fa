// The layout read from any window description: the main window's JSON gives
// what the program's own description gives, a container's controls stand in
// it, and a bad file is a clear error.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "layout.h"

namespace kavelo::storm {
namespace {

std::string written(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The combo box comes before its group box, and that one before its own container, so offsets are
// right only if parents are looked up by name and not by order.
constexpr const char* kSmallWindow = R"({
  "window": {"name": "窗口1", "kind": "window", "left": 0, "top": 0, "width": 300, "height": 200, "flags": 1},
  "controls": [
    {"name": "组合框_语言", "kind": "ComboBox", "parent": "分组框_代码", "left": 10, "top": 20, "width": 90, "height": 24,
     "flags": 1, "items": ["Keil C", "SDCC C"], "selected": 1},
    {"name": "分组框_代码", "kind": "GroupBox", "parent": "分组框_外", "left": 5, "top": 6, "width": 200, "height": 100, "flags": 1},
    {"name": "分组框_外", "kind": "GroupBox", "parent": "窗口1", "left": 40, "top": 30, "width": 250, "height": 150, "flags": 1},
    {"name": "编辑框_内容", "kind": "EditBox", "parent": "窗口1", "left": 3, "top": 4, "width": 50, "height": 20, "flags": 1,
     "text": "12.34", "read_only": true}
  ]
})";

TEST(StormLayout, TheMainWindowsJsonReadsAsTheProgramsDescription) {
    const Layout& json = Layout::of(Layout::descriptions_directory() + "/main_window.json");
    const Layout& shipped = Layout::main();
    // The loop indexes both lists with one i, so differing sizes must stop the test here.
    ASSERT_EQ(json.controls().size(), shipped.controls().size());
    for (std::size_t i = 0; i < json.controls().size(); ++i) {
        const ControlPlace& a = json.controls()[i];
        const ControlPlace& b = shipped.controls()[i];
        EXPECT_EQ(a.name, b.name);
        // Equal centres together with equal widths also mean equal left edges.
        EXPECT_EQ(a.rect.centre(), b.rect.centre()) << a.name;
        EXPECT_EQ(a.rect.width, b.rect.width) << a.name;
        EXPECT_EQ(a.text, b.text) << a.name;
        EXPECT_EQ(a.items, b.items) << a.name;
    }
    // Compares addresses: the name main must give the program's own layout, not the one just read
    // from JSON.
    EXPECT_EQ(&Layout::named("main"), &shipped);
    EXPECT_EQ(&controls(), &shipped.controls());
}

TEST(StormLayout, AnyWindowsControlsStandInTheirContainers) {
    const Layout& layout = Layout::of(written("small_window.json", kSmallWindow));
    EXPECT_EQ(layout.window_name(), "窗口1");
    const ControlPlace& combo = layout.control("组合框_语言");
    EXPECT_EQ(combo.rect.left, 40 + 5 + 10);  // in 分组框_代码 in 分组框_外
    EXPECT_EQ(combo.rect.top, 30 + 6 + 20);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Keil C", "SDCC C"}));
    EXPECT_EQ(combo.selected, 1);
    EXPECT_EQ(layout.control("编辑框_内容").text, "12.34");
    // The centre is 3 + 50 / 2 = 28 and 4 + 20 / 2 = 14.
    EXPECT_EQ(layout.control("编辑框_内容").rect.centre(), (Point{28, 14}));
    // This name belongs to the main window, so finding it here would mean that the layouts were
    // mixed up.
    EXPECT_THROW(static_cast<void>(layout.control("编辑框1")), std::out_of_range);
    // By name from a folder: NAME_window.json.
    EXPECT_EQ(Layout::named("small", testing::TempDir()).controls().size(), 4U);
}

TEST(StormLayout, ABadDescriptionIsAnErrorNamingIt) {
    const std::string unknown_kind =
        std::string(kSmallWindow).replace(std::string(kSmallWindow).find("EditBox"), 7, "Slider");
    // These four bytes are one UTF-8 character beyond the Basic Multilingual Plane, which GBK
    // lacks, so to_gbk must refuse the text.
    const std::string emoji =
        std::string(kSmallWindow)
            .replace(std::string(kSmallWindow).find("12.34"), 5, "\xF0\x9F\x98\x80");
    // Each path fails at another stage of read_description: opening the file, parsing the JSON,
    // parse_description for the unknown kind, and the GBK conversion.
    for (const std::string& path :
         {testing::TempDir() + "no_such_window.json", written("not_json.json", "{\"window\":"),
          written("unknown_kind.json", unknown_kind), written("emoji.json", emoji)}) {
        try {
            static_cast<void>(Layout::of(path));
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            // The message must contain the path, whichever stage threw it.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // A dot, a slash or a capital letter is refused by the name check itself, before a file path
    // is built.
    for (const char* name : {"../main", "Display", "a/b"})
        EXPECT_THROW(static_cast<void>(Layout::named(name)), std::runtime_error) << name;
}

}  // namespace
}  // namespace kavelo::storm
