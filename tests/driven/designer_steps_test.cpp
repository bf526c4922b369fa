// The player's steps on a window's controls by name, played against a fake
// of the designer's window: its layout is display_window.json's, its code
// box and preview the designer's model's own output, so that the steps'
// reading of kavelo-gen and of the preview's geometry meets the real thing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "designer_output.h"
#include "gbk_codec.h"
#include "preview_picture.h"
#include "preview_probe.h"
#include "scenario_player.h"

namespace kavelo::storm {
namespace {

namespace dz = designer;

// A pixel of a 24-bit bottom-up BMP file, (x, y) from the top left.
std::optional<Rgb> bmp_pixel(const std::string& bmp, int x, int y) {
    // BMP header numbers are little-endian. Each byte passes through unsigned char first, since a
    // plain char may be signed and a byte from 0x80 up would then fill the higher bits with ones.
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp.at(at))) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp.at(at + 1))) << 8U |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp.at(at + 2))) << 16U |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp.at(at + 3))) << 24U;
    };
    const int width = static_cast<int>(u32(18));
    const int height = static_cast<int>(u32(22));
    // A point outside the picture is no error: the caller puts the window's background there.
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    // Rows are padded to a multiple of 4 bytes: 10 pixels take 30 bytes and fill 32, while four
    // digits of 40 pixels take 480 and need no padding.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The file's first row is the bottom one, so y = 0 is found at row height - 1.
    const std::size_t at =
        u32(10) + row * static_cast<std::size_t>(height - 1 - y) + static_cast<std::size_t>(x) * 3;
    const auto c = [&](std::size_t i) { return static_cast<std::uint8_t>(bmp.at(at + i)); };
    // A pixel is stored blue, green, red, so the bytes are taken in reverse.
    return Rgb{c(2), c(1), c(0)};
}

// The designer's window as data: clicks reach the control under them, keys
// the open list or the focused box; what it shows comes from the model.
class FakeDesigner : public Driver {
  public:
    // Fills the state from the layout's starting texts and selections. update() has to come last:
    // options() reads the combos with at(), which throws for a name not yet entered. Every control
    // starts enabled, so a test that needs a disabled one sets that itself.
    FakeDesigner() : layout_(Layout::named("display")) {
        for (const ControlPlace& place : layout_.controls()) {
            if (place.kind == ControlKind::edit_box) state_.edit_texts[place.name] = place.text;
            if (place.kind == ControlKind::combo_box)
                state_.combo_selections[place.name] = place.selected;
            state_.enabled[place.name] = true;
        }
        update();
    }

    void perform(const Action& action) override {
        // A colour belongs to the probe that asked for it. Cleared here, an old one cannot be
        // taken for the answer to a later action.
        state_.pixel.reset();
        switch (action.kind) {
            case ActionKind::click:
                click(action.at);
                break;
            case ActionKind::key:
                key(action.key, action.modifiers);
                break;
            case ActionKind::type:
                // Typing before any edit box was clicked goes nowhere.
                if (!focus_.empty()) {
                    std::string& text = state_.edit_texts[focus_];
                    // After Control+A the typed text replaces the box's content, otherwise it is
                    // appended. The selection is used up by the first typing, so a second one
                    // appends.
                    text = (all_selected_ ? std::string() : text) + action.text;
                    all_selected_ = false;
                    update();
                }
                break;
            case ActionKind::probe:
                // With probes_pixels off the pixel stays empty, which is how a back end that
                // cannot read colours looks to the player.
                if (probes_pixels) state_.pixel = pixel(action.at);
                break;
            case ActionKind::tick:
                // Only counts on; pixel() wraps the number to the digits there are.
                frame_ += static_cast<unsigned>(action.count);
                break;
            default:
                break;
        }
    }
    ObservedState observe() override { return state_; }

    ObservedState state_;
    bool probes_pixels = true;
    bool copy_with_lf = true;  // the clipboard keeps LF, as a browser's on Linux

