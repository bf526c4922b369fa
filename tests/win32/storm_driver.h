// The storm's hands and eyes on the Win32 build: real input through
// SendInput at screen points, and the window read back through its controls.
// Message boxes are answered as they come up by a timer that runs in their
// own message loop (storm_boxes.h).
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "driver.h"
#include "segment_codes.h"
#include "window.h"

namespace kavelo::test {

class StormDriver : public storm::Driver {
  public:
    StormDriver(Window& window, const SegmentCodes& codes);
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
    [[nodiscard]] HWND control(const std::string& utf8_name) const;
    [[nodiscard]] bool list_dropped() const;
    [[nodiscard]] POINT screen_point(storm::Point at) const;
    void click(storm::Point at);
    [[nodiscard]] Rgb pixel_at(storm::Point at) const;
    void type(const std::string& text) const;
    void paste(const std::string& text) const;
    [[nodiscard]] std::string text_of(const std::string& utf8_name) const;
    [[nodiscard]] std::string focus_name() const;

    Window& window_;
    const SegmentCodes& codes_;
    HWND top_;
    HWND combo_;
    std::map<HWND, std::string> names_;
    ULONGLONG last_click_ = 0;
    // The colour the last probe read, for the state that answers it.
    std::optional<Rgb> probed_;
    // The screen's DPI: points of the 96-DPI description grow by dpi_ / 96.
    int dpi_ = 96;
};

}  // namespace kavelo::test
