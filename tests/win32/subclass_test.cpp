// Subclass chains on a system control: the last procedure added sees a
// message first and passes it down to the control's own; a procedure may take
// itself or another out while a message is under way; with the last one gone
// the control has its own procedure back.
#include "subclass.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace kavelo::test {
namespace {

std::string calls;  // which procedures saw the message, in order

LRESULT lower(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETTEXTLENGTH) calls += 'L';
    return call_next_subclass(hwnd, message, wparam, lparam);
}

LRESULT upper(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETTEXTLENGTH) calls += 'U';
    return call_next_subclass(hwnd, message, wparam, lparam);
}

// Takes `lower` out, then itself, before passing the message on.
LRESULT remover(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETTEXTLENGTH) {
        calls += 'R';
        remove_subclass(hwnd, lower);
        remove_subclass(hwnd, remover);
    }
    return call_next_subclass(hwnd, message, wparam, lparam);
}

class Subclass : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        label = CreateWindowExW(0, L"STATIC", L"abc", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(label, nullptr);
        own = GetWindowLongPtrW(label, GWLP_WNDPROC);
    }
    void TearDown() override { DestroyWindow(label); }

    // The control's own answer (3, the length of "abc") says the message got through.
    void expect_passed_through(const std::string& expected) {
        calls.clear();
        EXPECT_EQ(SendMessageW(label, WM_GETTEXTLENGTH, 0, 0), 3);
        EXPECT_EQ(calls, expected);
    }

    HWND label = nullptr;
    LONG_PTR own = 0;
};

TEST_F(Subclass, TheLastAddedComesFirstAndTheControlLast) {
    ASSERT_TRUE(add_subclass(label, lower));
    ASSERT_TRUE(add_subclass(label, upper));
    ASSERT_TRUE(add_subclass(label, lower));  // already there: stays below
    expect_passed_through("UL");
    remove_subclass(label, lower);
    expect_passed_through("U");
    remove_subclass(label, upper);
    expect_passed_through("");
    EXPECT_EQ(GetWindowLongPtrW(label, GWLP_WNDPROC), own);
}

TEST_F(Subclass, ProceduresTakenOutWhileAMessageIsUnderWay) {
    ASSERT_TRUE(add_subclass(label, lower));
    ASSERT_TRUE(add_subclass(label, upper));
    ASSERT_TRUE(add_subclass(label, remover));
    expect_passed_through("RU");
    expect_passed_through("U");
    remove_subclass(label, upper);
    EXPECT_EQ(GetWindowLongPtrW(label, GWLP_WNDPROC), own);
}

TEST_F(Subclass, AWindowDestroyedWithItsChainTakesItAlong) {
    ASSERT_TRUE(add_subclass(label, upper));
    DestroyWindow(label);
    // A new window, which may get the same handle, starts a chain of its own.
    label = CreateWindowExW(0, L"STATIC", L"abc", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(label, nullptr);
    expect_passed_through("");
    ASSERT_TRUE(add_subclass(label, lower));
    expect_passed_through("L");
}

}  // namespace
}  // namespace kavelo::test
