/*
 * Turns an Action into the one line a report prints. kind_name gives the first word, and describe
 * appends just the fields that kind uses, such as the point of a click or the modifiers of a key.
 * The step and the composition are left out, so actions differing only there read alike.
 */
#include "action.h"

namespace kavelo::storm {

const char* kind_name(ActionKind kind) {
    switch (kind) {
        case ActionKind::observe:
            return "observe";
        case ActionKind::click:
            return "click";
        case ActionKind::double_click:
            return "double_click";
        case ActionKind::press:
            return "press";
        case ActionKind::release:
            return "release";
        case ActionKind::probe:
            return "probe";
        case ActionKind::key:
            return "key";
        case ActionKind::type:
            return "type";
        case ActionKind::paste:
            return "paste";
        case ActionKind::commit:
            return "commit";
        case ActionKind::answer_box:
            return "answer_box";
        case ActionKind::restart:
            return "restart";
        case ActionKind::tick:
            return "tick";
    }
    // Reached only by a value that is no enumerator. Without a default above, compilers can warn
    // when a new kind lacks its case.
    return "?";
}

std::string Action::describe() const {
    std::string text = kind_name(kind);
    switch (kind) {
        case ActionKind::click:
        case ActionKind::double_click:
        case ActionKind::press:
        case ActionKind::release:
        case ActionKind::probe:
            text += " (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
            break;
        case ActionKind::key:
            text += " ";
            // Control with KeyV reads "key Control+KeyV".
            for (const std::string& modifier : modifiers) text += modifier + "+";
            text += key;
            break;
        case ActionKind::type:
        case ActionKind::paste:
        case ActionKind::commit:
            // The local text hides the member of that name, hence this->.
            text += " \"" + this->text + "\"";
            break;
        case ActionKind::answer_box:
            // The space key is named " ", which would be invisible in the report.
            text += " by " + (how == " " ? std::string("Space") : how);
            break;
        case ActionKind::restart:
            if (!window.empty()) text += " " + window;
            break;
        case ActionKind::tick:
            text += ' ';
            text += std::to_string(count);
            break;
        case ActionKind::observe:
            break;
    }
    return text;
}

}  // namespace kavelo::storm
