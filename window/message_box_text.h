// What Ctrl+C copies from a message box, decided once for every back end
// whose box is not the system's own: the copy a Windows message box makes
// of itself.
#pragma once

#include "text.h"

namespace kavelo {

// The title, the text and the button's caption followed by three blanks,
// each closed by a line of 27 dashes; lines end in LF.
Text message_box_copy(const Text& title, const Text& text, const Text& button);

}  // namespace kavelo
