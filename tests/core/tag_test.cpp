/*
 * Checks that read_tag skips leading white space, takes an optional sign and the digits after it,
 * and gives 0 when no digit follows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tag.h"

namespace kavelo {
namespace {

struct TagCase {
    const char* tag;
    std::int64_t value;
};

TEST(ReadTag, ReadsLeadingDecimalNumber) {
    // Numbers beyond 64 bits stop at the nearest limit: 9223372036854775808, one more than kMax,
    // reads as kMax. 4294967297 is 2 to the 32nd plus 1, which a 32-bit step would cut to 1.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const TagCase cases[] = {
        {"", 0},
        {"1", 1},
        {"8", 8},
        {"  \t\n\v\f\r7", 7},
        {"+3", 3},
        {"-2", -2},
        {"12abc", 12},
        {"007", 7},
        {"abc", 0},
        {"- 3", 0},
        {"+-3", 0},
        {" x1", 0},
        {"\xa3\xb1", 0},  // full-width "1" is no digit
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"99999999999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999999999", kMin},
        {"4294967297", 4294967297},  // does not wrap round to 1
    };
    for (const TagCase& c : cases) EXPECT_EQ(read_tag(c.tag), c.value) << '"' << c.tag << '"';
}

}  // namespace
}  // namespace kavelo
