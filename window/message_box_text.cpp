/*
 * Joins the parts as given; line breaks inside the title or text are not converted.
 */
#include "message_box_text.h"

namespace kavelo {

Text message_box_copy(const Text& title, const Text& text, const Text& button) {
    const Text rule(27, '-');
    return rule + '\n' + title + '\n' + rule + '\n' + text + '\n' + rule + '\n' + button + "   \n" +
           rule + '\n';
}

}  // namespace kavelo
