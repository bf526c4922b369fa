// convert_radix on any bytes. Input: the source radix byte, the target radix
// byte (each mapped onto -5 .. 40, so out-of-range radices come up often),
// then the text.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "check.h"
#include "gbk_texts.h"
#include "radix.h"

namespace {

using kavelo::Text;

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLowestRadix = -5;
constexpr int kRadixChoices = 46;  // -5 .. 40
// Every value below 2^32 must convert exactly; the engine promises exact
// results up to 2^53, where its double-precision steps stay exact.
constexpr std::uint64_t kExactBelow = std::uint64_t{1} << 53U;

int radix_of(std::uint8_t byte) { return kLowestRadix + byte % kRadixChoices; }

bool in_range(int radix) { return radix >= 2 && radix <= 36; }

bool is_digit_of(char c, int radix) {
    return kDigits.substr(0, static_cast<std::size_t>(radix)).find(c) != std::string_view::npos;
}

bool all_digits_of(std::string_view text, int radix) {
    return std::all_of(text.begin(), text.end(), [radix](char c) { return is_digit_of(c, radix); });
}

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The digits of `value` in `radix`, uppercase, by the standard library.
std::string digits_of(std::uint64_t value, int radix) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, radix);
    FUZZ_CHECK(error == std::errc());
    return upper(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

// The value of valid digits by the standard library; false when it does not
// fit in 64 bits.
bool value_of(std::string_view digits, int radix, std::uint64_t& value) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        value = 0;
        return true;
    }
    try {
        value = std::stoull(std::string(digits.substr(first)), nullptr, radix);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

Text invalid_number_error(const Text& normalised, int radix) {
    return Text(kavelo::gbk::kInvalidNumberHead) + normalised +
           Text(kavelo::gbk::kInvalidNumberMiddle) + kavelo::radix_numeral(radix) +
           Text(kavelo::gbk::kInvalidNumberTail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int from = radix_of(data[0]);
    const int to = radix_of(data[1]);
    const Text original(reinterpret_cast<const char*>(data + 2), size - 2);

    Text text = original;
    const Text result = kavelo::convert_radix(text, from, to);

    if (!in_range(from) || !in_range(to)) {
        FUZZ_CHECK(result == kavelo::gbk::kRadixError);
        FUZZ_CHECK(text == original);
        return 0;
    }

    // Normalising only folds two-byte characters and letters.
    const Text normalised = text;
    FUZZ_CHECK(normalised.size() <= original.size());
    if (is_ascii(original)) FUZZ_CHECK(normalised == upper(original));
    Text again = normalised;
    FUZZ_CHECK(kavelo::convert_radix(again, from, to) == result);
    FUZZ_CHECK(again == normalised);

    if (!all_digits_of(normalised, from)) {
        FUZZ_CHECK(!kavelo::radix_numeral(from).empty());
        FUZZ_CHECK(result == invalid_number_error(normalised, from));
        return 0;
    }
    if (from == to) {
        FUZZ_CHECK(result == normalised);
        return 0;
    }

    // Digits of the target radix without leading zeros, whatever the value.
    FUZZ_CHECK(!result.empty() && all_digits_of(result, to));
    FUZZ_CHECK(result == "0" || result[0] != '0');

    std::uint64_t value = 0;
    if (!value_of(normalised, from, value) || value >= kExactBelow) return 0;
    FUZZ_CHECK(result == digits_of(value, to));
    // And back again through radix 10.
    Text converted = result;
    Text decimal = kavelo::convert_radix(converted, to, 10);
    FUZZ_CHECK(decimal == std::to_string(value));
    FUZZ_CHECK(kavelo::convert_radix(decimal, 10, from) == digits_of(value, from));
    return 0;
}
