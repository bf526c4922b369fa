// Where a window's controls stand, read from its window description
// (window/*.json): rectangles in the window's client coordinates, in 96-DPI
// units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "description.h"

namespace kavelo::storm {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] Point centre() const { return {left + width / 2, top + height / 2}; }
    [[nodiscard]] bool contains(Point p) const {
        return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
};

struct ControlPlace {
    std::string name;  // UTF-8
    ControlKind kind = ControlKind::label;
    Rect rect;         // in the window's client area
    std::string text;  // the text at start (UTF-8)
    // A combo box's items at start (UTF-8) and the one selected (-1 none).
    std::vector<std::string> items;
    int selected = -1;
};

class Layout {
  public:
    explicit Layout(const WindowDescription& description);

    // The main window's, from the description the program carries.
    static const Layout& main();
    // The description at `json_path` (UTF-8 JSON, the form of window/*.json),
    // read once: the program's own parser reads it, its texts turned GBK as
    // the build does it. Throws std::runtime_error naming the fault.
    static const Layout& of(const std::string& json_path);
    // The window a scenario table names: "main", or NAME for
    // NAME_window.json in `directory` (window/ of the sources by default:
    // "display" is window/display_window.json). Throws std::runtime_error.
    static const Layout& named(const std::string& window,
                               const std::string& directory = descriptions_directory());
    // window/ of the sources, where the program's descriptions are.
    static std::string descriptions_directory();

    // Every control, in description order.
    [[nodiscard]] const std::vector<ControlPlace>& controls() const { return controls_; }
    // The control named `utf8_name`; throws std::out_of_range when there is none.
    [[nodiscard]] const ControlPlace& control(std::string_view utf8_name) const;
    // The window's own record's name (UTF-8).
    [[nodiscard]] const std::string& window_name() const { return window_name_; }

  private:
    std::vector<ControlPlace> controls_;
    std::string window_name_;
};

// Every control of the main window, in description order. Throws
// std::runtime_error when the description lacks what the storm needs.
const std::vector<ControlPlace>& controls();

// The main window's control named `utf8_name`; throws std::out_of_range when
// there is none.
const ControlPlace& control(std::string_view utf8_name);

}  // namespace kavelo::storm
