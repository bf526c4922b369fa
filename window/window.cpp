/*
 * Stands between a window's native back end and the handlers the program supplies. Input arrives
 * through raise, which drops edit events that changed nothing, queues an event while a handler
 * runs or a message box is up, and otherwise runs its handler and then drains the queue. Writes go
 * the other way: a name is resolved to a record index, then the record, the back end or both are
 * updated. That index is the common key of the records, the seen texts, the tab order and the back
 * end. The event queue and the running flag are shared by the windows of the process.
 */
#include "window.h"

#include <algorithm>
#include <deque>

#include "fault_report.h"
#include "focus_order.h"
#include "message_box_queue.h"
#include "tag.h"
#include "window_system.h"

namespace kavelo {
namespace {

// The pointers own nothing: build adds a window once it is complete and the destructor takes it
// out.
std::vector<Window*>& live_windows() {
    static std::vector<Window*> windows;
    return windows;
}

struct WaitingEvent {
    Window* window;
    std::size_t control;
    int event;
};

// One state for the whole process, so a handler running in one window also holds back the events
// of another. Nothing here is locked: events have to be raised and delivered on one thread.
struct Handlers {
    bool running = false;
    std::deque<WaitingEvent> waiting;
};

Handlers& handlers_state() {
    static Handlers handlers;
    return handlers;
}

}  // namespace

// The description is planned before the platform is checked, so a bad description is reported even
// when the window system is not initialised. On a failure the half-built window is destroyed on
// return; it was not yet listed, so its destructor finds nothing to remove. `error` is left
// untouched on success.
std::unique_ptr<Window> Window::build(const WindowDescription& description, HandlerTable handlers,
                                      std::string* error) {
    std::unique_ptr<Window> window(new Window());
    window->handlers_ = std::move(handlers);
    window->records_ = description.records;
    window->tab_order_ = tab_order(description);
    window->segment_box_ = segment_box(description);
    std::string message;
    std::optional<WindowPlan> plan = plan_window(description, message);
    if (plan && !platform::initialised()) {
        message = "the window system is not initialised";
    } else if (plan) {
        window->native_ = platform::make_window(*window);
        const std::optional<std::size_t> failed = window->native_->build(*plan);
        if (!failed) {
            // The built texts are the baseline for is_user_change; without them the first event of
            // a prefilled box would count as a change even if its text were the same.
            for (std::size_t i = 0; i < window->records_.size(); ++i) {
                if (window->records_[i].kind == ControlKind::edit_box)
                    window->seen_texts_[i] = window->native_->text(i);
            }
            live_windows().push_back(window.get());
            return window;
        }
        message = creation_failure(*plan, *failed);
    }
    if (error != nullptr) *error = message;
    return nullptr;
}

Window::~Window() {
    std::erase(live_windows(), this);
    // Waiting events hold a bare pointer to their window, so they must go with it, or
    // deliver_waiting_events would call into a destroyed object.
    std::erase_if(handlers_state().waiting,
                  [this](const WaitingEvent& e) { return e.window == this; });
}

const std::vector<Window*>& Window::all() { return live_windows(); }

void Window::raise(std::size_t control, int event) {
    // Tested before queueing, so the text is compared as it stands when the event is raised, not
    // when its handler finally runs.
    if (!is_user_change(control, event)) return;
    Handlers& h = handlers_state();
    if (h.running || message_box_up()) {
        // Ticks are not made up for: one waiting is enough.
        const bool tick = control == 0 && event == 1;
        const auto same = [&](const WaitingEvent& e) {
            return e.window == this && e.control == 0 && e.event == 1;
        };
        if (tick && std::any_of(h.waiting.begin(), h.waiting.end(), same)) return;
        h.waiting.push_back({this, control, event});
        return;
    }
    run_handler(control, event);
    // Picks up what was raised while the handler ran; those calls of raise only queued their
    // events.
    deliver_waiting_events();
}

// Anything but event 1 of an edit box passes untested. For that event the call also records the
// new text, so it must be made once per event: going from "a" to "ab" gives true, and asking again
// gives false.
bool Window::is_user_change(std::size_t control, int event) {
    if (control >= records_.size() || records_[control].kind != ControlKind::edit_box ||
        event != 1) {
        return true;
    }
    // A toolkit may tell twice of one edit (Wine's undo), or of a composition
    // that changed nothing yet: only a text other than the one last seen is
    // a change.
    Text now = native_->text(control);
    Text& seen = seen_texts_[control];
    if (seen == now) return false;
    seen = std::move(now);
    return true;
}

void Window::deliver_waiting_events() {
    Handlers& h = handlers_state();
    // Tested anew before each event, because the handler just run may have opened a message box. A
    // call made from inside a handler finds `running` set and returns at once, which leaves the
    // rest to the outer loop.
    while (!h.waiting.empty() && !h.running && !message_box_up()) {
        // Copied and removed before the handler runs, since the handler may add to the queue or
        // destroy a window and so erase entries from it.
        const WaitingEvent e = h.waiting.front();
        h.waiting.pop_front();
        e.window->run_handler(e.control, e.event);
    }
}

std::optional<std::size_t> Window::focused_control() const { return native_->focused(); }

void Window::set_focus(const Text& control) {
    const std::size_t i = index(control);
    // Index 0 is the window itself and is passed over. A control that cannot take the focus leaves
    // it where it is, while an unknown name ends the program in index().
    if (i != 0 && native_->can_take_focus(i)) native_->set_focus(i);
}

void Window::give_focus_back(std::optional<std::size_t> had) {
    const auto can_take_focus = [this](std::size_t i) { return native_->can_take_focus(i); };
    if (const auto to = focus_after_boxes(had, tab_order_, can_take_focus)) native_->set_focus(*to);
}

// Climbs from the focused control through the parent names until it meets `control`. With an edit
// box focused inside a group, asking for the group returns the edit box's index, so hiding the
// group is seen to affect the focus.
std::optional<std::size_t> Window::focus_within(std::size_t control) const {
    if (control == 0) return std::nullopt;  // the window's own state, not a control's
    const std::optional<std::size_t> focus = native_->focused();
    if (!focus) return std::nullopt;
    // The focused control itself or one of its containers.
    std::size_t at = *focus;
    // The number of records bounds the climb, so it ends even if parent names formed a loop.
    for (std::size_t depth = 0; depth < records_.size(); ++depth) {
        if (at == control) return focus;
        const std::optional<std::size_t> parent = index_of(records_[at].parent);
        if (!parent || *parent == 0) break;
        at = *parent;
    }
    return std::nullopt;
}

void Window::move_focus_on(std::optional<std::size_t> had) {
    // Nothing moves when the focus was elsewhere (`had` empty) or when its holder can still take
    // it after the write.
    if (!had || native_->can_take_focus(*had)) return;
    const auto can_take_focus = [this](std::size_t i) { return native_->can_take_focus(i); };
    if (const auto to =
            focus_after_losing(tab_stop_of(segment_box_, *had), tab_order_, can_take_focus))
        native_->set_focus(*to);
}

// Two lookups lead to the routine: the record maps the event number to a handler name, and the
// table maps that name to a function. A miss in either, or an empty function, means the event is
// quietly ignored.
void Window::run_handler(std::size_t control, int event) {
    if (control >= records_.size()) return;
    const auto binding = records_[control].events.find(event);
    if (binding == records_[control].events.end()) return;
    const auto handler = handlers_.find(binding->second);
    if (handler == handlers_.end() || !handler->second) return;
    // Copied: a handler may change the record (its tag, its flags).
    const Text sender = records_[control].name;
    // An exception must not unwind through the platform's message loop.
    Handlers& h = handlers_state();
    // From here until the flag is cleared, raise queues events instead of nesting handlers.
    h.running = true;
    try {
        handler->second(*this, sender);
    } catch (...) {
        fatal_fault(0);
    }
    h.running = false;
}

void Window::raise_created() { raise(0, 0); }

void Window::show() { native_->show(); }

const Text& Window::name() const { return records_.front().name; }

// Linear search in which the first record of that name wins, so a duplicate name further down
// cannot be reached through it.
std::optional<std::size_t> Window::index_of(const Text& name) const {
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const Record& r) { return r.name == name; });
    if (found == records_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - records_.begin());
}