  private:
    // Containers are passed over, since a group's rectangle also covers the controls inside it.
    // Where several other controls contain the point, the one latest in the layout wins.
    const ControlPlace* at(Point p) const {
        const ControlPlace* found = nullptr;
        for (const ControlPlace& place : layout_.controls())
            if (!is_container(place.kind) && place.rect.contains(p)) found = &place;
        return found;
    }

    // An open list takes the click first and closes without changing the selection. On the list's
    // own combo that is all, as otherwise the same click would open it again; elsewhere the click
    // also acts on the control under it.
    void click(Point p) {
        const ControlPlace* place = at(p);
        if (state_.list_open) {
            state_.list_open = false;
            if (place != nullptr && place->name == open_) return;
        }
        if (place == nullptr) return;
        if (place->kind == ControlKind::combo_box) {
            state_.list_open = true;
            open_ = place->name;
            // The highlight starts at the present row, so ArrowDown counts from there, and a
            // caller wanting a known start sends Home first. A combo with no selection starts at
            // -1, and one ArrowDown brings it to row 0.
            highlight_ = state_.combo_selections[open_];
        } else if (place->kind == ControlKind::edit_box) {
            focus_ = place->name;
        } else if (place->name == "按钮_复制") {
            std::string text = state_.edit_texts["编辑框_代码"];
            // The box's CR LF pairs become bare LF, so the clipboard differs from the box in its
            // line ends alone.
            if (copy_with_lf)
                for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
                    text.erase(at, 1);
            state_.clipboard = text;
        } else if (place->name == "按钮_开始扫描") {
            // A scan starts at frame 0, so the ticks counted before it do not shift which digit is
            // lit.
            scanning_ = true;
            frame_ = 0;
        }
    }

    // While a list is open it takes the keys, and Control+A does not reach the edit box behind it.
    void key(const std::string& key, const std::vector<std::string>& modifiers) {
        if (state_.list_open) {
            // ArrowDown stops at the last row instead of wrapping: with three items the highlight
            // stays at 2.
            const int last = static_cast<int>(layout_.control(open_).items.size()) - 1;
            if (key == "Home") highlight_ = 0;
            if (key == "ArrowDown") highlight_ = std::min(highlight_ + 1, last);
            if (key == "Enter") {
                // The wiring finder's question takes the answer and asks anew.
                state_.combo_selections[open_] = open_ == "组合框_亮的位" ? -1 : highlight_;
                state_.list_open = false;
                update();
            }
        } else if (key == "KeyA" && modifiers == std::vector<std::string>{"Control"}) {
            all_selected_ = true;
        }
    }

    // Only these five controls reach the model. Choosing a preset, for instance, changes that
    // combo's row but neither the code nor the preview.
    dz::DesignerOptions options() const {
        dz::DesignerOptions options;
        options.shown = state_.edit_texts.at("编辑框_显示内容");
        // Row 0 is one digit, so row 3 gives four.
        options.digits = static_cast<unsigned>(state_.combo_selections.at("组合框_位数") + 1);
        // The cast needs the combo's rows to stand in the order of CodeLanguage's enumerators.
        options.language = static_cast<dz::CodeLanguage>(state_.combo_selections.at("组合框_语言"));
        options.flip = state_.combo_selections.at("组合框_翻转") == 1;
        options.blank = state_.combo_selections.at("组合框_消隐") == 0;
        return options;
    }

    // Has to run after a change to the controls options() reads, or the code box and the command
    // line would still show the old settings.
    void update() {
        const dz::DesignerOptions now = options();
        const dz::DesignerOutput output = dz::designer_output(now);
        const dz::OutputFile* file = dz::shown_file(output, now);
        // The model's output is GBK and the state holds UTF-8. Without a file to show, the box is
        // emptied instead of keeping the last code.
        state_.edit_texts["编辑框_代码"] = file ? encoding::gbk_to_utf8(file->bytes) : "";
        state_.edit_texts["编辑框_命令行"] = encoding::gbk_to_utf8(output.command_line);
    }

