// Boards as sold, as data: each preset sets the whole model, and the options
// of the command line change single values of it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board.h"

namespace kavelo::board {

struct Preset {
    std::string_view name;
    std::string_view english;  // one line
    std::string_view chinese;
    Board board;
};

std::span<const Preset> presets();
const Preset* preset_named(std::string_view name);

}  // namespace kavelo::board
