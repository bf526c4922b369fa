#include "pin_map_fault.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "messages.h"
#include "quoted.h"

namespace kavelo::cli {
namespace {

constexpr std::size_t kPinCount = 8;
constexpr std::array<std::string_view, kPinCount> kPinNames = {"a", "b", "c", "d",
                                                               "e", "f", "g", "dp"};

bool port_bit(const std::string& pin) { return pin.size() == 1 && pin[0] >= '0' && pin[0] <= '7'; }

}  // namespace

std::optional<std::string> pin_map_fault(std::span<const std::string> pins, Language language) {
    // A missing pin is an empty box, which the engine refuses; saying how
    // many were given tells the user more than naming the first empty box.
    if (pins.size() < kPinCount)
        return say(language, Message::kPinCount, {std::to_string(pins.size())});
    for (std::size_t i = 0; i < kPinCount; ++i) {
        if (!port_bit(pins[i])) {
            return say(language, Message::kPinOutOfRange,
                       {kPinNames[i], std::to_string(i + 1), quoted(pins[i])});
        }
        for (std::size_t j = i + 1; j < kPinCount; ++j) {
            if (pins[j] == pins[i]) {
                return say(language, Message::kPinRepeated,
                           {kPinNames[i], kPinNames[j], std::to_string(i + 1),
                            std::to_string(j + 1), pins[i]});
            }
        }
    }
    return std::nullopt;
}

}  // namespace kavelo::cli