    Rgb pixel(Point p) const {
        // As wide as its digits, in the middle of its place.
        const Rect& preview = layout_.control("图形按钮_预览").rect;
        const dz::DesignerOptions now = options();
        // In a place 320 wide, four digits take 160 and start 80 from its left edge. A probe
        // worked out for another start would read the wrong digit.
        const int left = preview.left + (preview.width - static_cast<int>(now.digits) * 40) / 2;
        // Frame 5 on four digits lights index 1, the second from the left. options() yields at
        // least one digit while the combo has a row selected, so the remainder is defined.
        const std::string bmp = scanning_ ? dz::preview::scan_frame(now, frame_ % now.digits)
                                          : dz::preview::preview_picture(now);
        return bmp_pixel(bmp, p.x - left, p.y - preview.top).value_or(Rgb{236, 233, 216});
    }

    // A reference, not a copy: the layout has to outlive the fake.
    const Layout& layout_;
    // Keeps its name after the list closes, so it means something only while list_open is set.
    std::string open_;
    int highlight_ = -1;
    std::string focus_;
    bool all_selected_ = false;
    bool scanning_ = false;
    unsigned frame_ = 0;
};

Scenario display_scenario(std::vector<ScenarioStep> steps) {
    Scenario scenario{"designer", {}, std::move(steps)};
    scenario.window = "display";
    return scenario;
}

// Each call makes a new player, but the window is the caller's and keeps its state, so a test can
// look at it afterwards. An empty kavelo_gen means there is no program to compare with.
ScenarioResult played(FakeDesigner& window, std::vector<ScenarioStep> steps,
                      const std::string& kavelo_gen = KAVELO_GEN_PATH) {
    ScenarioPlayer player(window, "qt", Capabilities{});
    player.set_kavelo_gen(kavelo_gen);
    return player.play(display_scenario(std::move(steps)));
}

using Outcome = ScenarioResult::Outcome;

TEST(DesignerSteps, CombosAndBoxesByNameAndTheirStates) {
    FakeDesigner window;
    // The fake enables all controls at the start, so the disabled case is set by hand.
    window.state_.enabled["按钮_取消向导"] = false;
    // An item can be named by its text, by its first word, or by its row as "#1", counted from 0.
    // The edit step has to replace the box's starting text, as the text step after it expects
    // exactly "-5".
    const ScenarioResult result =
        played(window, {{1, "select", {"组合框_语言", "SDCC C"}},
                        {2, "selected", {"组合框_语言", "#1"}},
                        {3, "select", {"组合框_预设", "two-latch"}},  // an item's first word
                        {4, "selected", {"组合框_预设", "two-latch"}},
                        {5, "edit", {"编辑框_显示内容", "-5"}},
                        {6, "text", {"编辑框_显示内容", "-5"}},
                        {7, "contains", {"编辑框_代码", "#include"}},
                        {8, "enabled", {"按钮_复制", "组合框_语言"}},
                        {9, "disabled", {"按钮_取消向导"}},
                        {10, "answer", {"组合框_亮的位", "第 3 位"}}});
    EXPECT_EQ(result.outcome, Outcome::passed) << result.message;
    EXPECT_EQ(window.state_.combo_selections.at("组合框_预设"), 2);
    // Each failing the scenario with what it saw.
    const std::vector<std::pair<ScenarioStep, const char*>> faults = {
        {{1, "selected", {"组合框_语言", "SDCC C"}}, "shows row 0"},
        {{1, "select", {"组合框_亮的位", "第 3 位"}}, "shows row -1, not 2"},
        {{1, "select", {"组合框_预设", "two"}}, "no item"},  // a word, not part of one
        {{1, "select", {"组合框_语言", "Pascal"}}, "no item"},
        {{1, "enabled", {"按钮_取消向导"}}, "is not enabled"},
        {{1, "contains", {"编辑框_显示内容", "HELLO"}}, "without"},
        {{1, "enabled", {"no_such_button"}}, "does not report"},
    };
    // A new window for each step keeps one fault's clicks out of the next. The message is searched
    // for a part of its wording, so that a step failing for another reason is noticed.
    for (const auto& [step, why] : faults) {
        FakeDesigner fresh;
        fresh.state_.enabled["按钮_取消向导"] = false;
        const ScenarioResult r = played(fresh, {step});
        EXPECT_EQ(r.outcome, Outcome::failed) << step.action;
        EXPECT_NE(r.message.find(why), std::string::npos) << r.message;
    }
}

