/*
 * Plays a native window without a toolkit: build turns a plan's records into a vector of controls,
 * and everything later works on that vector by index. The core's setters change a value and log
 * the call in writes_, raising no event. Input such as click, choose and type finds its control by
 * name, checks that it can be reached, stores the new value if there is one and then raises the
 * event. Each window is listed with the platform while it lives, so that closing one can tell
 * whether another is still shown.
 */
#include "memory_window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "edit_text.h"
#include "escape_key.h"
#include "focus_order.h"
#include "gbk_codec.h"
#include "memory_platform.h"
#include "window_system.h"

namespace kavelo::memory {
namespace {

// The first `characters` characters of a GBK text.
Text first_characters(const Text& text, std::size_t characters) {
    // Steps by decoded length, so that a two-byte character is not cut in half: for a one-byte
    // letter followed by a two-byte character, two characters asked for move `at` from 0 to 1 to
    // 3. A shorter text comes back whole.
    std::size_t at = 0;
    for (std::size_t n = 0; n < characters && at < text.size(); ++n)
        at += encoding::decode_gbk(std::string_view(text).substr(at)).length;
    return text.substr(0, at);
}

std::size_t character_count(const Text& text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n)
        at += encoding::decode_gbk(std::string_view(text).substr(at)).length;
    return n;
}

}  // namespace

MemoryWindow::MemoryWindow(WindowEvents& events) : events_(events) {
    // The platform keeps this address until the destructor takes it out, so the object must stay
    // where it was made.
    platform().windows.push_back(this);
}

MemoryWindow::~MemoryWindow() { std::erase(platform().windows, this); }

std::optional<std::size_t> MemoryWindow::build(const WindowPlan& plan) {
    const std::optional<std::size_t> fail = platform().fail_creation_at;
    // Returns before anything is stored, so controls_ stays empty and shown() stays false. An
    // empty plan has no window record to read and is answered as a failure of the window itself,
    // index 0.
    if (fail == 0U || plan.records.empty()) return 0;
    // Sized in one go, so that a control's index in the plan is its index here whatever order
    // plan.controls has. A record no planned control refers to keeps the defaults and is
    // invisible.
    controls_.assign(plan.records.size(), {});
    tab_order_ = plan.tab_order;
    const Record& w = plan.records.front();
    controls_[0].record = w;
    controls_[0].geometry = {w.left, w.top, w.width, w.height};
    for (const PlannedControl& c : plan.controls) {
        // Stops at the failing control; those made before it remain in controls_ and created_.
        if (fail == c.index) return c.index;
        const Record& r = plan.records.at(c.index);
        Control& m = controls_.at(c.index);
        m.record = r;
        m.parent = c.parent;
        m.geometry = {r.left, r.top, r.width, r.height};
        m.visible = r.has(flag_visible);
        m.enabled = !r.has(flag_disabled);
        if (r.kind == ControlKind::edit_box) m.text = written_text(r.text);
        if (r.kind == ControlKind::picture_button) m.picture = c.picture;
        if (r.kind == ControlKind::combo_box) m.selection = r.selected;
        created_.push_back(c.index);
    }
    return std::nullopt;
}

void MemoryWindow::show() {
    controls_.at(0).visible = true;
    writes_.emplace_back("show");
}

Geometry MemoryWindow::geometry(std::size_t control) const {
    return controls_.at(control).geometry;
}

void MemoryWindow::set_geometry(std::size_t control, const Geometry& geometry) {
    controls_.at(control).geometry = geometry;
    write("geometry", control);
}

bool MemoryWindow::visible(std::size_t control) const { return controls_.at(control).visible; }

void MemoryWindow::set_visible(std::size_t control, bool visible) {
    controls_.at(control).visible = visible;
    // Checks the focused control, not the one changed: hiding a container also takes the focus
    // from a control inside it. With control 5 in container 2, hiding 2 clears a focus on 5, and
    // showing 2 again does not bring it back.
    if (focused_ && !can_take_focus(*focused_)) focused_.reset();
    write("visible", control, visible ? 1 : 0);
}

void MemoryWindow::set_enabled(std::size_t control, bool enabled) {
    controls_.at(control).enabled = enabled;
    if (focused_ && !can_take_focus(*focused_)) focused_.reset();
    write("enabled", control, enabled ? 1 : 0);
}

std::optional<std::size_t> MemoryWindow::focused() const { return focused_; }

bool MemoryWindow::can_take_focus(std::size_t control) const {
    if (control == 0 || control >= controls_.size()) return false;
    // Climbs the containers but stops before the window, so a control can take the focus while the
    // window is not yet shown. takes_input does count the window. Parents must lead to 0 for the
    // walk to end.
    for (std::size_t i = control; i != 0; i = controls_[i].parent)
        if (!controls_[i].visible || !controls_[i].enabled) return false;
    return true;
}

void MemoryWindow::set_focus(std::size_t control) {
    focused_ = control;
    write("focus", control);
}

Text MemoryWindow::text(std::size_t edit_box) const { return controls_.at(edit_box).text; }

void MemoryWindow::set_text(std::size_t edit_box, const Text& text) {
    controls_.at(edit_box).text = written_text(text);
    write("text", edit_box);
}

void MemoryWindow::append_text(std::size_t edit_box, const Text& text) {
    controls_.at(edit_box).text += written_text(text);
    write("append", edit_box);
}

Picture MemoryWindow::picture(std::size_t button) const { return controls_.at(button).picture; }

