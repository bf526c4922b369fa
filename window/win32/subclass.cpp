#include "subclass.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "message_params.h"

namespace kavelo {
namespace {

struct Chain {
    WNDPROC original = nullptr;
    // In the order added; a removed procedure leaves a null until no message
    // is under way, so that the positions of those running stay put.
    std::vector<SubclassProc> procs;
    std::size_t below = 0;   // call_next_subclass looks below this position
    int depth = 0;           // messages under way
    bool destroyed = false;  // WM_NCDESTROY has come
};

// The window layer runs on one thread; the chains live as long as their window.
std::map<HWND, std::unique_ptr<Chain>>& chains() {
    static std::map<HWND, std::unique_ptr<Chain>> all;
    return all;
}

Chain* chain_of(HWND hwnd) {
    const auto found = chains().find(hwnd);
    return found != chains().end() ? found->second.get() : nullptr;
}

LRESULT CALLBACK chain_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Once no message is under way: the removed procedures go, and with the last
// of them (or the window) the chain, giving the control its procedure back.
void tidy(HWND hwnd, Chain& chain) {
    if (chain.depth != 0) return;
    std::erase(chain.procs, nullptr);
    if (!chain.procs.empty() && !chain.destroyed) return;
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(chain_proc))
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
    chains().erase(hwnd);
}

LRESULT CALLBACK chain_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Chain* chain = chain_of(hwnd);
    if (chain == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    const std::size_t below = chain->below;
    chain->below = chain->procs.size();
    ++chain->depth;
    const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
    chain->below = below;
    --chain->depth;
    if (message == WM_NCDESTROY) chain->destroyed = true;
    tidy(hwnd, *chain);
    return result;
}

}  // namespace

bool add_subclass(HWND hwnd, SubclassProc proc) {
    if (hwnd == nullptr || proc == nullptr) return false;
    Chain* chain = chain_of(hwnd);
    if (chain == nullptr) {
        auto made = std::make_unique<Chain>();
        SetLastError(0);
        const LONG_PTR original =
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain_proc));
        if (original == 0 && GetLastError() != 0) return false;
        made->original = from_param<WNDPROC>(original);
        chain = chains().emplace(hwnd, std::move(made)).first->second.get();
    }
    if (std::find(chain->procs.begin(), chain->procs.end(), proc) == chain->procs.end())
        chain->procs.push_back(proc);
    return true;
}

void remove_subclass(HWND hwnd, SubclassProc proc) {
    Chain* chain = chain_of(hwnd);
    if (chain == nullptr) return;
    std::replace(chain->procs.begin(), chain->procs.end(), proc, SubclassProc{nullptr});
    tidy(hwnd, *chain);
}

LRESULT call_next_subclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Chain* chain = chain_of(hwnd);
    if (chain == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    std::size_t next = std::min(chain->below, chain->procs.size());
    while (next > 0 && chain->procs[next - 1] == nullptr) --next;
    if (next == 0) return CallWindowProcW(chain->original, hwnd, message, wparam, lparam);
    const std::size_t below = chain->below;
    chain->below = next - 1;
    // The chain outlives the call: it goes only when no message is under way.
    const LRESULT result = chain->procs[next - 1](hwnd, message, wparam, lparam);
    chain->below = below;
    return result;
}

}  // namespace kavelo
