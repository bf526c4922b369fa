// How an edit box lays out a text longer or wider than itself, decided once
// for every back end from its record's multi_line, wrap and scroll_bars.
#pragma once

#include "description.h"

namespace kavelo {

struct EditBoxScrolling {
    // Long lines break at the right edge; otherwise each line stays one line
    // and the box scrolls sideways to show the rest.
    bool wraps = false;
    // The platform's scroll bars, each shown as the text needs it.
    bool horizontal_bar = false;
    bool vertical_bar = false;
    friend bool operator==(const EditBoxScrolling&, const EditBoxScrolling&) = default;
};

// A one-line box scrolls sideways with the caret and has no bars. A box of
// many lines wraps unless its record says not to; with scroll bars it gets a
// vertical one, and a horizontal one too once lines no longer wrap (a wrapped
// text is never wider than the box).
inline EditBoxScrolling edit_box_scrolling(const Record& record) {
    if (!record.multi_line) return {};
    return {record.wrap, record.scroll_bars && !record.wrap, record.scroll_bars};
}

}  // namespace kavelo
