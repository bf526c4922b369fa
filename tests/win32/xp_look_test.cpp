// How the XP look draws the controls of the main window and of message boxes,
// read back from the real windows on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <utility>
#include <vector>

#include "input.h"
#include "message_box_answerer.h"
#include "window_fixture.h"
#include "window_system.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
    // Lets a failed EXPECT_EQ print the channels instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Colour& c) {
        return out << "RGB(" << c.r << "," << c.g << "," << c.b << ")";
    }
    // Plain unweighted sum, 0 for black to 765 for white, good enough to rank pixels as darker or
    // lighter.
    [[nodiscard]] int brightness() const { return r + g + b; }
};

constexpr Colour kSchemeOneBorder{123, 158, 189};
// The face the look itself paints, expected behind message box buttons. The main window's
// background is compared with system_face() instead.
constexpr Colour kFace{236, 233, 216};
constexpr Colour kWhite{255, 255, 255};

// A window as it is on the screen, its frame (the non-client area) included.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
    friend bool operator==(const Shot&, const Shot&) = default;

    [[nodiscard]] Colour at(int x, int y) const {
        // A point outside fails the test but does not stop it, so the next line returns black
        // rather than index past the vector. Pixels lie row by row: in a shot 10 wide, (3, 2) is
        // element 23.
        EXPECT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << x << "," << y;
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
    // The darkest pixel inside, `margin` from the edges.
    [[nodiscard]] Colour darkest(int margin) const {
        // White is the starting value, so a margin that leaves no pixels inside gives white.
        Colour dark = kWhite;
        for (int y = margin; y < height - margin; ++y)
            for (int x = margin; x < width - margin; ++x)
                if (at(x, y).brightness() < dark.brightness()) dark = at(x, y);
        return dark;
    }
};

// Coordinates in the shot count from the window's outer corner, not from its client area. It
// copies what has already been drawn and asks for no painting, so callers let pending paint
// messages run first.
Shot shoot(HWND hwnd) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    Shot shot{outer.right - outer.left, outer.bottom - outer.top, {}};
    HDC from = GetWindowDC(hwnd);
    HDC copy = CreateCompatibleDC(from);
    HBITMAP bitmap = CreateCompatibleBitmap(from, shot.width, shot.height);
    HGDIOBJ before = SelectObject(copy, bitmap);
    // One copy up front, so that all pixels come from the same moment.
    BitBlt(copy, 0, 0, shot.width, shot.height, from, 0, 0, SRCCOPY);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const COLORREF c = GetPixel(copy, x, y);
            shot.pixels.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    }
    // The bitmap has to leave the DC before it is deleted: DeleteObject fails on a bitmap that is
    // still selected.
    SelectObject(copy, before);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(hwnd, from);
    return shot;
}

// The four border pixels midway along each side.
void expect_outlined(const Shot& shot, const Colour& border) {
    // Midpoints keep clear of the corners, where the border need not reach. A shot 75 wide is
    // probed at x = 37 on its top and bottom edges.
    const int right = shot.width - 1;
    const int bottom = shot.height - 1;
    EXPECT_EQ(shot.at(right / 2, 0), border);
    EXPECT_EQ(shot.at(right / 2, bottom), border);
    EXPECT_EQ(shot.at(0, bottom / 2), border);
    EXPECT_EQ(shot.at(right, bottom / 2), border);
}

