/*
 * Turns the storm's abstract actions into real mouse, keyboard and clipboard input to a window of
 * this process, and reads back what that window then shows. perform() does one action and
 * observe() collects the state after it; a probed pixel is carried from the first to the second in
 * probed_, and the time of the last click is kept so that clicks on lists are spaced out. Points
 * arrive as client coordinates at 96 dpi and are scaled on the way in and back again on the way
 * out. The same class drives the main window, when codes_ is set, and windows with a tick counter,
 * when ticks_ is set.
 */
#include "storm_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "gbk.h"
#include "input.h"
#include "layout.h"
#include "segment_images.h"
#include "segment_pixels.h"
#include "storm_boxes.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

struct KeyName {
    const char* name;
    WORD key;
};

// Modifiers are looked up here as well as main keys, which is why Control, Alt and Shift have
// entries.
constexpr std::array<KeyName, 16> kKeys = {{
    {"ArrowDown", VK_DOWN},
    {"ArrowUp", VK_UP},
    {"ArrowLeft", VK_LEFT},
    {"ArrowRight", VK_RIGHT},
    {"Home", VK_HOME},
    {"End", VK_END},
    {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE},
    {"F4", VK_F4},
    {"Backspace", VK_BACK},
    {"Delete", VK_DELETE},
    {"Tab", VK_TAB},
    {" ", VK_SPACE},
    {"Control", VK_CONTROL},
    {"Alt", VK_MENU},
    {"Shift", VK_SHIFT},
}};

// Looks in the table first, then takes letters and digits by pattern: "KeyA" gives 0x41. A name
// that fits neither is recorded as a test failure and gives 0.
WORD key_named(const std::string& name) {
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    // The virtual keys of letters and digits are their upper-case characters.
    if (name.size() == 4 && name.starts_with("Key") && name[3] >= 'A' && name[3] <= 'Z')
        return static_cast<WORD>(name[3]);
    // "Digit7" has six characters and name[5] is '7', so the key is 0x37.
    if (name.size() == 6 && name.starts_with("Digit") && name[5] >= '0' && name[5] <= '9')
        return static_cast<WORD>(name[5]);
    ADD_FAILURE() << "the storm asked for an unknown key " << name;
    return 0;
}

std::string utf8_of(const std::wstring& wide) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
    if (wide.empty()) return {};
    // The first call only measures. The length is passed explicitly, so no terminator is counted:
    // the single character 共 gives a size of 3.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

}  // namespace

StormDriver::StormDriver(Window& window, const SegmentCodes& codes)
    : StormDriver(window, storm::Layout::main(), &codes, nullptr) {}

// The address of the counter is kept, not its value: a tick action reads it again while it waits,
// so the counter must outlive the driver.
StormDriver::StormDriver(Window& window, const storm::Layout& layout, const int& ticks)
    : StormDriver(window, layout, nullptr, &ticks) {}

StormDriver::StormDriver(Window& window, const storm::Layout& layout, const SegmentCodes* codes,
                         const int* ticks)
    : window_(window),
      layout_(layout),
      codes_(codes),
      ticks_(ticks),
      top_(win32_top_level(window)) {
    // names_ leads from a window handle back to its layout name for focus_name(). combos_ keeps
    // the layout's order, and keyboard_combo() falls back on its first entry.
    for (const storm::ControlPlace& place : layout_.controls()) {
        names_[control(place.name)] = place.name;
        if (place.kind == ControlKind::combo_box) combos_.push_back(control(place.name));
    }
    if (HDC screen = GetDC(nullptr); screen != nullptr) {
        const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
        if (dpi > 0) dpi_ = dpi;
        ReleaseDC(nullptr, screen);
    }
    start_answering_boxes();
}

StormDriver::~StormDriver() { stop_answering_boxes(); }

storm::Capabilities StormDriver::capabilities() {
    // Typed through the keyboard's own keys; an input method is not there.
    return {storm::TextRange::ascii, true, false};
}

// Layout names are UTF-8 while the window knows its controls by GBK names, so lookups by layout
// name convert here.
HWND StormDriver::control(const std::string& utf8_name) const {
    return win32_control(window_, gbk(utf8_name));
}

