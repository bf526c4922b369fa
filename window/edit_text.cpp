#include "edit_text.h"

#include <algorithm>

namespace kavelo {

Text written_text(const Text& text) { return text.substr(0, text.find('\0')); }

Text with_line_ends(const Text& text, std::string_view line_end) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += line_end;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::size_t characters_inserted(std::size_t kept, std::size_t offered, int limit) {
    if (limit <= 0) return offered;
    const auto room = static_cast<std::size_t>(limit);
    return kept >= room ? 0 : std::min(offered, room - kept);
}

}  // namespace kavelo