void MemoryWindow::set_picture(std::size_t button, const Picture& picture) {
    controls_.at(button).picture = picture;
    write("picture", button);
}

int MemoryWindow::current_selection(std::size_t combo_box) const {
    return controls_.at(combo_box).selection;
}

void MemoryWindow::set_current_selection(std::size_t combo_box, int index) {
    Control& c = controls_.at(combo_box);
    // An index outside the list clears the selection, and the log holds the value stored, not the
    // one asked for: index 3 for a list of three items on control 4 is logged as "selection 4 -1".
    const bool in_list = index >= 0 && static_cast<std::size_t>(index) < c.record.items.size();
    c.selection = in_list ? index : -1;
    write("selection", combo_box, c.selection);
}

const MemoryWindow::Control& MemoryWindow::control(const Text& name) const {
    return controls_.at(index(name));
}

const Text& MemoryWindow::name_of(std::size_t control) const {
    return controls_.at(control).record.name;
}

void MemoryWindow::click(const Text& control) {
    const std::size_t i = index(control);
    const ControlKind kind = controls_[i].record.kind;
    if (kind != ControlKind::button && kind != ControlKind::picture_button) return;
    if (takes_input(i)) events_.raise(i, 0);
}

void MemoryWindow::choose(const Text& combo_box, int item) {
    const std::size_t i = index(combo_box);
    Control& c = controls_[i];
    if (c.record.kind != ControlKind::combo_box || !takes_input(i)) return;
    if (item < 0 || static_cast<std::size_t>(item) >= c.record.items.size()) return;
    // Stored before the event, so a handler that asks for the selection gets the new item.
    // Choosing the item already selected raises the event again.
    c.selection = item;
    events_.raise(i, 0);
}

void MemoryWindow::type(const Text& edit_box, const Text& text) {
    const std::size_t i = index(edit_box);
    Control& c = controls_[i];
    if (c.record.kind != ControlKind::edit_box || !takes_input(i) || c.record.read_only) return;
    // The 0 stands for no characters kept, as the old text is replaced whole. Limit and cut both
    // count characters, not bytes.
    Text typed =
        first_characters(text, characters_inserted(0, character_count(text), c.record.max_length));
    // Compared after the cut: typing "abcd" into a box limited to three characters that already
    // holds "abc" raises nothing.
    if (typed == c.text) return;
    c.text = std::move(typed);
    events_.raise(i, 1);
}

void MemoryWindow::tell_of_change(const Text& edit_box) {
    const std::size_t i = index(edit_box);
    // Raised without regard to takes_input or read_only, since no input of the user's is played
    // here.
    if (controls_[i].record.kind == ControlKind::edit_box) events_.raise(i, 1);
}

void MemoryWindow::start_timer(int milliseconds) {
    timer_ = milliseconds;
    writes_.push_back("timer " + std::to_string(milliseconds));
}

void MemoryWindow::stop_timer() {
    timer_.reset();
    writes_.emplace_back("timer stop");
}

void MemoryWindow::tick() {
    if (timer_) events_.raise(0, 1);
}

void MemoryWindow::focus(const Text& control) {
    const std::size_t i = index(control);
    if (controls_[i].record.has(flag_focus) && can_take_focus(i)) focused_ = i;
}

void MemoryWindow::press_tab(bool backwards) {
    const auto can = [this](std::size_t i) { return can_take_focus(i); };
    // Without a focus the search starts from 0, the window. When no stop is found the focus stays
    // where it was.
    if (const auto to = next_tab_stop(tab_order_, focused_.value_or(0), backwards, can))
        focused_ = to;
}

void MemoryWindow::press_escape(bool ctrl, bool alt) {
    const EscapePress press{.esc_closes = controls_.at(0).record.esc_closes,
                            .ctrl = ctrl,
                            .alt = alt,
                            .box_up = message_box_up()};
    if (escape_pressed(press) == EscapeAnswer::close_window) close();
}

void MemoryWindow::close() {
    // Hidden before the count below, or this window would itself count as shown and never be the
    // last.
    controls_.at(0).visible = false;
    focused_.reset();
    writes_.emplace_back("close");
    const bool last = std::none_of(platform().windows.begin(), platform().windows.end(),
                                   [](const MemoryWindow* w) { return w->shown(); });
    // The page's way: the program ends here, and this window with it.
    if (last && platform().style == Style::browser) message_loop_ended(0);
}

std::size_t MemoryWindow::index(const Text& name) const {
    // The first match wins, so of several controls with the same name only the one with the lowest
    // index can be reached by name.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].record.name == name) return i;
    throw std::out_of_range("the memory window has no control named " + name);
}

bool MemoryWindow::takes_input(std::size_t control) const {
    // The window is checked too before the loop ends at 0, so input to a window not yet shown or
    // already closed is dropped.
    for (std::size_t i = control;; i = controls_[i].parent) {
        if (!controls_[i].visible || !controls_[i].enabled) return false;
        if (i == 0) return true;
    }
}

void MemoryWindow::write(std::string what, std::size_t control) {
    writes_.push_back(std::move(what) + " " + std::to_string(control));
}

void MemoryWindow::write(std::string what, std::size_t control, int value) {
    writes_.push_back(std::move(what) + " " + std::to_string(control) + " " +
                      std::to_string(value));
}

MemoryWindow& memory_window(const Window& window) {
    // A cast to a reference throws std::bad_cast when the native window is of another type.
    return dynamic_cast<MemoryWindow&>(window.native());
}

}  // namespace kavelo::memory