// The pointer goes into records_, which is not resized after build, so it stays valid as long as
// the window lives.
const Record* Window::record(const Text& name) const {
    const auto i = index_of(name);
    return i ? &records_[*i] : nullptr;
}

std::size_t Window::index(const Text& name) const {
    const auto i = index_of(name);
    if (!i) fatal_fault(0);
    return *i;
}

std::size_t Window::index(const Text& name, ControlKind kind) const {
    const std::size_t i = index(name);
    if (records_[i].kind != kind) fatal_fault(0);
    return i;
}

// Geometry, visibility and contents are asked of the back end, while tag and disabled come from
// the record. The cases for one kind of control resolve the name again with that kind, which ends
// the program on a mismatch.
PropertyValue Window::property(const Text& name, int number) const {
    const std::size_t i = index(name);
    switch (number) {
        case prop_left:
            return native_->geometry(i).left;
        case prop_top:
            return native_->geometry(i).top;
        case prop_width:
            return native_->geometry(i).width;
        case prop_height:
            return native_->geometry(i).height;
        case prop_tag:
            return records_[i].tag;
        case prop_visible:
            return native_->visible(i);
        case prop_disabled:
            return records_[i].has(flag_disabled);
        case prop_text:
            return native_->text(index(name, ControlKind::edit_box));
        case prop_picture:
            return native_->picture(index(name, ControlKind::picture_button));
        case prop_current_selection:
            return native_->current_selection(index(name, ControlKind::combo_box));
        default:
            fatal_fault(0);
    }
}

