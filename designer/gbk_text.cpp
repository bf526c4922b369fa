/*
 * Turns UTF-8 into GBK one decoded step at a time; a step that yields no GBK character becomes a
 * single "?".
 */
#include "gbk_text.h"

#include "gbk_codec.h"
#include "utf8_codec.h"

namespace kavelo::designer {

std::string gbk_of(std::string_view utf8) {
    std::string gbk;
    while (!utf8.empty()) {
        const encoding::Utf8Step step = encoding::decode_utf8(utf8);
        if (!step.character || !encoding::append_gbk(*step.character, gbk)) gbk += '?';
        utf8.remove_prefix(step.length);
    }
    return gbk;
}

}  // namespace kavelo::designer