TEST(DesignerSteps, TheClipboardLineEndsAsideAndSkippedUnread) {
    FakeDesigner window;
    // The fake's clipboard has LF where the code box has CR LF, and the step still passes: line
    // ends are not compared.
    EXPECT_EQ(played(window, {{1, "select", {"组合框_内容", "扫描模块"}},
                              {2, "click", {"按钮_复制"}},
                              {3, "clipboard", {"same-as", "编辑框_代码"}}})
                  .outcome,
              Outcome::passed);
    FakeDesigner other;
    const ScenarioResult wrong = played(
        other, {{1, "click", {"按钮_复制"}}, {2, "clipboard", {"same-as", "编辑框_命令行"}}});
    EXPECT_EQ(wrong.outcome, Outcome::failed);
    EXPECT_NE(wrong.message.find("line 1"), std::string::npos) << wrong.message;
    FakeDesigner unread;
    // Nothing was copied here, so the window reports no clipboard. That skips the scenario and
    // does not fail it, as the back end may be unable to read one.
    EXPECT_EQ(played(unread, {{1, "clipboard", {"x"}}}).outcome, Outcome::skipped);
}

TEST(DesignerSteps, TheCodeBoxAgainstKaveloGenRunInAFolder) {
    FakeDesigner window;
    // The same file is checked two ways: with the command line the window itself shows, then with
    // arguments written out here. The second would notice a shown command that is wrong in the
    // same way as the code.
    const ScenarioResult same =
        played(window, {{1, "select", {"组合框_语言", "SDCC C"}},
                        {2, "same-as-command", {"编辑框_代码", "display.c", "编辑框_命令行"}},
                        {3,
                         "same-as-cli",
                         {"编辑框_代码", "display.c", "--dialect", "sdcc", "--digits", "4",
                          "--encoding", "gbk", "--output", "display.c", "--header", "display.h"}}});
    EXPECT_EQ(same.outcome, Outcome::passed) << same.message;
    // Keil's file is not SDCC's: the first line that differs is named.
    FakeDesigner keil;
    // No language is selected first, so the box holds the code of row 0 while the arguments ask
    // for sdcc.
    const ScenarioResult other =
        played(keil, {{1,
                       "same-as-cli",
                       {"编辑框_代码", "display.c", "--dialect", "sdcc", "--digits", "4",
                        "--encoding", "gbk", "--output", "display.c", "--header", "display.h"}}});
    EXPECT_EQ(other.outcome, Outcome::failed);
    EXPECT_NE(other.message.find("differs from kavelo-gen's display.c at line"), std::string::npos)
        << other.message;
    // A refused command line, a file it does not write, no program at all.
    FakeDesigner refused;
    EXPECT_EQ(
        played(refused, {{1, "same-as-cli", {"编辑框_代码", "x.c", "--crystal", "abc"}}}).outcome,
        Outcome::failed);
    FakeDesigner unwritten;
    // The command line shown at the start writes display.c, so asking for main.c finds no such
    // file.
    const ScenarioResult none =
        played(unwritten, {{1, "same-as-command", {"编辑框_代码", "main.c", "编辑框_命令行"}}});
    EXPECT_NE(none.message.find("wrote no main.c"), std::string::npos) << none.message;
    FakeDesigner nothing;
    // The last argument is the empty path: without a program the step is skipped, not failed.
    EXPECT_EQ(played(nothing, {{1, "same-as-cli", {"编辑框_代码", "display.c"}}}, "").outcome,
              Outcome::skipped);
}

