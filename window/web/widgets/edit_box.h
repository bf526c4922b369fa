// An edit box's text as the program sees it. The page's text fields keep line
// ends as LF alone, so the box remembers the bytes the program last wrote and
// gives them back exactly (CR LF included) while the user has not changed
// them; what the user typed comes back with CR LF line ends, as a Windows
// edit box holds them.
#pragma once

#include "text.h"

namespace kavelo {

class EditBoxText {
  public:
    // Keeps `text` up to its first NUL (a GBK text is a C string on Windows)
    // and returns what the box shows.
    const Text& write(const Text& text);
    // The box held `before`; keeps `before` + `addition` (up to the addition's
    // first NUL) and returns the part to add to what the box shows.
    const Text& append(const Text& before, const Text& addition);
    // The bytes last written.
    [[nodiscard]] const Text& written() const { return written_; }

    // The text of a box the user has changed, from its LF form.
    static Text from_typed(const Text& lf_text);

  private:
    Text written_;
    Text added_;
};

}  // namespace kavelo
