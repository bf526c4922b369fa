// The storm's hands and eyes on the Win32 build: real input through
// SendInput at screen points, and the window read back through its controls.
// Message boxes are answered as they come up by a timer that runs in their
// own message loop (storm_boxes.h).
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver.h"
#include "layout.h"
#include "segment_codes.h"
#include "window.h"

namespace kavelo::test {

class StormDriver : public storm::Driver {
  public:
    // The main window.
    StormDriver(Window& window, const SegmentCodes& codes);
    // Another window, its controls where `layout` has them, reported by name;
    // `ticks` counts the timer's ticks its handlers have run.
    StormDriver(Window& window, const storm::Layout& layout, const int& ticks);
    ~StormDriver() override;
    StormDriver(const StormDriver&) = delete;
    StormDriver& operator=(const StormDriver&) = delete;
    StormDriver(StormDriver&&) = delete;
    StormDriver& operator=(StormDriver&&) = delete;

    void perform(const storm::Action& action) override;
    storm::ObservedState observe() override;

    // What this back end can send.
    static storm::Capabilities capabilities();
    // Controls whose place on the window differs from the description's.
    [[nodiscard]] std::string misplaced_controls() const;

  private:
    StormDriver(Window& window, const storm::Layout& layout, const SegmentCodes* codes,
                const int* ticks);
    [[nodiscard]] HWND control(const std::string& utf8_name) const;
    // The combo box whose list is open, or nullptr.
    [[nodiscard]] HWND dropped_combo() const;
    [[nodiscard]] bool list_dropped() const { return dropped_combo() != nullptr; }
    // The combo box a keyboard's F4 opens: the one with the focus, else the first.
    [[nodiscard]] HWND keyboard_combo() const;
    void observe_list(storm::ObservedState& state, HWND combo) const;
    void observe_by_name(storm::ObservedState& state) const;
    [[nodiscard]] POINT screen_point(storm::Point at) const;
    void click(storm::Point at);
    [[nodiscard]] Rgb pixel_at(storm::Point at) const;
    void type(const std::string& text) const;
    void paste(const std::string& text) const;
    [[nodiscard]] std::string text_of(const std::string& utf8_name) const;
    [[nodiscard]] std::string focus_name() const;

    Window& window_;
    const storm::Layout& layout_;
    const SegmentCodes* codes_;  // the main window's: the engine's bits
    const int* ticks_;           // another window's: its timer's ticks handled
    HWND top_;
    std::vector<HWND> combos_;
    std::map<HWND, std::string> names_;
    ULONGLONG last_click_ = 0;
    // The colour the last probe read, for the state that answers it.
    std::optional<Rgb> probed_;
    // The screen's DPI: points of the 96-DPI description grow by dpi_ / 96.
    int dpi_ = 96;
};

}  // namespace kavelo::test
