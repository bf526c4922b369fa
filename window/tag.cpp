/*
 * Parses a decimal prefix by hand in one pass, with a range check before every multiplication so
 * that signed overflow cannot occur.
 */
#include "tag.h"

#include <limits>

namespace kavelo {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int64_t read_tag(std::string_view tag) {
    std::size_t i = 0;
    while (i < tag.size() && is_space(tag[i])) ++i;
    bool negative = false;
    if (i < tag.size() && (tag[i] == '+' || tag[i] == '-')) {
        negative = tag[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's side so that the most negative value fits.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < tag.size() && is_digit(tag[i]); ++i) {
        const int digit = tag[i] - '0';
        if (negative) {
            // With value at -922337203685477580, a digit 8 gives a limit of that same number and
            // yields kMin exactly, while a 9 gives a limit ending in 579 and saturates.
            if (value < (kMin + digit) / 10) return kMin;
            value = value * 10 - digit;
        } else {
            // Here 7 is the last digit that fits after 922337203685477580; an 8 returns kMax.
            if (value > (kMax - digit) / 10) return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace kavelo
