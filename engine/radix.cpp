#include "radix.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "gbk_texts.h"

namespace kavelo {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kMinRadix = 2;
constexpr int kMaxRadix = 36;

// GBK lead byte of the full-width forms of printable ASCII (A3A1 .. A3FE).
constexpr unsigned char kFullWidthLead = 0xA3;
// GBK lead byte of the full-width space (A1A1), tilde (A1AB) and stars (A1EE, A1EF).
constexpr unsigned char kSymbolLead = 0xA1;

bool is_lead_byte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// The half-width byte for a two-byte character, or 0 when it has none.
char half_width(unsigned char lead, unsigned char trail) {
    if (lead == kFullWidthLead && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail - 0x80);
    }
    if (lead == kSymbolLead) {
        switch (trail) {
            case 0xA1:
                return ' ';
            case 0xAB:
                return '~';
            case 0xEE:
            case 0xEF:
                return '*';
            default:
                break;
        }
    }
    return 0;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Full-width to half-width, then a-z to A-Z; other two-byte characters are
// passed over whole so that their trail bytes are never taken for letters.
// The text only shrinks, so it is rewritten in place.
void normalise(Text& text) {
    // Texts of digits and capitals, the usual case, need no rewriting.
    const auto needs_change = [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z');
    };
    auto out = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), needs_change) -
                                        text.begin());
    for (std::size_t in = out; in < text.size();) {
        const auto b = static_cast<unsigned char>(text[in]);
        if (is_lead_byte(b) && in + 1 < text.size()) {
            const auto trail = static_cast<unsigned char>(text[in + 1]);
            if (const char half = half_width(b, trail); half != 0) {
                text[out++] = upper(half);
            } else {
                text[out++] = text[in];
                text[out++] = text[in + 1];
            }
            in += 2;
        } else {
            text[out++] = upper(text[in]);
            ++in;
        }
    }
    text.resize(out);
}

// The value of each byte as a digit (its position in 0-9A-Z), or kNotADigit.
constexpr int kNotADigit = 99;
constexpr std::array<int, 256> kDigitValues = [] {
    std::array<int, 256> values{};
    values.fill(kNotADigit);
    for (std::size_t i = 0; i < kDigits.size(); ++i) {
        values[static_cast<unsigned char>(kDigits[i])] = static_cast<int>(i);
    }
    return values;
}();

int digit_value(char c) { return kDigitValues[static_cast<unsigned char>(c)]; }

bool all_digits(std::string_view text, int radix) {
    return std::all_of(text.begin(), text.end(),
                       [radix](char c) { return digit_value(c) < radix; });
}

// radix^exponent in double precision, by repeated squaring; exact while the
// result stays below 2^53.
double power(int radix, std::size_t exponent) {
    double result = 1.0;
    double base = radix;
    while (exponent != 0) {
        if ((exponent & 1U) != 0) result *= base;
        base *= base;
        exponent >>= 1U;
    }
    return result;
}

// The most digits of each radix whose value is always below 2^53, where
// every double-precision step below is exact.
constexpr std::array<std::size_t, kMaxRadix + 1> kExactDigits = [] {
    constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53U;
    std::array<std::size_t, kMaxRadix + 1> digits{};
    for (int radix = kMinRadix; radix <= kMaxRadix; ++radix) {
        const auto r = static_cast<std::uint64_t>(radix);
        for (std::uint64_t p = r; p <= kTwoTo53; p *= r) ++digits[radix];
    }
    return digits;
}();

// The value of a text of digits valid in `radix`. Each digit's term d * radix^(L-i) is
// formed in double precision and added to the value so far, and the sum is
// truncated back into the 64-bit value: exact for every value below 2^53.
// Converting a double of 2^63 or more to int64_t is undefined, so a sum that
// reaches 2^63 saturates the value at 2^63 - 1; terms are never negative, so
// once saturated the value stays there.
std::int64_t value_of(std::string_view digits, int radix) {
    if (digits.size() <= kExactDigits[radix]) {
        // Every term and sum is exact here, so integer steps give the same value
        // without the double round trips.
        std::int64_t value = 0;
        for (const char c : digits) value = value * radix + digit_value(c);
        return value;
    }
    constexpr double kTwoTo63 = 9223372036854775808.0;
    constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = digit_value(digits[i]);
        if (d == 0) continue;  // a zero term, whatever the power (0 * inf would be NaN)
        const double term = d * power(radix, digits.size() - 1 - i);
        const double sum = term + static_cast<double>(value);
        if (!(sum < kTwoTo63)) return kSaturated;
        value = static_cast<std::int64_t>(sum);
    }
    return value;
}

template <typename Radix>
Text digits_of(std::int64_t value, Radix radix) {
    std::array<char, 64> buffer;  // 2^63 - 1 has 63 binary digits; only those written are read
    std::size_t start = buffer.size();
    while (value >= radix) {
        buffer[--start] = kDigits[static_cast<std::size_t>(value % radix)];
        value /= radix;
    }
    buffer[--start] = kDigits[static_cast<std::size_t>(value)];
    return {buffer.data() + start, buffer.size() - start};
}

// The two radices the program itself converts to get divisions by constants,
// which the compiler turns into shifts.
Text digits_of(std::int64_t value, int radix) {
    switch (radix) {
        case 2:
            return digits_of(value, std::integral_constant<int, 2>{});
        case 16:
            return digits_of(value, std::integral_constant<int, 16>{});
        default:
            return digits_of<int>(value, radix);
    }
}

}  // namespace

Text radix_numeral(int radix) {
    if (radix < kMinRadix || radix > kMaxRadix) return {};
    const auto tens = static_cast<std::size_t>(radix / 10);
    const auto units = static_cast<std::size_t>(radix % 10);
    if (tens == 0) return Text(gbk::kNumeralDigits[units]);
    Text numeral(gbk::kNumeralDigits[tens]);
    numeral += gbk::kNumeralTen;
    numeral += gbk::kNumeralDigits[units];  // empty for 0
    return numeral;
}

Text convert_radix(Text& text, int from, int to) {
    if (from < kMinRadix || to < kMinRadix || from > kMaxRadix || to > kMaxRadix) {
        return Text(gbk::kRadixError);
    }
    normalise(text);
    if (!all_digits(text, from)) {
        Text error(gbk::kInvalidNumberHead);
        error += text;
        error += gbk::kInvalidNumberMiddle;
        error += radix_numeral(from);
        error += gbk::kInvalidNumberTail;
        return error;
    }
    if (from == to) return text;
    return digits_of(value_of(text, from), to);
}

}  // namespace kavelo
