/*
 * Replaces the accessible name or state of standard controls through the IAccPropServices COM
 * object. The constructor loads ole32, starts COM and creates the service; when a step leaves
 * services_ null, annotate and set_enabled do nothing. The destructor undoes these steps in
 * reverse.
 */
#include "accessibility.h"

#include <objbase.h>
#include <oleacc.h>

#include "gbk.h"

namespace kavelo {
namespace {

// The identifiers of oleacc.h, defined here rather than taken from a library:
// the program links no oleacc import library.
constexpr GUID kClsidAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIidAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kPropIdName = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kPropIdState = {
    0xa8d4d5b0, 0x0a21, 0x42d0, {0xa5, 0xc0, 0x51, 0x4e, 0x98, 0x4f, 0x45, 0x7b}};

using CoInitializeExFn = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CoUninitializeFn = void(WINAPI*)();

// Gives null when the DLL lacks the function, so callers test the result before calling it.
template <typename Fn>
Fn function(HMODULE module, const char* name) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the Win32 way to a DLL's
    // function
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

AccessibleAnnotations::AccessibleAnnotations() {
    ole32_ = LoadLibraryW(L"ole32.dll");
    if (ole32_ == nullptr) return;
    const auto initialise = function<CoInitializeExFn>(ole32_, "CoInitializeEx");
    const auto create = function<CoCreateInstanceFn>(ole32_, "CoCreateInstance");
    if (initialise == nullptr || create == nullptr) return;
    // S_FALSE too: COM was already initialised on this thread and counts us.
    const HRESULT init = initialise(nullptr, COINIT_APARTMENTTHREADED);
    // Remembers whether a CoUninitialize is owed. If the thread already runs COM in another mode,
    // initialising fails and nothing is owed, but creating the service is still tried.
    com_initialised_ = SUCCEEDED(init);
    void* services = nullptr;
    if (SUCCEEDED(create(kClsidAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         &services)))
        services_ = static_cast<IAccPropServices*>(services);
}

AccessibleAnnotations::~AccessibleAnnotations() {
    // The order matters: the service needs COM still running, and CoUninitialize lives in ole32,
    // which is therefore freed last.
    if (services_ != nullptr) services_->Release();
    if (com_initialised_ && ole32_ != nullptr)
        if (const auto uninitialise = function<CoUninitializeFn>(ole32_, "CoUninitialize"))
            uninitialise();
    if (ole32_ != nullptr) FreeLibrary(ole32_);
}

void AccessibleAnnotations::annotate(HWND control, const AccessibleControl& accessible) {
    // The segment buttons answer for themselves (widgets/toggle_accessible.h).
    if (services_ == nullptr || control == nullptr || accessible.role == AccessibleRole::none ||
        accessible.role == AccessibleRole::toggle_button)
        return;
    // An empty name is not set, so the control keeps the name it gives itself.
    if (!accessible.name.empty()) {
        const std::wstring name = from_gbk(accessible.name);
        services_->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, kPropIdName, name.c_str());
    }
}

void AccessibleAnnotations::set_enabled(HWND control, const AccessibleControl& accessible,
                                        bool enabled) {
    if (services_ == nullptr || control == nullptr || !accessible.read_only_while_disabled) return;
    // Clearing the property, rather than setting another value, lets the control report its own
    // live state again.
    if (enabled) {
        MSAAPROPID state = kPropIdState;
        services_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &state, 1);
        return;
    }
    VARIANT v{};  // not VariantInit: that would import oleaut32
    v.vt = VT_I4;
    // This value replaces the whole state, so the control is announced as read-only and no longer
    // as unavailable.
    v.lVal = STATE_SYSTEM_READONLY;
    services_->SetHwndProp(control, OBJID_CLIENT, CHILDID_SELF, kPropIdState, v);
}

}  // namespace kavelo
