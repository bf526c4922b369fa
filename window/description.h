// The window description: one record for the window and one for each control,
// in description order. It is data (main_window.json, put into the program
// with its texts in GBK at build time); this is its shape in memory and its
// loader.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace kavelo {

enum class ControlKind {
    window,
    group_box,
    label,
    trans_label,
    edit_box,
    button,
    picture_button,
    combo_box,
    shape_box,
};

// The window, group boxes and shape boxes hold other controls.
inline bool is_container(ControlKind kind) {
    return kind == ControlKind::window || kind == ControlKind::group_box ||
           kind == ControlKind::shape_box;
}

// The flags of a record; a record's flags are their sum.
enum ControlFlag : int { flag_visible = 1, flag_disabled = 2, flag_focus = 4 };

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A background is the system face colour, nothing at all, or a colour.
struct Background {
    enum class Kind { face, none, colour } kind = Kind::face;
    Rgb colour;
    friend bool operator==(const Background&, const Background&) = default;
};

// A font face (GBK) and its character height in pixels.
struct Font {
    Text face;
    int pixel_height = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class HAlign { left, centre, right };

struct Record {
    Text name;  // GBK, unique in the window
    ControlKind kind = ControlKind::label;
    Text parent;  // GBK name of the window or a container; empty on the window
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int flags = 0;  // sum of ControlFlag
    Text tag;
    Text text;                 // caption, or the edit box's text at start
    std::optional<Font> font;  // none: the default GUI font
    Rgb text_colour;
    Background background;
    HAlign align = HAlign::left;
    // Edit box.
    int max_length = 0;  // 0: the largest the window system allows
    bool multi_line = false;
    // The user can focus, select and copy the text, not change it.
    bool read_only = false;
    // A change of the text by the program is announced to screen readers.
    bool live = false;
    // A multi-line box: whether a long line breaks at the right edge, and
    // whether scroll bars show (edit_box_scrolling.h).
    bool wrap = true;
    bool scroll_bars = false;
    // Combo box.
    std::vector<Text> items;
    int selected = -1;
    int open_height = 0;
    // Picture button: the name of its picture among the segment images.
    std::string picture;
    Rgb transparent_colour{255, 255, 255};
    // Shape box.
    Rgb outline_colour;
    int outline_width = 0;
    Rgb fill;
    // Window.
    bool centred = false;
    bool resizable = true;
    bool minimise_button = true;
    bool maximise_button = true;
    bool esc_closes = false;
    std::string icon;  // resource name of the window's icon; empty for none
    // The group boxes in the order Tab goes through them, where the order of
    // work differs from the order of reading (focus_order.h); empty: reading.
    std::vector<Text> tab_groups;
    // Event number -> handler name.
    std::map<int, std::string> events;

    [[nodiscard]] bool has(ControlFlag flag) const { return (flags & flag) != 0; }
};

struct WindowDescription {
    // The window's own record first, then the controls in description order.
    std::vector<Record> records;

    [[nodiscard]] const Record& window() const { return records.front(); }
    // The record named `name`, or nullptr.
    [[nodiscard]] const Record* find(const Text& name) const;
};

// Parses a description in the form the program carries: the JSON's data as
// CBOR (RFC 8949), every text string GBK bytes. Any fault (not CBOR, a
// missing or mistyped field, an unknown kind or parent, a duplicate name)
// gives std::nullopt and, when `error` is given, a message naming the fault.
std::optional<WindowDescription> parse_description(std::string_view cbor,
                                                   std::string* error = nullptr);

// The main window's description shipped inside the program.
std::optional<WindowDescription> main_window_description(std::string* error = nullptr);

// The display designer's window (display_window.json), shipped the same way.
std::optional<WindowDescription> display_window_description(std::string* error = nullptr);

}  // namespace kavelo
