#include "edit_box.h"

namespace kavelo {
namespace {

Text up_to_nul(const Text& text) { return text.substr(0, text.find('\0')); }

}  // namespace

const Text& EditBoxText::write(const Text& text) {
    written_ = up_to_nul(text);
    return written_;
}

const Text& EditBoxText::append(const Text& before, const Text& addition) {
    added_ = up_to_nul(addition);
    written_ = before + added_;
    return added_;
}

Text EditBoxText::from_typed(const Text& lf_text) {
    Text text;
    text.reserve(lf_text.size());
    for (const char c : lf_text) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

}  // namespace kavelo
