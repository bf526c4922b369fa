// A drawn rectangle that fills its bounds and holds other controls: face
// colour first, then the fill with its outline kept inside the bounds.
#pragma once

#include <windows.h>

#include <optional>

#include "description.h"
#include "xp_look/xp_canvas.h"

namespace kavelo {

class ShapeBox {
  public:
    explicit ShapeBox(const Record& record);

    static bool register_class(HINSTANCE instance);

    // Creates the window, hidden; nullptr on failure.
    HWND create(HWND parent, const Record& record, HINSTANCE instance);
    // The outline's width in pixels of the screen, redrawn.
    void set_outline_width(int width);
    [[nodiscard]] int base_outline_width() const { return base_outline_width_; }
    // The dotted focus mark round a focused segment, in the box's pixels on
    // the screen (segment_box.h); nullopt for none. Redrawn when it changes.
    void set_focus_mark(std::optional<xp::PixelRect> mark);

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void paint(HDC dc) const;

    COLORREF outline_;
    int outline_width_;
    int base_outline_width_;  // the description's, at 96 DPI
    COLORREF fill_;
    std::optional<xp::PixelRect> focus_mark_;
    HWND hwnd_ = nullptr;
};

}  // namespace kavelo
