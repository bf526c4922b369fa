// How each C dialect declares an array in code memory, and comments it.
#pragma once

#include <string_view>

#include "args.h"

namespace kavelo::cli {

// The type that starts a declaration, followed by a blank: Keil C51's
// "unsigned char code ", SDCC's "unsigned char __code " (SDCC spells the
// storage class so), or "const unsigned char " in standard C, which has none.
std::string_view array_type(Dialect dialect);

// How the comment line above an array opens and closes: with "//", as the
// window writes it, for Keil C51 (which takes such comments) and for standard
// C from C99 on; with "/*" and "*/" for SDCC, whose C89 modes (--std-c89,
// --std-sdcc89) know no other comment.
struct CommentMarks {
    std::string_view open;
    std::string_view close;  // after the line's last blank
};
CommentMarks comment_marks(Dialect dialect);

}  // namespace kavelo::cli
