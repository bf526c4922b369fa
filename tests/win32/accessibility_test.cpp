// The window as a screen reader reads it through MSAA (oleacc): each
// control's accessible object, found from its window, with the Chinese name,
// role and state the window gives it.
#include <windows.h>
// Only after windows.h.
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "handlers.h"
#include "input.h"
#include "reference_codes.h"
#include "segment_codes.h"
#include "segment_images.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

struct Read {
    bool found = false;
    std::wstring name;
    long role = 0;
    long state = 0;
    std::wstring default_action;
};

// oleacc.dll as a screen reader loads it (its import library clashes with
// libuuid's identifiers).
using FromWindowFn = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
FromWindowFn accessible_object_from_window() {
    static HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    if (oleacc == nullptr) return nullptr;
    return reinterpret_cast<FromWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
}

// The control's client object, as a screen reader gets it; nullptr if none.
IAccessible* object_of(HWND control) {
    IAccessible* object = nullptr;
    const FromWindowFn from_window = accessible_object_from_window();
    if (from_window == nullptr ||
        FAILED(from_window(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                           reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

VARIANT self() {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

std::wstring take(BSTR text) {
    std::wstring s = text != nullptr ? text : L"";
    SysFreeString(text);
    return s;
}

Read read(HWND control) {
    Read r;
    IAccessible* object = object_of(control);
    if (object == nullptr) return r;
    r.found = true;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self(), &name))) r.name = take(name);
    VARIANT v{};
    if (SUCCEEDED(object->get_accRole(self(), &v)) && v.vt == VT_I4) r.role = v.lVal;
    VARIANT s{};
    if (SUCCEEDED(object->get_accState(self(), &s)) && s.vt == VT_I4) r.state = s.lVal;
    BSTR action = nullptr;
    if (SUCCEEDED(object->get_accDefaultAction(self(), &action))) r.default_action = take(action);
    object->Release();
    return r;
}

// Whether this system's oleacc applies dynamic annotation: a name given to
// a scratch window must come back from its accessible object. Wine's oleacc
// answers for the standard controls but does not apply annotations.
bool annotation_applied() {
    HWND scratch = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
    if (scratch == nullptr) return false;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    bool applied = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services))) &&
        services != nullptr) {
        applied = SUCCEEDED(services->SetHwndPropStr(scratch, static_cast<DWORD>(OBJID_CLIENT),
                                                     CHILDID_SELF, PROPID_ACC_NAME, L"probe")) &&
                  read(scratch).name == L"probe";
        services->Release();
    }
    CoUninitialize();
    DestroyWindow(scratch);
    return applied;
}

class Accessibility : public WindowTest {
  protected:
    void SetUp() override {
        if (!annotation_applied())
            GTEST_SKIP() << "this system's oleacc does not apply dynamic annotation";
        WindowTest::SetUp();
    }
};

// What a screen reader finds even where annotation is not applied: an
// accessible object for every control the user operates.
TEST_F(WindowTest, EveryOperatedControlHasAnAccessibleObject) {
    for (const char* control : {"编辑框1", "编辑框_共阴", "按钮_确认", "组合框1", "图形按钮1"})
        EXPECT_TRUE(read(hwnd(control)).found) << control;
}

TEST_F(Accessibility, ControlsHaveRolesAndChineseNames) {
    const struct {
        const char* control;
        long role;
        const wchar_t* name;
    } expected[] = {
        {"编辑框1", ROLE_SYSTEM_TEXT, L"对应P口管脚 a"},
        {"编辑框_共阴", ROLE_SYSTEM_TEXT, L"共阴段码 十六进制"},
        {"编辑框_共阳2", ROLE_SYSTEM_TEXT, L"共阳段码 二进制"},
        {"按钮_生成断码表", ROLE_SYSTEM_PUSHBUTTON, L"生成断码表"},
        {"组合框1", ROLE_SYSTEM_COMBOBOX, L"显示字符"},
    };
    for (const auto& e : expected) {
        const Read r = read(hwnd(e.control));
        ASSERT_TRUE(r.found) << e.control;
        EXPECT_EQ(r.role, e.role) << e.control;
        EXPECT_EQ(r.name, e.name) << e.control;
    }
}

// A locked pin box is read-only to a screen reader, not unavailable, and
// gives its digit; unlocked, it is an edit box as any.
TEST_F(Accessibility, LockedPinBoxesAreReadOnlyWithTheirValues) {
    HWND pin = hwnd("编辑框2");
    const Read locked = read(pin);  // the pin boxes start locked
    EXPECT_NE(locked.state & STATE_SYSTEM_READONLY, 0);
    EXPECT_EQ(locked.state & STATE_SYSTEM_UNAVAILABLE, 0);
    IAccessible* object = object_of(pin);
    ASSERT_NE(object, nullptr);
    BSTR value = nullptr;
    EXPECT_EQ(object->get_accValue(self(), &value), S_OK);
    EXPECT_EQ(take(value), L"1");
    object->Release();
    window->set_disabled(gbk("编辑框2"), false);
    EXPECT_EQ(read(pin).state & STATE_SYSTEM_READONLY, 0);
    window->set_disabled(gbk("编辑框2"), true);
    EXPECT_NE(read(pin).state & STATE_SYSTEM_READONLY, 0);
}

