// The calls into the page's scripts (windows.js and the scripts beside it),
// where the page's elements are made and changed. Texts cross as GBK bytes
// (pointer and length); the scripts decode them with the browser's GBK
// decoder and encode what the user typed.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The window and its frame (caption bar with icon, caption and close button):
// outer size, and the client area's place in it and size.
void kv_make_window(int id, const char* caption, std::size_t caption_length, int width, int height,
                    int client_left, int client_top, int client_width, int client_height);
// A control: `index` in the description, its name, its parent's index (0: the
// window's client area), kind (as ControlKind), place, size and flags.
void kv_make_control(int id, int index, const char* name, std::size_t name_length, int parent,
                     int kind, int left, int top, int width, int height, int flags);
void kv_set_caption(int id, int index, const char* text, std::size_t length);
// The font: a CSS font-family list (GBK) and the character height in pixels.
void kv_set_font(int id, int index, const char* family, std::size_t family_length,
                 int pixel_height);
// Colours as 0xRRGGBB; background_kind as Background::Kind.
void kv_set_colours(int id, int index, int text, int background_kind, int background);
void kv_set_align(int id, int index, int align);
// wraps, horizontal_bar and vertical_bar as edit_box_scrolling() gives them.
void kv_set_edit_options(int id, int index, int max_length, int multi_line, int read_only, int live,
                         int wraps, int horizontal_bar, int vertical_bar);
void kv_add_item(int id, int index, const char* text, std::size_t length);
// A combo box's open list (drop_down_list.h): its height below the field,
// its rows' height and the rows it shows whole.
void kv_set_list_metrics(int id, int index, int list_height, int row_height, int rows);
void kv_set_shape(int id, int index, int outline, int outline_width, int fill);
void kv_show_window(int id);
void kv_destroy_window(int id);

void kv_set_geometry(int id, int index, int left, int top, int width, int height);
void kv_set_visible(int id, int index, int visible);
void kv_set_enabled(int id, int index, int enabled);
// Whether the control can take the focus now: shown, with its containers, and enabled.
int kv_can_take_focus(int id, int index);
// The control that has the focus (0: none of the window's); gives a control the focus.
int kv_focused(int id);
void kv_set_focus(int id, int index);

// Edit boxes. kv_text_changed: whether the user has changed the box since the
// program last wrote it. kv_text: the box's text in GBK, line ends as LF, in
// memory from malloc that the caller frees; its length goes to *length.
void kv_set_text(int id, int index, const char* text, std::size_t length);
void kv_append_text(int id, int index, const char* text, std::size_t length);
int kv_text_changed(int id, int index);
char* kv_text(int id, int index, std::size_t* length);

// Picture buttons: width x height RGBA device pixels, alpha 0 outside the
// shape, and the button's own shape_width x shape_height pixels, alpha 255
// where a press hits it.
void kv_set_picture(int id, int index, const std::uint8_t* rgba, int width, int height,
                    const std::uint8_t* shape, int shape_width, int shape_height);
// Device pixels per pixel of the page (window.devicePixelRatio).
double kv_device_pixel_ratio();

int kv_current_selection(int id, int index);
void kv_set_current_selection(int id, int index, int selection);

// The XP look: scheme 1, 2 or 3, whose colours the page's CSS holds, or 0 for none.
void kv_set_look(int scheme);

// What assistive technology is told: a control's ARIA role ("" for none) and
// name, a toggle button's pressed state, the close button's name.
void kv_set_accessible(int id, int index, const char* role, const char* name, std::size_t length);
void kv_set_pressed(int id, int index, int pressed);
// The edit box stays readable while disabled: read-only, out of the Tab order.
void kv_set_readable_while_disabled(int id, int index);
// The drawn digit: segment `index` is a segment of the box `box` (its
// keys reach kavelo_web_segment_key); the box's focus mark, a dotted
// rectangle (right and bottom exclusive), or none when `right` <= `left`.
void kv_set_segment(int id, int index, int box, int tab_stop);
// The control's place in the core's reading order (focus_order.h), from 0;
// once all have theirs, each container lists what it holds in that order.
void kv_set_reading_rank(int id, int index, int rank);
void kv_order_for_reading(int id);
void kv_set_focus_mark(int id, int box, int left, int top, int right, int bottom);
void kv_set_close_name(int id, const char* name, std::size_t length);

// A message box and the page's state. `copy` is what Ctrl+C copies from the
// box. Its closing goes to kavelo_web_box_closed, except a fault report's.
void kv_message_box(const char* text, std::size_t text_length, const char* title,
                    std::size_t title_length, const char* ok, std::size_t ok_length,
                    const char* copy, std::size_t copy_length, int fault_report);
void kv_program_stopped(int exit_code);

// The window's timer (timer.js): ticks reach kavelo_web_timer.
void kv_start_timer(int id, int milliseconds);
void kv_stop_timer(int id);

// The platform's services. kv_copy_text: 1 when the text (GBK) went to the
// clipboard or is on its way there. kv_offer_download: 1 when the browser was
// handed the bytes as a download named `name` (UTF-8). kv_load_settings: the
// text kept under the program's name (UTF-8, from malloc, its length in
// *length), or null for none; kv_store_settings: 1 when it was kept.
int kv_copy_text(const char* text, std::size_t length);
int kv_offer_download(const char* name, std::size_t name_length, const char* bytes,
                      std::size_t length);
char* kv_load_settings(const char* program, std::size_t program_length, std::size_t* length);
int kv_store_settings(const char* program, std::size_t program_length, const char* text,
                      std::size_t length);
}