// Gives the names of the controls whose place or size differs from the layout, each after a space;
// an empty string means that all match. Corners are compared in the client area of the top window,
// so its frame and caption do not count.
std::string StormDriver::misplaced_controls() const {
    std::string misplaced;
    for (const storm::ControlPlace& place : layout_.controls()) {
        RECT r{};
        GetWindowRect(control(place.name), &r);
        POINT corner{r.left, r.top};
        ScreenToClient(top_, &corner);
        const storm::Rect& want = place.rect;
        // A drop-down list's window is as tall as its field: the description
        // gives the height of the open list.
        const bool list = place.kind == ControlKind::combo_box;
        if (corner.x != want.left || corner.y != want.top || r.right - r.left != want.width ||
            (!list && r.bottom - r.top != want.height))
            misplaced += " " + place.name;
    }
    return misplaced;
}

HWND StormDriver::dropped_combo() const {
    for (HWND combo : combos_)
        if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0) return combo;
    return nullptr;
}

// The combo box that keyboard input would reach. The focus may sit on a child of the combo box,
// hence IsChild. With the focus elsewhere the first combo box is given, and null only when the
// layout has none.
HWND StormDriver::keyboard_combo() const {
    for (HWND combo : combos_)
        if (GetFocus() == combo || IsChild(combo, GetFocus()) != FALSE) return combo;
    return combos_.empty() ? nullptr : combos_.front();
}

// Scales from 96 dpi units to pixels before moving to screen coordinates: at 144 dpi, x = 100
// becomes 150, and then the client area's origin is added. observe_list() goes the opposite way.
POINT StormDriver::screen_point(storm::Point at) const {
    POINT p{MulDiv(at.x, dpi_, 96), MulDiv(at.y, dpi_, 96)};
    ClientToScreen(top_, &p);
    return p;
}

void StormDriver::click(storm::Point at) {
    const POINT screen = screen_point(at);
    bool on_field = false;
    for (HWND combo : combos_) {
        RECT field{};
        GetWindowRect(combo, &field);
        on_field = on_field || PtInRect(&field, screen) != FALSE;
    }
    // Under Wine a click on the list within the double-click time of the last
    // one does not open it, nor choose in it: a user's next click comes later.
    if (on_field || list_dropped()) {
        // With a double-click time of 500 ms, a click at tick 10000 makes the next one ready at
        // 10520; asked for at tick 10100, it waits 420 ms. The wait pumps messages, so the window
        // keeps working meanwhile.
        const ULONGLONG ready = last_click_ + GetDoubleClickTime() + 20;
        if (GetTickCount64() < ready) pump(static_cast<int>(ready - GetTickCount64()));
    }
    // Qualified because the plain name would find this member function and call it again.
    test::click(screen);
    last_click_ = GetTickCount64();
    // The result is not checked: a list that stays shut shows up as list_open being false in the
    // next observe().
    if (on_field) pump_until([this] { return list_dropped(); }, 1000);
}

// What the screen shows at the point, the open list and every control's own
// drawing included: a copy of one pixel from the screen's DC.
Rgb StormDriver::pixel_at(storm::Point at) const {
    const POINT screen = screen_point(at);
    HDC from = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(from);
    // Made to match the screen's DC, not the memory DC: a new memory DC holds a monochrome bitmap,
    // and one made to match that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(from, 1, 1);
    HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, 1, 1, from, screen.x, screen.y, SRCCOPY);
    const COLORREF c = GetPixel(copy, 0, 0);
    // The bitmap has to be out of the DC before it is deleted, as GDI does not delete a bitmap
    // that is still selected.
    SelectObject(copy, before);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, from);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// Goes byte by byte, which fits the ASCII range that capabilities() offers. A character without a
// key is reported and skipped, and the rest is still typed.
void StormDriver::type(const std::string& text) const {
    for (const char c : text) {
        // The key that types the character, with Shift where it needs it.
        const SHORT scan = VkKeyScanW(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        if (scan == -1) {
            ADD_FAILURE() << "no key types '" << c << "'";
            continue;
        }
        // The low byte is the virtual key and bit 0x100 means Shift. On a US layout 'A' scans as
        // 0x141, which is key 0x41 with Shift, and 'a' as plain 0x41.
        const auto vk = static_cast<WORD>(scan & 0xFF);
        if ((scan & 0x100) != 0) {
            key(vk, {VK_SHIFT});
        } else {
            key(vk);
        }
    }
}

// Puts the text on the real clipboard and presses Ctrl+V, so the focused control fetches it by its
// own paste handling.
void StormDriver::paste(const std::string& text) const {
    std::wstring wide;
    if (!utf8_to_wide(text, wide)) ADD_FAILURE() << "not UTF-8: " << text;
    // Room for the terminator is included, as CF_UNICODETEXT must end in a null: "12.34" takes (5
    // + 1) * 2 = 12 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr || OpenClipboard(top_) == FALSE) {
        ADD_FAILURE() << "the clipboard cannot be set";
        if (memory != nullptr) GlobalFree(memory);
        return;
    }
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    // This also makes top_ the clipboard's owner, which must happen before data is set.
    EmptyClipboard();
    // Once the call succeeds the system owns the memory and it must not be freed here; only a
    // refused block is still ours.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    // Closed before the key press, because the control has to open the clipboard itself to paste.
    CloseClipboard();
    key('V', {VK_CONTROL});
}