void Window::set_property(const Text& name, int number, const PropertyValue& value) {
    const std::size_t i = index(name);
    Record& record = records_[i];
    // These accessors accept just the exact alternative of the variant, without conversion:
    // writing the int 1 to prop_disabled is a fault, and true is required. Each is called before
    // its property is changed, so a wrong type leaves no partial write.
    const auto as_int = [&]() -> int {
        if (const int* v = std::get_if<int>(&value)) return *v;
        fatal_fault(0);
    };
    const auto as_bool = [&]() -> bool {
        if (const bool* v = std::get_if<bool>(&value)) return *v;
        fatal_fault(0);
    };
    const auto as_text = [&]() -> const Text& {
        if (const Text* v = std::get_if<Text>(&value)) return *v;
        fatal_fault(0);
    };
    const auto set_flag = [&](ControlFlag flag, bool on) {
        record.flags = on ? (record.flags | flag) : (record.flags & ~flag);
    };
    switch (number) {
        case prop_left:
        case prop_top:
        case prop_width:
        case prop_height: {
            // The back end takes a whole rectangle, so the other three values are read back and
            // passed on unchanged. A width of -5 becomes 0, but a left of -5 is kept, as a
            // position may be negative.
            Geometry g = native_->geometry(i);
            const int v = as_int();
            if (number == prop_left) g.left = v;
            if (number == prop_top) g.top = v;
            if (number == prop_width) g.width = std::max(0, v);
            if (number == prop_height) g.height = std::max(0, v);
            native_->set_geometry(i, g);
            return;
        }
        case prop_tag:
            record.tag = as_text();
            return;
        case prop_visible: {
            set_flag(flag_visible, as_bool());
            // Asked before the back end hides the control, because the focus may be gone
            // afterwards. It covers controls inside a hidden container too.
            const std::optional<std::size_t> had = focus_within(i);
            native_->set_visible(i, record.has(flag_visible));
            if (!record.has(flag_visible)) move_focus_on(had);
            return;
        }
        case prop_disabled: {
            set_flag(flag_disabled, as_bool());
            // Same order as for visible: note the focus, disable, then move it on.
            const std::optional<std::size_t> had = focus_within(i);
            native_->set_enabled(i, !record.has(flag_disabled));
            if (record.has(flag_disabled)) move_focus_on(had);
            return;
        }
        case prop_text: {
            const std::size_t box = index(name, ControlKind::edit_box);
            native_->set_text(box, as_text());
            // Read back rather than copied from the value, so that the baseline is what the box
            // really holds. A later changed event that finds this text is then not taken for the
            // user's.
            seen_texts_[box] = native_->text(box);
            return;
        }
        case prop_picture: {
            const Picture* picture = std::get_if<Picture>(&value);
            if (picture == nullptr) fatal_fault(0);
            native_->set_picture(index(name, ControlKind::picture_button), *picture);
            return;
        }
        case prop_current_selection:
            native_->set_current_selection(index(name, ControlKind::combo_box), as_int());
            return;
        default:
            fatal_fault(0);
    }
}

Text Window::text(const Text& edit_box) const {
    return std::get<Text>(property(edit_box, prop_text));
}

void Window::set_text(const Text& edit_box, const Text& text) {
    set_property(edit_box, prop_text, text);
}

void Window::set_disabled(const Text& control, bool disabled) {
    set_property(control, prop_disabled, disabled);
}

Picture Window::picture(const Text& picture_button) const {
    return std::get<Picture>(property(picture_button, prop_picture));
}

void Window::set_picture(const Text& picture_button, const Picture& picture) {
    set_property(picture_button, prop_picture, picture);
}

int Window::current_selection(const Text& combo_box) const {
    return std::get<int>(property(combo_box, prop_current_selection));
}

ControlRef Window::find_by_tag(int n) const {
    // Tags are read as they are now, so a write to prop_tag changes what is found here. With a tag
    // used twice the earlier record wins.
    for (const Record& r : records_)
        if (read_tag(r.tag) == n) return {r.name, r.kind};
    fatal_fault(0);
}

Text Window::find_edit_box_by_tag(int n) const {
    ControlRef ref = find_by_tag(n);
    if (ref.kind != ControlKind::edit_box) fatal_fault(5);
    return std::move(ref.name);
}

void Window::append_text(const Text& edit_box, const Text& text) {
    const std::size_t i = index(edit_box, ControlKind::edit_box);
    native_->append_text(i, text);
    // Moves the baseline along with the program's own insertion, as the write of prop_text does.
    seen_texts_[i] = native_->text(i);
}

void Window::start_timer(int milliseconds) {
    constexpr int kShortest = 10;
    // Zero and negative intervals are raised to the minimum as well: 3 and -1 both give 10, while
    // 500 stays 500.
    native_->start_timer(std::max(kShortest, milliseconds));
}

void Window::stop_timer() { native_->stop_timer(); }

}  // namespace kavelo