TEST(DesignerSteps, ThePreviewsDigitsUprightTurnedAndScanned) {
    // 12.34 on four digits. Turned upside down, the display shows it the
    // right way up (kavelo-gen's codes turn each digit and reverse their
    // order), but a point sits at its digit's top left: the one after the 2
    // is the 3's (docs/kavelo-gen.md, turned displays).
    FakeDesigner window;
    // The 4 is given by its segments, b c f g, so this pattern does not lean on the reference
    // table.
    const ScenarioResult upright = played(window, {{1, "preview", {"1", "1"}},
                                                   {2, "preview", {"2", "2."}},
                                                   {3, "preview", {"3", "3"}},
                                                   {4, "preview", {"4", "=bcfg"}}});
    EXPECT_EQ(upright.outcome, Outcome::passed) << upright.message;
    FakeDesigner turned;
    const ScenarioResult flipped = played(turned, {{1, "select", {"组合框_翻转", "上下翻转"}},
                                                   {2, "preview-turned", {"1", "1"}},
                                                   {3, "preview-turned", {"2", "2"}},
                                                   {4, "preview-turned", {"3", "3."}},
                                                   {5, "preview-turned", {"4", "4"}}});
    EXPECT_EQ(flipped.outcome, Outcome::passed) << flipped.message;
    // Without the blank the digit before glows faintly on the one lit.
    FakeDesigner scan;
    // One tick after the start shows frame 1, so digit 2 is lit and its neighbours are dark. The
    // third argument is the digit that glows through: "1" has b and c, but "2." lights b itself,
    // so c alone is faint.
    const ScenarioResult ghost = played(scan, {{1, "select", {"组合框_消隐", "无消隐(显示重影)"}},
                                               {2, "click", {"按钮_开始扫描"}},
                                               {3, "tick", {"1"}},
                                               {4, "preview", {"1", "="}},
                                               {5, "preview", {"2", "2.", "1"}},
                                               {6, "preview", {"3", "="}}});
    EXPECT_EQ(ghost.outcome, Outcome::passed) << ghost.message;
    FakeDesigner wrong;
    // A 1 lights b and c; a 7 needs a as well, and the message gives both sets.
    const ScenarioResult seven = played(wrong, {{1, "preview", {"1", "7"}}});
    EXPECT_EQ(seven.outcome, Outcome::failed);
    EXPECT_NE(seven.message.find("lights b c (ghost none), not a b c"), std::string::npos)
        << seven.message;
    FakeDesigner blind;
    blind.probes_pixels = false;
    EXPECT_EQ(played(blind, {{1, "preview", {"1", "1"}}}).outcome, Outcome::skipped);
    for (const char* digit : {"5", "0"}) {  // the display has 4
        FakeDesigner beyond;
        EXPECT_EQ(played(beyond, {{1, "preview", {digit, "="}}}).outcome, Outcome::failed);
    }
    FakeDesigner bad;
    // Two characters are no pattern for one digit.
    EXPECT_EQ(played(bad, {{1, "preview", {"1", "12"}}}).outcome, Outcome::failed);
}

TEST(DesignerSteps, PatternsFromTheReferenceTable) {
    // Bit 0 is a and bit 6 is g, so an 8 without its point has the low seven bits set.
    EXPECT_EQ(pattern_bits("8"), 0x7FU);
    EXPECT_EQ(pattern_bits("2."), 0x5BU | 0x80U);
    EXPECT_EQ(pattern_bits("b"), 0x7CU);  // the character b, not the segment
    EXPECT_EQ(pattern_bits("=b"), 0x02U);
    // After "=" the letters name segments, and "dp" is read as one name, the point. Taken as d and
    // then p, it would add 0x08.
    EXPECT_EQ(pattern_bits("=gdp"), 0x40U | 0x80U);
    EXPECT_EQ(pattern_bits("=p"), 0x80U);
    // A dark digit is a valid pattern of 0, which the scan test uses for the digits not lit. The
    // empty string is refused below.
    EXPECT_EQ(pattern_bits("="), 0U);
    // Refused are nothing at all, a character without a glyph, two characters, a mark other than
    // the point after a digit, and segment names outside a to g and the point, capitals included.
    for (const char* bad : {"", "x", "12", "8:", "=h", "=A"})
        EXPECT_FALSE(pattern_bits(bad)) << bad;
}

}  // namespace
}  // namespace kavelo::storm
