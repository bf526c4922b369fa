/*
 * Holds the text rules of an edit box: cutting a program's write, converting line ends, and
 * fitting a user's edit to the length limit. fitted_edit_end finds the inserted part by comparing
 * the texts before and after, then has characters_inserted decide how much of it stays. Limits
 * count code points while positions count UTF-16 units, so the helpers convert between the two.
 */
#include "edit_text.h"

#include <algorithm>

namespace kavelo {

// Without a NUL, find gives npos and substr keeps the whole text.
Text written_text(const Text& text) { return text.substr(0, text.find('\0')); }

Text with_line_ends(const Text& text, std::string_view line_end) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += line_end;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code units of the first `n` characters of a text.
std::size_t units_of_first(std::u16string_view text, std::size_t n) {
    // An unpaired surrogate counts as one character, as in characters_in.
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < n; ++taken)
        end +=
            is_high_surrogate(text[end]) && end + 1 < text.size() && is_low_surrogate(text[end + 1])
                ? 2
                : 1;
    return end;
}

}  // namespace

std::size_t characters_in(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(is_low_surrogate(text[i]) && i > 0 && is_high_surrogate(text[i - 1]))) ++count;
    return count;
}

// Example: "abcd" becomes "abXYcd" with the caret at 4 and limit 5. The tail is "cd", the head
// "ab", one character of "XY" fits, and the result 3 leaves "abXcd".
std::optional<std::size_t> fitted_edit_end(std::u16string_view before, std::u16string_view after,
                                           std::size_t caret, int limit) {
    caret = std::min(caret, after.size());
    if (limit <= 0 || characters_in(after) <= static_cast<std::size_t>(limit)) return caret;
    const std::u16string_view tail = after.substr(caret);
    if (!before.ends_with(tail)) return std::nullopt;
    // What both texts share before the insertion, never half a surrogate pair.
    const std::size_t head_room = std::min(before.size() - tail.size(), caret);
    // head_room keeps head and tail from overlapping: for "aa" to "aaa" with the caret at 2, the
    // head stops at 1 and the new "a" is still seen.
    std::size_t head = 0;
    while (head < head_room && before[head] == after[head]) ++head;
    // Happens when one emoji replaces another with the same high surrogate.
    if (head > 0 && head < caret && is_high_surrogate(after[head - 1]) &&
        is_low_surrogate(after[head]))
        --head;
    const std::u16string_view inserted = after.substr(head, caret - head);
    // A deletion goes through even in a box a program write filled past it.
    if (inserted.empty()) return caret;
    const std::size_t taken = characters_inserted(
        characters_in(after.substr(0, head)) + characters_in(tail), characters_in(inserted), limit);
    // Returning `head` here would drop a selection the edit replaced.
    if (taken == 0) return std::nullopt;
    return head + units_of_first(inserted, taken);
}

std::size_t characters_inserted(std::size_t kept, std::size_t offered, int limit) {
    if (limit <= 0) return offered;
    const auto room = static_cast<std::size_t>(limit);
    // Compares first, since the unsigned subtraction would wrap in a box already over its limit.
    return kept >= room ? 0 : std::min(offered, room - kept);
}

}  // namespace kavelo
