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
    written_ = before + added_;
    return added_;
}

Text EditBoxText::from_typed(const Text& lf_text) { return with_line_ends(lf_text, "\r\n"); }

}  // namespace kavelo

// What edit_box.js asks of the user's insertions (see edit_text.h).
extern "C" EMSCRIPTEN_KEEPALIVE int kavelo_web_characters_inserted(int kept, int offered,
                                                                   int limit) {
    if (kept < 0 || offered <= 0) return 0;
    return static_cast<int>(kavelo::characters_inserted(static_cast<std::size_t>(kept),
                                                        static_cast<std::size_t>(offered), limit));
}