// The segment buttons answer for themselves, so these hold under Wine too.
constexpr std::array<const char*, 8> kSegments = {"图形按钮1", "图形按钮2", "图形按钮3",
                                                  "图形按钮4", "图形按钮5", "图形按钮6",
                                                  "图形按钮7", "图形按钮8"};

TEST_F(WindowTest, SegmentButtonsAreCheckButtonsCheckedWhileLit) {
    const std::array<const wchar_t*, 8> names = {L"段 a", L"段 b", L"段 c", L"段 d",
                                                 L"段 e", L"段 f", L"段 g", L"段 dp"};
    // The pictures start lit.
    for (std::size_t i = 0; i < kSegments.size(); ++i) {
        const Read r = read(hwnd(kSegments.at(i)));
        ASSERT_TRUE(r.found) << kSegments.at(i);
        EXPECT_EQ(r.role, ROLE_SYSTEM_CHECKBUTTON) << kSegments.at(i);
        EXPECT_EQ(r.name, names.at(i));
        EXPECT_EQ(r.default_action, L"切换");
        EXPECT_NE(r.state & STATE_SYSTEM_FOCUSABLE, 0) << kSegments.at(i);
        EXPECT_NE(r.state & STATE_SYSTEM_CHECKED, 0) << kSegments.at(i);
    }
    const auto unlit = segment_image(SegmentShape::vbar, false);
    window->set_picture(gbk("图形按钮2"), Picture(unlit.begin(), unlit.end()));
    EXPECT_EQ(read(hwnd("图形按钮2")).state & STATE_SYSTEM_CHECKED, 0);
}

TEST_F(WindowTest, FocusedSegmentSaysSo) {
    focus(hwnd("图形按钮3"));
    EXPECT_NE(read(hwnd("图形按钮3")).state & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(read(hwnd("图形按钮4")).state & STATE_SYSTEM_FOCUSED, 0);
}

// The events a screen reader follows, caught as it would catch them.
std::vector<HWND> state_changes;
void CALLBACK on_state_change(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND hwnd, LONG object,
                              LONG child, DWORD /*thread*/, DWORD /*time*/) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) state_changes.push_back(hwnd);
}

class DefaultAction : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(main_window_handlers(codes));
        window->raise_created();
        pump();
    }
    [[nodiscard]] std::string box(const char* name) const { return window->text(gbk(name)); }
    SegmentCodes codes;
};

TEST_F(DefaultAction, TogglesTheSegmentAsAClick) {
    const auto wiring = reference::wiring_of("01234567");
    // The pictures start lit: every segment, the point too.
    const unsigned all = 0xFFU;
    state_changes.clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, nullptr,
                        on_state_change, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    HWND a = hwnd("图形按钮1");
    IAccessible* object = object_of(a);
    ASSERT_NE(object, nullptr);
    // Segment a off, then on again: the codes as a click on it gives them.
    for (const unsigned expected : {all & ~1U, all}) {
        EXPECT_EQ(object->accDoDefaultAction(self()), S_OK);
        const std::string cathode = reference::code_text(reference::cathode_code(wiring, expected));
        EXPECT_TRUE(pump_until([&] { return box("编辑框_共阴") == cathode; })) << cathode;
        EXPECT_EQ(box("编辑框_共阳"),
                  reference::code_text(reference::anode_code(wiring, expected)));
        EXPECT_EQ(box("编辑框_共阴2"),
                  reference::port_bits(reference::cathode_code(wiring, expected)));
        VARIANT state{};
        ASSERT_EQ(object->get_accState(self(), &state), S_OK);
        EXPECT_EQ((state.lVal & STATE_SYSTEM_CHECKED) != 0, (expected & 1U) != 0);
    }
    pump();
    if (hook != nullptr) {
        UnhookWinEvent(hook);
        EXPECT_EQ(std::count(state_changes.begin(), state_changes.end(), a), 2);
    }
    object->Release();
}

TEST_F(DefaultAction, DoesNothingOnADisabledSegment) {
    HWND a = hwnd("图形按钮1");
    const std::string before = box("编辑框_共阴");
    EnableWindow(a, FALSE);
    IAccessible* object = object_of(a);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->accDoDefaultAction(self()), S_OK);
    pump();
    EXPECT_EQ(box("编辑框_共阴"), before);
    object->Release();
}

}  // namespace
}  // namespace kavelo::test