void StormDriver::perform(const storm::Action& action) {
    switch (action.kind) {
        case storm::ActionKind::observe:
        case storm::ActionKind::answer_box:  // boxes are answered as they come up
        case storm::ActionKind::commit:      // not offered (capabilities)
            break;
        case storm::ActionKind::restart:
            ADD_FAILURE() << "an in-process driver is made anew with a new window";
            break;
        case storm::ActionKind::tick: {
            if (ticks_ == nullptr) {
                ADD_FAILURE() << "the main window has no timer";
                break;
            }
            // The target counts from the present value: at 7 ticks, a count of 3 waits for 10. The
            // window's timer can only fire because pump_until handles messages during the wait.
            const int until = *ticks_ + action.count;
            if (!pump_until([&] { return *ticks_ >= until; }, 10000))
                ADD_FAILURE() << "the window's timer did not tick " << action.count << " times";
            break;
        }
        case storm::ActionKind::click:
            click(action.at);
            break;
        case storm::ActionKind::double_click:
            double_click(screen_point(action.at));
            // Recorded here and after a release too, so that click() keeps its distance from these
            // clicks as well as its own.
            last_click_ = GetTickCount64();
            break;
        case storm::ActionKind::press:
            press(screen_point(action.at));
            break;
        case storm::ActionKind::release:
            release(screen_point(action.at));
            last_click_ = GetTickCount64();
            break;
        case storm::ActionKind::probe:
            // Drawing that the last input queued is done first, painted at
            // once: no message is handled, so the window's timer waits too and
            // a row of probes reads one picture.
            RedrawWindow(top_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            // GDI may hold back this thread's drawing calls in a batch; they must reach the screen
            // before the pixel is copied from it.
            GdiFlush();
            probed_ = pixel_at(action.at);
            break;
        case storm::ActionKind::key: {
            std::vector<WORD> modifiers;
            for (const std::string& name : action.modifiers) modifiers.push_back(key_named(name));
            const WORD vk = key_named(action.key);
            // The dropped list highlights the row under a resting pointer:
            // the hand that opens it with the keyboard rests on the field.
            const bool opens =
                vk == VK_F4 || (vk == VK_DOWN && modifiers == std::vector<WORD>{VK_MENU});
            // An open list is left alone, since moving the pointer over it could change the
            // highlighted row.
            if (opens && !list_dropped() && keyboard_combo() != nullptr)
                move_to(centre_of(keyboard_combo()));
            if (modifiers.empty()) {
                key(vk);
            } else if (modifiers.size() == 1) {
                key(vk, {modifiers[0]});
            } else {
                ADD_FAILURE() << "more than one modifier: " << action.describe();
            }
            break;
        }
        case storm::ActionKind::type:
            type(action.text);
            break;
        case storm::ActionKind::paste:
            paste(action.text);
            break;
    }
}

// Goes from GBK through UTF-16 to UTF-8, the encoding of the names and texts in the observed
// state.
std::string StormDriver::text_of(const std::string& utf8_name) const {
    return utf8_of(from_gbk(window_.text(gbk(utf8_name))));
}

// Climbs from the focused window through its parents to the first one the layout names, so focus
// on a combo box's inner child is reported as the combo box. Gives an empty string when no such
// window is met.
std::string StormDriver::focus_name() const {
    for (HWND w = GetFocus(); w != nullptr; w = GetParent(w)) {
        const auto found = names_.find(w);
        if (found != names_.end()) return found->second;
    }
    return {};
}

void StormDriver::observe_list(storm::ObservedState& state, HWND combo) const {
    HWND list = combo_list_of(combo);
    RECT field{};
    RECT dropped{};
    GetWindowRect(combo, &field);
    GetWindowRect(list, &dropped);
    // Measured from the top of the field to the bottom of the list, so the field's own height is
    // included: 300 pixels at 144 dpi give 200.
    state.list_height = MulDiv(dropped.bottom - field.top, 96, dpi_);
    // The list box answers -1 when no row is selected.
    state.list_highlight = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    RECT client{};
    GetClientRect(list, &client);
    // The main window's model knows the first sixteen rows of its list.
    const int rows =
        codes_ != nullptr ? 16 : static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        // Rows cut off or scrolled out of view are left out, so list_rows holds only rows shown
        // whole.
        if (item.top < client.top || item.bottom > client.bottom) continue;
        POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        // From the list's client area by way of the screen to the top window's, then to 96 dpi:
        // the units click() takes, so a row's centre can be clicked as it stands.
        ClientToScreen(list, &centre);
        ScreenToClient(top_, &centre);
        state.list_rows.push_back({row, {MulDiv(centre.x, 96, dpi_), MulDiv(centre.y, 96, dpi_)}});
    }
}

