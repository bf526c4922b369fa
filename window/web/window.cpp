/*
 * Carries out the program's window calls on the page, through the kv_ functions. Each window
 * registers under a number, by which the page's scripts find it again. build fills the per-control
 * vectors and creates the page's elements, so it has to run before the calls that index those
 * vectors. Geometry, visibility, written texts and pictures are kept here, while focus, typed text
 * and the combo box selection are asked of the page when needed. Control 0 is the window itself.
 */
#include <cstdlib>
#include <map>

#include "dom.h"
#include "edit_box_scrolling.h"
#include "fault_report.h"
#include "focus_order.h"
#include "web_window.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "window_fonts.h"

namespace kavelo {
namespace {

std::map<int, WebWindow*>& windows() {
    // Made on first use. The pointers are not owned: a window enters itself when constructed and
    // leaves when destroyed.
    static std::map<int, WebWindow*> all;
    return all;
}

int rgb(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

const char* aria_role(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::push_button:
        case AccessibleRole::toggle_button:  // with aria-pressed
            return "button";
        case AccessibleRole::text_box:
            return "textbox";
        case AccessibleRole::combo_box:
            return "combobox";
        case AccessibleRole::none:
            break;
    }
    return "";
}

}  // namespace

WebWindow* web_window(int id) {
    const auto found = windows().find(id);
    // A number the page still holds for a window that is gone gives null, so callers have to
    // check.
    return found == windows().end() ? nullptr : found->second;
}

bool any_web_window_shown() {
    for (const auto& [id, window] : windows())
        if (window->visible(0)) return true;
    return false;
}

WebWindow::WebWindow(WindowEvents& events) : events_(events) {
    static int next_id = 0;
    // Numbers start at 1 and are not handed out again when a window goes, so a late call from the
    // page cannot reach a newer window by mistake.
    id_ = ++next_id;
    windows()[id_] = this;
}

WebWindow::~WebWindow() {
    // Leaves the map first, so that a lookup can no longer find a window that is being destroyed.
    windows().erase(id_);
    kv_destroy_window(id_);
}

std::optional<std::size_t> WebWindow::build(const WindowPlan& plan) {
    // The members are filled before the controls are made, because set_text and set_picture below
    // already read them. The vectors share the records' indexes.
    records_ = plan.records;
    tab_order_ = plan.tab_order;
    const std::size_t n = records_.size();
    geometry_.assign(n, {});
    visible_.assign(n, false);
    edit_texts_.assign(n, {});
    pictures_.assign(n, {});
    accessible_ = plan.accessible;

    // Record 0 describes the window, so the plan needs at least one record.
    const Record& w = records_.front();
    geometry_[0] = {w.left, w.top, w.width, w.height};
    kv_make_window(id_, w.text.data(), w.text.size(), w.width, w.height, frame_border,
                   frame_border + caption_height, plan.client.width, plan.client.height);
    kv_set_colours(id_, 0, rgb(w.text_colour), static_cast<int>(w.background.kind),
                   rgb(w.background.colour));
    const Text close = accessible_close_name();
    kv_set_close_name(id_, close.data(), close.size());

    for (const PlannedControl& c : plan.controls) {
        const std::size_t i = c.index;
        const Record& r = records_[i];
        const auto index = static_cast<int>(i);
        kv_make_control(id_, index, r.name.data(), r.name.size(), static_cast<int>(c.parent),
                        static_cast<int>(r.kind), r.left, r.top, r.width, r.height, r.flags);
        geometry_[i] = {r.left, r.top, r.width, r.height};
        visible_[i] = r.has(flag_visible);
        const Font font = font_of(r);
        const Text family = css_font_family(font.face);
        kv_set_font(id_, index, family.data(), family.size(), font.pixel_height);
        kv_set_colours(id_, index, rgb(r.text_colour), static_cast<int>(r.background.kind),
                       rgb(r.background.colour));
        kv_set_align(id_, index, static_cast<int>(r.align));
        switch (r.kind) {
            case ControlKind::edit_box: {
                const EditBoxScrolling scrolling = edit_box_scrolling(r);
                kv_set_edit_options(id_, index, r.max_length, r.multi_line ? 1 : 0,
                                    r.read_only ? 1 : 0, r.live ? 1 : 0, scrolling.wraps ? 1 : 0,
                                    scrolling.horizontal_bar ? 1 : 0,
                                    scrolling.vertical_bar ? 1 : 0);
                // Goes through set_text rather than straight to the page, so that the box's first
                // text is also remembered byte for byte.
                set_text(i, r.text);
                break;
            }
            case ControlKind::combo_box:
                for (const Text& item : r.items) kv_add_item(id_, index, item.data(), item.size());
                set_list_metrics(id_, index, r);
                // Comes after the items, since the selection is an index among them.
                kv_set_current_selection(id_, index, r.selected);
                break;
            case ControlKind::picture_button:
                set_picture(i, c.picture);
                break;
            case ControlKind::shape_box:
                kv_set_shape(id_, index, rgb(r.outline_colour), r.outline_width, rgb(r.fill));
                break;
            default:
                kv_set_caption(id_, index, r.text.data(), r.text.size());
                break;
        }
        const AccessibleControl& a = accessible_.at(i);
        kv_set_accessible(id_, index, aria_role(a.role), a.name.data(), a.name.size());
        if (a.read_only_while_disabled) kv_set_readable_while_disabled(id_, index);
    }
    segment_box_ = plan.segment_box;
    // Of the segments, only those that tab_stop_of maps to themselves are marked as tab stops; the
    // rest are passed with 0.
    if (segment_box_)
        for (const std::size_t s : segment_box_->segments)
            kv_set_segment(id_, static_cast<int>(s), static_cast<int>(segment_box_->box),
                           tab_stop_of(segment_box_, s) == s ? 1 : 0);
    // Assistive technology lists the controls, and the page reads out what
    // changed together, in the order a reader of the window takes them.
    for (std::size_t rank = 0; rank < plan.reading_order.size(); ++rank)
        kv_set_reading_rank(id_, static_cast<int>(plan.reading_order[rank]),
                            static_cast<int>(rank));
    kv_order_for_reading(id_);
    return std::nullopt;
}

void WebWindow::show() {
    visible_[0] = true;
    kv_show_window(id_);
}

Geometry WebWindow::geometry(std::size_t control) const { return geometry_.at(control); }

void WebWindow::set_geometry(std::size_t control, const Geometry& g) {
    geometry_.at(control) = g;
    kv_set_geometry(id_, static_cast<int>(control), g.left, g.top, g.width, g.height);
}

bool WebWindow::visible(std::size_t control) const {
    // An index out of range counts as hidden instead of failing as in geometry().
    // any_web_window_shown relies on this for a window that has not been built and has no entries
    // yet.
    return control < visible_.size() && visible_[control];
}

void WebWindow::set_visible(std::size_t control, bool visible) {
    visible_.at(control) = visible;
    kv_set_visible(id_, static_cast<int>(control), visible ? 1 : 0);
}

void WebWindow::set_enabled(std::size_t control, bool enabled) {
    kv_set_enabled(id_, static_cast<int>(control), enabled ? 1 : 0);
}

std::optional<std::size_t> WebWindow::focused() const {
    const int index = kv_focused(id_);
    // Index 0 would be the window, not a control, so it counts as no focus, as does a negative
    // answer.
    if (index <= 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

bool WebWindow::can_take_focus(std::size_t control) const {
    return control != 0 && kv_can_take_focus(id_, static_cast<int>(control)) != 0;
}

void WebWindow::set_focus(std::size_t control) { kv_set_focus(id_, static_cast<int>(control)); }

Text WebWindow::text(std::size_t edit_box) const {
    const auto index = static_cast<int>(edit_box);
    // Untouched text comes from the remembered bytes, because the page's LF form could not tell
    // which line ends the program wrote.
    if (kv_text_changed(id_, index) == 0) return edit_texts_.at(edit_box).written();
    std::size_t length = 0;
    char* typed = kv_text(id_, index, &length);
    // The buffer from the page belongs to this function: its bytes are copied into `text` before
    // it is freed, and a null buffer reads as empty text.
    Text text = EditBoxText::from_typed(typed != nullptr ? Text(typed, length) : Text());
    std::free(typed);
    return text;
}

void WebWindow::set_text(std::size_t edit_box, const Text& text) {
    // `shown` refers to the text kept in edit_texts_ and may be shorter than `text`, which is cut
    // at its first NUL.
    const Text& shown = edit_texts_.at(edit_box).write(text);
    kv_set_text(id_, static_cast<int>(edit_box), shown.data(), shown.size());
}

void WebWindow::append_text(std::size_t edit_box, const Text& text) {
    // Read as a copy before append() replaces the remembered text. It includes what the user has
    // typed, so the new remembered text is the whole content and not just the program's part.
    const Text before = this->text(edit_box);
    const Text& added = edit_texts_.at(edit_box).append(before, text);
    kv_append_text(id_, static_cast<int>(edit_box), added.data(), added.size());
}

Text WebWindow::edit_box_text(int control) const {
    // The number comes from outside the program, so it is checked here; a control of another kind
    // gives empty text.
    if (control < 0 || static_cast<std::size_t>(control) >= records_.size() ||
        records_[static_cast<std::size_t>(control)].kind != ControlKind::edit_box)
        return {};
    return text(static_cast<std::size_t>(control));
}

std::size_t WebWindow::next_tab_stop(int from, bool backwards) const {
    // The search starts from the tab stop that stands for `from`, so focus on a segment outside
    // the tab order still has a place in it. A negative `from` counts as 0, and 0 comes back when
    // no control can take the focus.
    return kavelo::next_tab_stop(
               tab_order_, tab_stop_of(segment_box_, from < 0 ? 0 : static_cast<std::size_t>(from)),
               backwards, [this](std::size_t i) { return can_take_focus(i); })
        .value_or(0);
}

int WebWindow::segment_key(int segment, SegmentKeyPress press) const {
    if (!segment_box_ || segment < 0) return -1;
    const SegmentKeyAnswer answer =
        segment_key_pressed(*segment_box_, static_cast<std::size_t>(segment), press);
    switch (answer.action) {
        case SegmentKeyAnswer::Action::pass_on:
            return -1;
        case SegmentKeyAnswer::Action::move:
        case SegmentKeyAnswer::Action::keep:
            return static_cast<int>(answer.to);
        case SegmentKeyAnswer::Action::toggle:
            // The flag sits above the low 16 bits that hold the segment: toggling segment 5
            // returns 0x10005, while moving to it returns 5.
            return static_cast<int>(answer.to) | 0x10000;
    }
    return -1;
}

void WebWindow::segment_focus(int segment, bool in) const {
    if (!segment_box_ || segment < 0 || !segment_box_->position(static_cast<std::size_t>(segment)))
        return;
    const int box = static_cast<int>(segment_box_->box);
    if (!in) {
        // An empty rectangle stands for no mark, used when the segment loses the focus.
        kv_set_focus_mark(id_, box, 0, 0, 0, 0);
        return;
    }
    const xp::PixelRect r =
        segment_focus_rect(WindowDescription{records_}, static_cast<std::size_t>(segment));
    kv_set_focus_mark(id_, box, r.left, r.top, r.right, r.bottom);
}

Picture WebWindow::picture(std::size_t button) const { return pictures_.at(button); }

void WebWindow::set_picture(std::size_t button, const Picture& picture) {
    // redraw_pictures passes the stored picture itself, so this may assign an element to itself,
    // which leaves it unchanged.
    pictures_.at(button) = picture;
    const DrawnPicture drawn =
        drawn_picture(picture, records_.at(button).transparent_colour, kv_device_pixel_ratio());
    kv_set_picture(id_, static_cast<int>(button), drawn.image.rgba.data(), drawn.image.width,
                   drawn.image.height, drawn.shape.rgba.data(), drawn.shape.width,
                   drawn.shape.height);
    // The pressed state is worked out from the picture shown, so it has to be sent again with each
    // new picture. The size check covers a button without an accessible entry.
    if (button < accessible_.size() && accessible_[button].toggle_shape)
        kv_set_pressed(id_, static_cast<int>(button),
                       accessible_pressed(accessible_[button], picture) ? 1 : 0);
}

void WebWindow::redraw_pictures() {
    // Drawing depends on the device pixel ratio, so the stored BMP bytes are drawn afresh rather
    // than the old result being scaled. Buttons without a picture are skipped.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (records_.at(i).kind == ControlKind::picture_button && !pictures_[i].empty())
            set_picture(i, pictures_[i]);
    }
}

int WebWindow::current_selection(std::size_t combo_box) const {
    // The page holds the selection and no copy is kept here, so a choice the user makes is seen at
    // the next call.
    return kv_current_selection(id_, static_cast<int>(combo_box));
}

void WebWindow::set_current_selection(std::size_t combo_box, int index) {
    kv_set_current_selection(id_, static_cast<int>(combo_box), index);
}

void WebWindow::start_timer(int milliseconds) { kv_start_timer(id_, milliseconds); }

void WebWindow::stop_timer() { kv_stop_timer(id_); }

}  // namespace kavelo
