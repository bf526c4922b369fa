// The window as a screen reader reads it through MSAA (oleacc): each
// control's accessible object, found from its window, with the Chinese name,
// role and state the window gives it.
#include <windows.h>
// Only after windows.h.
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "segment_images.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

struct Read {
    bool found = false;
    std::wstring name;
    long role = 0;
    long state = 0;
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

Read read(HWND control) {
    Read r;
    IAccessible* object = nullptr;
    const FromWindowFn from_window = accessible_object_from_window();
    if (from_window == nullptr ||
        FAILED(from_window(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                           reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return r;
    r.found = true;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) {
        r.name = name;
        SysFreeString(name);
    }
    VARIANT v{};
    if (SUCCEEDED(object->get_accRole(self, &v)) && v.vt == VT_I4) r.role = v.lVal;
    VARIANT s{};
    if (SUCCEEDED(object->get_accState(self, &s)) && s.vt == VT_I4) r.state = s.lVal;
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
        {"图形按钮1", ROLE_SYSTEM_PUSHBUTTON, L"段 a"},
        {"图形按钮8", ROLE_SYSTEM_PUSHBUTTON, L"段 dp"},
    };
    for (const auto& e : expected) {
        const Read r = read(hwnd(e.control));
        ASSERT_TRUE(r.found) << e.control;
        EXPECT_EQ(r.role, e.role) << e.control;
        EXPECT_EQ(r.name, e.name) << e.control;
    }
}

TEST_F(Accessibility, SegmentButtonsArePressedWhenLit) {
    EXPECT_NE(read(hwnd("图形按钮2")).state & STATE_SYSTEM_PRESSED, 0);
    const auto unlit = segment_image(SegmentShape::vbar, false);
    window->set_picture(gbk("图形按钮2"), Picture(unlit.begin(), unlit.end()));
    EXPECT_EQ(read(hwnd("图形按钮2")).state & STATE_SYSTEM_PRESSED, 0);
}

}  // namespace
}  // namespace kavelo::test