void StormDriver::observe_by_name(storm::ObservedState& state) const {
    for (const storm::ControlPlace& place : layout_.controls()) {
        // A layout of another window than the one shown names controls it lacks.
        if (!window_.index_of(gbk(place.name))) continue;
        state.enabled[place.name] = IsWindowEnabled(control(place.name)) != FALSE;
        if (place.kind == ControlKind::edit_box) state.edit_texts[place.name] = text_of(place.name);
        if (place.kind == ControlKind::combo_box)
            state.combo_selections[place.name] = window_.current_selection(gbk(place.name));
    }
    // The clipboard as another program reads it.
    if (OpenClipboard(nullptr) != FALSE) {
        // The handle belongs to the clipboard: it is not freed, and the text is copied out before
        // the clipboard is closed.
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data));
                chars != nullptr) {
                state.clipboard = utf8_of(chars);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
}

// Lets pending messages run first, then reads everything without pumping in between. The main
// window fills the fixed fields for pins, segments and codes; other windows are read by control
// name and return early.
storm::ObservedState StormDriver::observe() {
    // Queued events (the list's choice), and any box still to come, have
    // their turn; after a probe nothing is waiting.
    if (!probed_) pump(20);
    storm::ObservedState state;
    state.window_shown = IsWindowVisible(top_) != FALSE;
    HWND dropped = dropped_combo();
    state.list_open = dropped != nullptr;
    if (dropped != nullptr) observe_list(state, dropped);
    state.focus = focus_name();
    // Taking the pixel also empties probed_, so it is reported once and the next observation pumps
    // again unless another probe comes first.
    state.pixel = std::exchange(probed_, std::nullopt);
    for (const SeenBox& box : take_answered_boxes())
        state.answered_boxes.push_back({utf8_of(box.title), utf8_of(box.text), box.buttons});
    if (codes_ == nullptr) {
        observe_by_name(state);
        return state;
    }
    state.selection = window_.current_selection(gbk("组合框1"));
    for (std::size_t pin = 0; pin < 8; ++pin) {
        state.pins.at(pin) = text_of(storm::pin_box_name(pin));
        state.pins_enabled.at(pin) = IsWindowEnabled(control(storm::pin_box_name(pin))) != FALSE;
        // The picture is compared byte for byte with the lit and unlit images of the pin's shape,
        // lengths included. Each pin adds one character in pin order: '1' for lit, '0' for unlit,
        // '?' for neither.
        const Picture picture = window_.picture(gbk(storm::segment_name(pin)));
        const auto shows = [&](bool lit) {
            const auto image = segment_image(storm::shape_of(pin), lit);
            return std::equal(picture.begin(), picture.end(), image.begin(), image.end());
        };
        state.segments += shows(true) ? '1' : (shows(false) ? '0' : '?');
    }
    state.codes = {text_of("编辑框_共阴2"), text_of("编辑框_共阴"), text_of("编辑框_共阳2"),
                   text_of("编辑框_共阳")};
    state.output = text_of("编辑框_常用");
    // An edit control counts at least one line, even when it is empty.
    state.output_lines =
        static_cast<int>(SendMessageW(control("编辑框_常用"), EM_GETLINECOUNT, 0, 0));
    // Read from the engine's own state, not from the window, so the two can be checked separately.
    state.engine_bits = std::array<std::string, 2>{codes_->cathode_bits, codes_->anode_bits};
    return state;
}

}  // namespace kavelo::test
