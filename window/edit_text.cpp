/*
 * Cuts program text at a NUL and user insertions to a limit.
 */
#include "edit_text.h"

#include <algorithm>

namespace kavelo {

Text written_text(const Text& text) { return text.substr(0, text.find('\0')); }

std::size_t characters_inserted(std::size_t kept, std::size_t offered, int limit) {
    if (limit <= 0) return offered;
    const auto room = static_cast<std::size_t>(limit);
    // Testing `kept` first keeps the unsigned subtraction from wrapping; limit 10, kept 8, offered
    // 5 gives 2.
    return kept >= room ? 0 : std::min(offered, room - kept);
}

}  // namespace kavelo
