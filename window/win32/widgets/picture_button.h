// A button drawn as a BMP picture and shaped like it: its window region is
// the picture's pixels that differ from the transparent colour, so the rest
// is neither drawn nor takes the mouse, which reaches what lies beneath.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "bmp_image.h"
#include "description.h"
#include "native_window.h"

namespace kavelo {

class PictureButton {
  public:
    // `clicked` runs on the release of the left button inside the button's
    // rectangle after a press on its shape.
    PictureButton(Rgb transparent, std::function<void()> clicked);
    ~PictureButton() = default;
    PictureButton(const PictureButton&) = delete;
    PictureButton& operator=(const PictureButton&) = delete;
    PictureButton(PictureButton&&) = delete;
    PictureButton& operator=(PictureButton&&) = delete;

    static bool register_class(HINSTANCE instance);

    // A key pressed while the button has the focus: `key` answers whether it
    // took it (the virtual key, and whether it is a held key's repeat).
    void set_key_handler(std::function<bool(WPARAM, bool)> key) { key_ = std::move(key); }
    // Runs when the button gains (true) or loses the keyboard focus.
    void set_focus_handler(std::function<void(bool)> focus) { focus_ = std::move(focus); }

    // Makes the button a toggle for screen readers (toggle_accessible.h),
    // named `name`, checked while `lit`; a change of `lit` is announced.
    void set_toggle(std::wstring name, bool lit);
    void set_lit(bool lit);
    [[nodiscard]] const std::wstring& accessible_name() const { return accessible_name_; }
    [[nodiscard]] bool lit() const { return lit_; }
    // The click that assistive technology asks for, run from the message
    // loop as the mouse's would be.
    void toggle_later() const;
    // The button whose window `hwnd` is, or nullptr.
    static PictureButton* of(HWND hwnd);

    // Creates the window at `place` (the record's place and size at `dpi`),
    // hidden and without shape; nullptr on failure.
    HWND create(HWND parent, const Record& record, const RECT& place, UINT dpi, HINSTANCE instance);
    // Draws the picture again for `dpi`, once the button has its new size.
    void rescale(UINT dpi);
    [[nodiscard]] HWND hwnd() const { return hwnd_; }

    // Keeps a copy of the bytes, recomputes the shape and redraws before
    // returning. Bytes that are no readable picture leave the button without
    // shape: nothing drawn, nothing clickable.
    void set_picture(const Picture& bytes);
    [[nodiscard]] const Picture& picture() const { return bytes_; }

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    void paint(HDC dc) const;
    // The picture as the screen shows it: its own pixels at 96 DPI, else
    // drawn at the scaled size (see screen_picture.h).
    [[nodiscard]] std::optional<BmpImage> screen_image() const;

    COLORREF transparent_;
    std::function<void()> clicked_;
    std::function<bool(WPARAM, bool)> key_;
    std::function<void(bool)> focus_;
    std::wstring accessible_name_;
    bool lit_ = false;
    HWND hwnd_ = nullptr;
    Picture bytes_;
    std::optional<BmpImage> image_;  // as drawn on the screen
    int base_width_ = 0;             // the record's size, in 96-DPI pixels
    int base_height_ = 0;
    UINT dpi_ = 96;
    bool pressed_ = false;
};

}  // namespace kavelo
