/*
 * Maps a dialect to the declaration type and comment marks it takes, with Keil C51's type and the
 * "//" marks as the fallbacks.
 */
#include "dialect.h"

namespace kavelo::cli {

std::string_view array_type(Dialect dialect) {
    switch (dialect) {
        case Dialect::kKeil:
            break;
        case Dialect::kSdcc:
            return "unsigned char __code ";
        case Dialect::kC:
            return "const unsigned char ";
    }
    return "unsigned char code ";
}

CommentMarks comment_marks(Dialect dialect) {
    if (dialect == Dialect::kSdcc) return {"/*", "*/"};
    return {"//", ""};
}

}  // namespace kavelo::cli
