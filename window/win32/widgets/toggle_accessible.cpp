#include "widgets/toggle_accessible.h"

#include <objbase.h>
#include <oleacc.h>

#include <atomic>

#include "widgets/picture_button.h"

namespace kavelo {
namespace {

// The identifiers, defined here: the program links no oleacc or uuid library.
constexpr GUID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kIidDispatch = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidUnknown = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The name of the default action, 切换.
constexpr const wchar_t* kToggleAction = L"\x5207\x6362";

using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using SysAllocStringFn = BSTR(WINAPI*)(const OLECHAR*);

template <typename Fn>
Fn function(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryW(dll);  // kept loaded: the system's, for the process
    if (module == nullptr) return nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the Win32 way to a DLL's
    // function
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct Oleacc {
    CreateStdAccessibleObjectFn create_standard =
        function<CreateStdAccessibleObjectFn>(L"oleacc.dll", "CreateStdAccessibleObject");
    LresultFromObjectFn lresult_from_object =
        function<LresultFromObjectFn>(L"oleacc.dll", "LresultFromObject");
    SysAllocStringFn alloc_string = function<SysAllocStringFn>(L"oleaut32.dll", "SysAllocString");
    [[nodiscard]] bool usable() const {
        return create_standard != nullptr && lresult_from_object != nullptr &&
               alloc_string != nullptr;
    }
};

const Oleacc& oleacc() {
    static const Oleacc loaded;
    return loaded;
}

bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The button's own object: it asks the button each time, so that a screen
// reader holding it on sees the button as it is now, and nothing once gone.
class ToggleAccessible final : public IAccessible {
  public:
    ToggleAccessible(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), standard_(standard) {}
    ~ToggleAccessible() { standard_->Release(); }
    ToggleAccessible(const ToggleAccessible&) = delete;
    ToggleAccessible& operator=(const ToggleAccessible&) = delete;
    ToggleAccessible(ToggleAccessible&&) = delete;
    ToggleAccessible& operator=(ToggleAccessible&&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) return E_POINTER;
        if (IsEqualIID(iid, kIidAccessible) || IsEqualIID(iid, kIidDispatch) ||
            IsEqualIID(iid, kIidUnknown)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IEnumVARIANT, IOleWindow and the like: the system's object has them.
        return standard_->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: the system's, for scripts.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(n, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(id, iid, locale, flags, params, result, exception, wrong);
    }

    // What makes it a toggle.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = nullptr;
        PictureButton* b = button();
        if (b == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!is_self(child)) return E_INVALIDARG;
        *name = oleacc().alloc_string(b->accessible_name().c_str());
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        if (button() == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!is_self(child)) return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        PictureButton* b = button();
        if (b == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!is_self(child)) return E_INVALIDARG;
        LONG s = 0;
        if (IsWindowVisible(hwnd_) == FALSE) s |= STATE_SYSTEM_INVISIBLE;
        if (IsWindowEnabled(hwnd_) == FALSE) {
            s |= STATE_SYSTEM_UNAVAILABLE;
        } else {
            s |= STATE_SYSTEM_FOCUSABLE;
        }
        if (GetFocus() == hwnd_) s |= STATE_SYSTEM_FOCUSED;
        if (b->lit()) s |= STATE_SYSTEM_CHECKED;
        state->vt = VT_I4;
        state->lVal = s;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (action == nullptr) return E_POINTER;
        *action = nullptr;
        if (button() == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!is_self(child)) return E_INVALIDARG;
        *action = oleacc().alloc_string(kToggleAction);
        return *action != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        PictureButton* b = button();
        if (b == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!is_self(child)) return E_INVALIDARG;
        // As a click would: refused while the button takes no input.
        if (IsWindowEnabled(hwnd_) == FALSE || IsWindowVisible(hwnd_) == FALSE) return E_FAIL;
        b->toggle_later();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT /*child*/, BSTR* value) override {
        if (value == nullptr) return E_POINTER;
        *value = nullptr;
        // A check button has no value: its state says it.
        return button() == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
    }

    // The rest as the system's object for the window answers it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return standard_->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
        return standard_->get_accKeyboardShortcut(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT /*child*/, BSTR /*name*/) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT /*child*/, BSTR /*value*/) override {
        return E_NOTIMPL;
    }

  private:
    // The button while its window lives; nullptr once it is gone.
    [[nodiscard]] PictureButton* button() const {
        if (IsWindow(hwnd_) == FALSE) return nullptr;
        return PictureButton::of(hwnd_);
    }

    HWND hwnd_;
    IAccessible* standard_;
    std::atomic<ULONG> references_{1};
};

}  // namespace

LRESULT answer_accessible_object(PictureButton& button, WPARAM wparam, LPARAM lparam) {
    if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT) ||
        button.accessible_name().empty())
        return 0;
    const Oleacc& dll = oleacc();
    if (!dll.usable()) return 0;
    void* standard = nullptr;
    if (FAILED(dll.create_standard(button.hwnd(), OBJID_CLIENT, kIidAccessible, &standard)) ||
        standard == nullptr)
        return 0;
    auto* object = new ToggleAccessible(button.hwnd(), static_cast<IAccessible*>(standard));
    // The caller's reference is the one LresultFromObject takes.
    const LRESULT answer = dll.lresult_from_object(kIidAccessible, wparam, object);
    object->Release();
    return answer;
}

}  // namespace kavelo
