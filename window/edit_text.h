// What an edit box holds, decided once for every back end: a back end
// reports the user's edit or the program's write and applies what these
// rules give.
//
// - A program write replaces the whole text with written_text(), whatever
//   the box's length limit, and leaves the box no undo step back into the
//   text it held: an undo after it cannot bring back a mix of old and new.
// - A multi-line box's line ends: each CR LF, lone CR or lone LF is one line
//   end. The box shows each as its toolkit separates lines, and the text the
//   user edited comes back with CR LF, as a Windows edit box holds it.
// - A user's insertion (typing, a paste, the text an input method commits)
//   goes in cut to the room the limit leaves; with no room it is refused and
//   the box keeps its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text.h"

namespace kavelo {

// The text a program write leaves in a box: up to its first NUL, as a GBK
// text is a C string on Windows.
Text written_text(const Text& text);

// `text` with each of its line ends (CR LF, CR, LF) written as `line_end`.
// GBK is safe here: neither CR nor LF is ever a byte of a double-byte code.
Text with_line_ends(const Text& text, std::string_view line_end);

// A user's insertion into a box of `limit` characters (0: the window
// system's largest): `kept` characters remain once the selection it replaces
// is gone, `offered` characters come in. Returns how many of the offered
// characters go in, counted from the first; 0 means the edit is refused.
// A character is a code point: a surrogate pair counts once.
std::size_t characters_inserted(std::size_t kept, std::size_t offered, int limit);

// A user's edit of a box of `limit` characters as its toolkit proposes it,
// in UTF-16 code units as the toolkits hold text: the box held `before`, the
// edit would leave `after` with the caret at `caret`. The edit is read as an
// insertion ending at the caret: what follows the caret, and what both texts
// share before the insertion, stay as they were; the insertion goes in as
// characters_inserted() allows. Returns where what stays before the caret
// ends: the box then holds after[0, end) + after[caret, size) with the caret
// at `end` (`end` == `caret`: the edit passes whole). nullopt: the edit is
// refused and the box keeps `before`. An edit that leaves at most `limit`
// characters, or that inserts nothing, passes whole.
std::optional<std::size_t> fitted_edit_end(std::u16string_view before, std::u16string_view after,
                                           std::size_t caret, int limit);

// The characters (code points) of a UTF-16 text: a surrogate pair counts once.
std::size_t characters_in(std::u16string_view text);

}  // namespace kavelo
