/*
 * Keeps the bytes an edit box was last given so they can be handed back unchanged, and turns typed
 * text into CR LF form. The exported function hands the page's proposed edit to fitted_edit_end as
 * two UTF-16 views.
 */
#include "edit_box.h"

#include <emscripten.h>

#include "edit_text.h"

namespace kavelo {

const Text& EditBoxText::write(const Text& text) {
    written_ = written_text(text);
    return written_;
}

const Text& EditBoxText::append(const Text& before, const Text& addition) {
    added_ = written_text(addition);
    // The caller supplies `before` because the user may have typed since the last write, which
    // would leave written_ out of date.
    written_ = before + added_;
    return added_;
}

Text EditBoxText::from_typed(const Text& lf_text) { return with_line_ends(lf_text, "\r\n"); }

}  // namespace kavelo

// What edit_box.js asks of the user's edits (fitted_edit_end, edit_text.h):
// the end of what stays before the caret, or -1 when the edit is refused.
extern "C" EMSCRIPTEN_KEEPALIVE int kavelo_web_fitted_edit_end(const char16_t* before,
                                                               int before_length,
                                                               const char16_t* after,
                                                               int after_length, int caret,
                                                               int limit) {
    // A negative length would become a huge size in the casts below.
    if (before_length < 0 || after_length < 0 || caret < 0) return -1;
    const std::u16string_view was(before, static_cast<std::size_t>(before_length));
    const std::u16string_view proposed(after, static_cast<std::size_t>(after_length));
    const auto end = kavelo::fitted_edit_end(was, proposed, static_cast<std::size_t>(caret), limit);
    return end ? static_cast<int>(*end) : -1;
}
