/*
 * Looks up colours in a table built from the JSON file at KAVELO_XP_LOOK_DATA. The first lookup
 * has read_colours parse the file, with rgb_of turning each triple into an Rgb; later lookups
 * search the same map.
 */
#include "xp_colours.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kavelo::storm {
namespace {

using nlohmann::json;
using Colours = std::map<std::string, Rgb>;

Rgb rgb_of(const json& value) {
    if (!value.is_array() || value.size() != 3)
        throw std::runtime_error("the XP look's data holds a colour that is no [r, g, b]");
    std::array<std::uint8_t, 3> c{};
    // A component that is no number makes get throw a json::exception, which read_colours rethrows
    // as a std::runtime_error.
    for (std::size_t i = 0; i < c.size(); ++i) c.at(i) = value[i].get<std::uint8_t>();
    return {c[0], c[1], c[2]};
}

// The first scheme's colours, a name of `every_scheme` standing for that
// colour, and the system's under "system.".
Colours read_colours() {
    std::ifstream in(KAVELO_XP_LOOK_DATA);
    if (!in) throw std::runtime_error(std::string("cannot read ") + KAVELO_XP_LOOK_DATA);
    try {
        const json data = json::parse(in);
        // Filled before the scheme is read, because a scheme value that is a string is looked up
        // here.
        Colours shared;
        for (const auto& [name, value] : data.at("every_scheme").items())
            shared[name] = rgb_of(value);
        Colours colours;
        for (const auto& [name, value] : data.at("schemes").at(0).items()) {
            // The entry `name` is passed over before its value can be read as a colour.
            if (name == "name") continue;
            colours[name] = value.is_string() ? shared.at(value.get<std::string>()) : rgb_of(value);
        }
        for (const auto& [name, value] : data.at("system").items())
            colours["system." + name] = rgb_of(value);
        return colours;
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("the XP look's data: ") + e.what());
    }
}

}  // namespace

std::optional<Rgb> xp_colour(const std::string& name) {
    // If read_colours throws, the static stays uninitialised and the next call reads the file
    // again.
    static const Colours colours = read_colours();
    const auto found = colours.find(name);
    if (found == colours.end()) return std::nullopt;
    return found->second;
}

}  // namespace kavelo::storm
