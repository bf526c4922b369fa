// Texts are GBK byte strings: lengths and positions count bytes.
#pragma once

#include <string>
#include <string_view>

namespace kavelo {

using Text = std::string;

// The last n bytes of t; the whole of t when it is shorter, empty when n <= 0.
inline Text right(std::string_view t, long n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= t.size()) return Text(t);
    return Text(t.substr(t.size() - static_cast<std::size_t>(n)));
}

}  // namespace kavelo