// The system's face colour: the window's own background, which the XP look
// leaves to the system.
Colour system_face() {
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// A point of the main window's client area between the controls.
Colour between_controls(HWND top) {
    HDC dc = GetDC(top);
    const COLORREF c = GetPixel(dc, 500, 60);
    ReleaseDC(top, dc);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

class XpLookDrawing : public WindowTest {
  protected:
    void TearDown() override {
        // The look is not tied to one window: left on, it would also be drawn on the window of the
        // next test.
        set_xp_look(0);
        WindowTest::TearDown();
    }
    void switch_on(int scheme) {
        ASSERT_TRUE(set_xp_look(scheme));
        // Lets the controls repaint before anyone takes a shot.
        pump(30);
    }
};

// The look's colours at given points: tests/contract/native_window.tsv. Here
// what is Win32's own: the controls a window has when the look is switched on
// are taken over as well as those made after, and the window's background is
// left to the system.
TEST_F(XpLookDrawing, ControlsMadeBeforeAndAfterTheSwitchTakeTheLookOnTheSystemFace) {
    for (const bool built_after : {false, true}) {
        SCOPED_TRACE(built_after ? "window built after" : "window built before");
        switch_on(1);
        // On the first pass the window from SetUp is converted in place; on the second it is
        // replaced by one created with the look already on.
        if (built_after) open(recording_handlers(raised));
        // The focus goes to a control outside the list below, so none of the four is shot in its
        // focused state.
        focus(hwnd("编辑框_常用"));
        for (const char* name : {"按钮_确认", "编辑框_共阴", "分组框2", "组合框1"}) {
            SCOPED_TRACE(name);
            expect_outlined(shoot(hwnd(name)), kSchemeOneBorder);
        }
        EXPECT_EQ(between_controls(top()), system_face());
        const Shot group = shoot(hwnd("分组框2"));
        EXPECT_EQ(group.at(group.width - 6, group.height / 2), system_face());
        // The button face shades darker to the bottom; the drop button is bluish.
        const Shot button = shoot(hwnd("按钮_确认"));
        EXPECT_LT(button.at(button.width / 2, button.height - 2).brightness(), kWhite.brightness());
        const Shot combo = shoot(hwnd("组合框1"));
        const Colour drop = combo.at(combo.width - 6, 4);
        EXPECT_GT(drop.b, drop.r);
        EXPECT_NE(drop, kWhite);
        set_xp_look(0);
    }
}

TEST_F(XpLookDrawing, ButtonShowsHoverPressFocusAndDisabledStates) {
    switch_on(1);
    HWND button = hwnd("按钮_修改");
    const Shot normal = shoot(button);
    const int mid = normal.width / 2;
    // Later checks pick states by position: 0 normal, 1 hover, 2 pressed, 3 focus, 4 disabled.
    std::vector<std::pair<const char*, Shot>> states{{"normal", normal}};

    move_to(centre_of(button));
    pump(30);
    states.emplace_back("hover", shoot(button));
    move_to(on_screen(top(), {500, 60}));
    // The button learns that the mouse has left only through a later message, so this waits until
    // the whole picture is back to normal. A lingering hover ring would spoil the shots that
    // follow.
    EXPECT_TRUE(pump_until([&] { return shoot(button) == normal; }))
        << "the ring goes with the mouse";
    // BM_SETSTATE gives the pressed drawing without a click and without bringing the mouse back
    // over the button.
    SendMessageW(button, BM_SETSTATE, TRUE, 0);
    states.emplace_back("pressed", shoot(button));
    SendMessageW(button, BM_SETSTATE, FALSE, 0);
    focus(button);
    states.emplace_back("focus", shoot(button));
    // Takes the focus away first, so the last shot shows the disabled state alone.
    focus(hwnd("按钮_确认"));
    EnableWindow(button, FALSE);
    pump(10);
    states.emplace_back("disabled", shoot(button));

    for (std::size_t i = 0; i < states.size(); ++i)
        for (std::size_t j = i + 1; j < states.size(); ++j)
            EXPECT_NE(states[i].second, states[j].second)
                << states[i].first << " looks like " << states[j].first;
    // Hover lights a warm ring inside the border, focus a blue one.
    const Colour hot = states[1].second.at(mid, 1);
    // Row 0 is the border, so row 1 is the ring just inside it.
    EXPECT_GT(hot.r, hot.b);
    const Colour focused = states[3].second.at(mid, 1);
    EXPECT_GT(focused.b, focused.r);
    // Disabled: a muted border and a grey caption.
    const Shot& disabled = states[4].second;
    EXPECT_NE(disabled.at(mid, 0), kSchemeOneBorder);
    // The margin of 2 skips border and ring, leaving the caption as the darkest part. Its
    // brightness must lie between 360, an average of 120 per channel, and 685, the sum of kFace;
    // black text would come out near 0.
    EXPECT_GT(disabled.darkest(2).brightness(), 3 * 120);
    EXPECT_LT(disabled.darkest(2).brightness(), kFace.brightness()) << "the caption is drawn";
}

TEST_F(XpLookDrawing, DisabledPinBoxesShowGreyText) {
    switch_on(1);
    HWND pin = hwnd("编辑框1");
    // The window opens with this box disabled; the grey checked below depends on that.
    ASSERT_EQ(IsWindowEnabled(pin), FALSE);
    const Colour ink = shoot(pin).darkest(2);
    EXPECT_LT(ink.brightness(), kFace.brightness()) << "the text is drawn";
    EXPECT_GT(ink.brightness(), 3 * 120) << "in grey, not black";
}

TEST_F(XpLookDrawing, TheThreeSchemesDifferInBordersAndDropButtonsButShareTheFace) {
    std::vector<Colour> borders;
    std::vector<Colour> drops;
    for (int scheme = 1; scheme <= 3; ++scheme) {
        SCOPED_TRACE(scheme);
        // Goes straight from one scheme to the next without switching off between them.
        switch_on(scheme);
        const Shot edit = shoot(hwnd("编辑框_共阴"));
        borders.push_back(edit.at(edit.width / 2, 0));
        const Shot button = shoot(hwnd("按钮_确认"));
        EXPECT_EQ(button.at(button.width / 2, 0), borders.back());
        const Shot combo = shoot(hwnd("组合框1"));
        EXPECT_EQ(combo.at(0, combo.height / 2), borders.back());
        drops.push_back(combo.at(combo.width - 6, 4));
        EXPECT_EQ(between_controls(top()), system_face());
    }
    EXPECT_EQ(borders[0], kSchemeOneBorder);
    // All three pairs are compared, because two inequalities would not prove the third.
    for (const auto* colours : {&borders, &drops}) {
        EXPECT_NE((*colours)[0], (*colours)[1]);
        EXPECT_NE((*colours)[0], (*colours)[2]);
        EXPECT_NE((*colours)[1], (*colours)[2]);
    }
}

// Filled in while the box is up, as its windows are gone once message_box() returns. CLR_INVALID
// matches no real colour, so a face that was never read cannot pass.
Shot ok_button;
COLORREF box_face = CLR_INVALID;

TEST_F(XpLookDrawing, MessageBoxButtonsGetTheLook) {
    switch_on(1);
    SeenBox seen;
    // Has to be set up before message_box(), which does not return until the box has been
    // answered.
    answer_next_box(seen, nullptr, [](const SeenBox& /*box*/) {
        HWND box = find_box_of_process(GetCurrentProcessId());
        HWND ok = box != nullptr ? GetDlgItem(box, IDOK) : nullptr;
        if (ok != nullptr) {
            // Paints the box and its buttons before returning, so the shot cannot catch them half
            // drawn.
            RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            ok_button = shoot(ok);
            HDC dc = GetDC(box);
            box_face = GetPixel(dc, 2, 2);
            ReleaseDC(box, dc);
        }
    });
    // Drops any earlier shot: a width of 0 afterwards means the button was not found.
    ok_button = {};
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    ASSERT_TRUE(seen.seen);
    ASSERT_GT(ok_button.width, 0);
    expect_outlined(ok_button, kSchemeOneBorder);
    // The corner pixel shows the face, not the border: the outline is rounded.
    EXPECT_EQ(ok_button.at(0, 0), kFace);
    EXPECT_EQ(box_face, RGB(kFace.r, kFace.g, kFace.b)) << "the box on the XP face";
}

TEST_F(XpLookDrawing, SwitchingOffRestoresThePlainDrawing) {
    const char* names[] = {"按钮_确认", "编辑框_共阴", "组合框1", "分组框2"};
    std::vector<Shot> plain;
    // Taken before the first switch, as the reference for every comparison below.
    for (const char* name : names) plain.push_back(shoot(hwnd(name)));

    switch_on(2);
    // Proves that the look changes the picture at all; without this, the equalities below could
    // hold trivially.
    EXPECT_NE(shoot(hwnd("按钮_确认")), plain[0]);
    // Schemes run from 1 to 3. Numbers outside that range, here 4 and -1, turn the look off just
    // as 0 does, rather than keep the current scheme.
    for (const int off : {0, 4, -1}) {
        SCOPED_TRACE(off);
        // Switched on again each round, so that every value has a look to undo.
        switch_on(1);
        EXPECT_FALSE(set_xp_look(off));
        pump(30);
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(shoot(hwnd(names[i])), plain[i]) << names[i];
    }
    // Windows made afterwards keep the plain drawing too.
    open(recording_handlers(raised));
    const Shot button = shoot(hwnd("按钮_确认"));
    EXPECT_NE(button.at(button.width / 2, 0), kSchemeOneBorder);
}

}  // namespace
}  // namespace kavelo::test
