// Static text drawn over whatever lies beneath it: only the text is drawn, on
// the parent's own drawing, and the mouse passes through to what is under it.
#pragma once

#include <windows.h>

#include <string>

#include "description.h"

namespace kavelo {

class TransparentLabel {
  public:
    TransparentLabel(const Record& record, HFONT font);

    static bool register_class(HINSTANCE instance);

    // Creates the window, hidden; nullptr on failure.
    HWND create(HWND parent, const Record& record, HINSTANCE instance);
    // Draws the text in `font` from now on.
    void set_font(HFONT font);

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void paint(HDC dc) const;
    // The description's colour, or the system's where it takes over.
    [[nodiscard]] COLORREF ink(HDC dc) const;

    std::wstring text_;
    HFONT font_;
    COLORREF colour_;
    UINT format_;
    HWND hwnd_ = nullptr;
};

}  // namespace kavelo
