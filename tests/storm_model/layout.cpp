/*
 * Reads the embedded JSON description of the main window and gives each control's place in the
 * coordinates of the client area. The description stores positions relative to the parent, so each
 * control's chain of parents is added up. The list is built on the first call to controls() and
 * shared by later lookups.
 */
#include "layout.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "main_window_json.h"

namespace kavelo::storm {
namespace {

std::vector<ControlPlace> read_controls() {
    const nlohmann::json description = nlohmann::json::parse(kavelo::detail::main_window_json);
    const std::string window = description.at("window").at("name").get<std::string>();
    // A control stands in its parent: the window's client area, or a
    // container that comes before it in the description or after it.
    std::map<std::string, nlohmann::json> by_name;
    // All records are indexed before any origin is computed, because a parent may come later in
    // the description.
    for (const auto& record : description.at("controls"))
        by_name[record.at("name").get<std::string>()] = record;
    const auto origin_of = [&](const nlohmann::json& record) {
        Point origin;
        std::size_t depth = 0;
        // Walks outwards until it reaches the window, which is also the default for a record
        // without a parent. A control at left 10 in a container at left 100 ends up at 110.
        for (std::string parent = record.value("parent", window); parent != window; ++depth) {
            const auto found = by_name.find(parent);
            // A valid chain passes each control at most once, so a depth beyond their number means
            // the parents form a loop.
            if (found == by_name.end() || depth > by_name.size())
                throw std::runtime_error("the window description: bad parent " + parent);
            origin.x += found->second.at("left").get<int>();
            origin.y += found->second.at("top").get<int>();
            parent = found->second.value("parent", window);
        }
        return origin;
    };
    std::vector<ControlPlace> result;
    for (const auto& record : description.at("controls")) {
        const Point origin = origin_of(record);
        result.push_back(
            {record.at("name").get<std::string>(),
             record.at("kind").get<std::string>(),
             {origin.x + record.at("left").get<int>(), origin.y + record.at("top").get<int>(),
              record.at("width").get<int>(), record.at("height").get<int>()},
             record.value("text", std::string())});
    }
    return result;
}

}  // namespace

const std::vector<ControlPlace>& controls() {
    // Built once and kept until the program ends, so references handed out stay valid.
    static const std::vector<ControlPlace> all = read_controls();
    return all;
}

const ControlPlace& control(std::string_view utf8_name) {
    for (const ControlPlace& place : controls())
        if (place.name == utf8_name) return place;
    throw std::out_of_range("no control named " + std::string(utf8_name));
}

}  // namespace kavelo::storm
