/*
 * Writes an action as a line of JSON, and reads and writes an observed state in the same form. The
 * helpers for boxes, colours, fixed lists and maps by control name do the checks of shape and
 * range that the JSON library does not do itself, and throw std::runtime_error. parse_state turns
 * the library's own exceptions into that type too, so a caller has one kind of error to catch.
 * state_line and parse_state must agree on each field's name and on null for a value that is
 * absent.
 */
#include "protocol.h"

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kavelo::storm {
namespace {

using nlohmann::json;

// Title and text must be there, as at() throws for a missing key; a box whose buttons are left out
// counts as having one.
SeenBox box_from(const json& j) {
    return {j.at("title").get<std::string>(), j.at("text").get<std::string>(),
            j.value("buttons", 1)};
}

json box_json(const SeenBox& box) {
    return {{"title", box.title}, {"text", box.text}, {"buttons", box.buttons}};
}

// Reads a colour from exactly three numbers, red first. Each is read as an int and checked before
// it is narrowed to 8 bits: without the check 256 would become 0 and -1 would become 255, and a
// wrong answer would pass for a colour.
Rgb rgb_from(const json& j) {
    if (!j.is_array() || j.size() != 3)
        throw std::runtime_error("pixel must be an array of 3: red, green, blue");
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const int c = j[i].get<int>();
        if (c < 0 || c > 255) throw std::runtime_error("a pixel's channel is 0 .. 255");
        channels.at(i) = static_cast<std::uint8_t>(c);
    }
    return {channels[0], channels[1], channels[2]};
}

// The list must have exactly N strings, neither fewer nor more. A missing key throws the library's
// exception from at(), which parse_state rewords; a wrong length throws here and already names the
// field.
template <std::size_t N>
std::array<std::string, N> strings(const json& j, const char* name) {
    const json& list = j.at(name);
    if (!list.is_array() || list.size() != N)
        throw std::runtime_error(std::string(name) + " must be an array of " + std::to_string(N));
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < N; ++i) result[i] = list[i].get<std::string>();
    return result;
}

// An object of values by control name; left out or null: none.
template <typename T>
std::map<std::string, T> by_name_map(const json& j, const char* name) {
    std::map<std::string, T> result;
    if (!j.contains(name) || j.at(name).is_null()) return result;
    const json& object = j.at(name);
    if (!object.is_object()) throw std::runtime_error(std::string(name) + " must be an object");
    // get throws when a value has another type than T, so one bad entry refuses the whole state.
    for (const auto& [key, value] : object.items()) result[key] = value.template get<T>();
    return result;
}

}  // namespace

// Writes "do" and "step" for every kind and beyond them just the fields that kind uses. A new kind
// needs its case here, or its line goes out without its own fields.
std::string action_line(const Action& action) {
    json line{{"do", kind_name(action.kind)}, {"step", action.step}};
    switch (action.kind) {
        case ActionKind::click:
        case ActionKind::double_click:
        case ActionKind::press:
        case ActionKind::release:
        case ActionKind::probe:
            line["x"] = action.at.x;
            line["y"] = action.at.y;
            break;
        case ActionKind::key:
            line["key"] = action.key;
            line["modifiers"] = action.modifiers;
            break;
        case ActionKind::type:
        case ActionKind::paste:
            line["text"] = action.text;
            break;
        case ActionKind::commit:
            line["text"] = action.text;
            // An empty composition is left out of the line rather than sent as an empty string;
            // the window of a restart is treated the same way.
            if (!action.composition.empty()) line["composition"] = action.composition;
            break;
        case ActionKind::answer_box:
            line["how"] = action.how;
            break;
        case ActionKind::restart:
            if (!action.window.empty()) line["window"] = action.window;
            break;
        case ActionKind::tick:
            line["count"] = action.count;
            break;
        case ActionKind::observe:
            break;
    }
    // An indent of -1 keeps the JSON on one line, and line breaks inside a text are escaped, so
    // one action stays one line for the reader. The replace handler puts U+FFFD for bytes that are
    // not valid UTF-8, where the default handler would throw.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

ObservedState parse_state(const std::string& line) {
    try {
        const json j = json::parse(line);
        ObservedState state;
        state.window_shown = j.at("window_shown").get<bool>();
        // Another window than the main one reports its controls by name, and
        // may leave out the main window's fields.
        const bool by_name = j.is_object() && j.contains("edits");
        // Decides whether a main window's field is to be read. Without "edits" the answer is yes
        // even for a missing field, so that at() then throws and the line is refused; with "edits"
        // a missing or null field keeps the default of ObservedState.
        const auto given = [&](const char* name) {
            return !by_name || (j.contains(name) && !j.at(name).is_null());
        };
        if (given("list_open")) state.list_open = j.at("list_open").get<bool>();
        state.list_highlight = j.value("list_highlight", -1);
        for (const json& row : j.value("list_rows", json::array()))
            state.list_rows.push_back(
                {row.at("row").get<int>(), {row.at("x").get<int>(), row.at("y").get<int>()}});
        if (j.contains("list_height") && !j.at("list_height").is_null())
            state.list_height = j.at("list_height").get<int>();
        if (given("selection")) state.selection = j.at("selection").get<int>();
        if (j.contains("focus") && !j.at("focus").is_null())
            state.focus = j.at("focus").get<std::string>();
        if (given("pins")) state.pins = strings<8>(j, "pins");
        if (given("pins_enabled")) {
            const json& enabled = j.at("pins_enabled");
            if (!enabled.is_array() || enabled.size() != 8)
                throw std::runtime_error("pins_enabled must be an array of 8");
            for (std::size_t i = 0; i < 8; ++i) state.pins_enabled.at(i) = enabled[i].get<bool>();
        }
        if (given("segments")) state.segments = j.at("segments").get<std::string>();
        if (given("codes")) state.codes = strings<4>(j, "codes");
        if (given("output")) state.output = j.at("output").get<std::string>();
        if (j.contains("output_lines") && !j.at("output_lines").is_null())
            state.output_lines = j.at("output_lines").get<int>();
        // Optional in either form of state, but when given it must hold exactly two strings.
        if (j.contains("engine_bits") && !j.at("engine_bits").is_null())
            state.engine_bits = strings<2>(j, "engine_bits");
        for (const json& box : j.value("answered_boxes", json::array()))
            state.answered_boxes.push_back(box_from(box));
        if (j.contains("box") && !j.at("box").is_null()) state.box = box_from(j.at("box"));
        if (j.contains("pixel") && !j.at("pixel").is_null()) state.pixel = rgb_from(j.at("pixel"));
        state.edit_texts = by_name_map<std::string>(j, "edits");
        state.combo_selections = by_name_map<int>(j, "combos");
        state.enabled = by_name_map<bool>(j, "enabled");
        if (j.contains("clipboard") && !j.at("clipboard").is_null())
            state.clipboard = j.at("clipboard").get<std::string>();
        return state;
    } catch (const json::exception& e) {
        // Catches bad JSON, missing keys and wrong types alike. The std::runtime_error of the
        // helpers is no json::exception and passes through with its own words.
        throw std::runtime_error(std::string("not a valid state: ") + e.what());
    }
}

// Writes every field, with null for an optional that holds nothing. As "edits" is written even
// when empty, parse_state takes the line for one with controls by name; nothing is lost by that,
// since the main window's fields are all there too.
std::string state_line(const ObservedState& state) {
    // Made an array from the start, so that no rows are written as [] and not as null.
    json rows = json::array();
    for (const ListRow& row : state.list_rows)
        rows.push_back({{"row", row.row}, {"x", row.centre.x}, {"y", row.centre.y}});
    json answered = json::array();
    for (const SeenBox& box : state.answered_boxes) answered.push_back(box_json(box));
    json line{
        {"window_shown", state.window_shown},
        {"list_open", state.list_open},
        {"list_highlight", state.list_highlight},
        {"list_rows", rows},
        {"list_height", state.list_height ? json(*state.list_height) : json(nullptr)},
        {"selection", state.selection},
        {"focus", state.focus ? json(*state.focus) : json(nullptr)},
        {"pins", state.pins},
        {"pins_enabled", state.pins_enabled},
        {"segments", state.segments},
        {"codes", state.codes},
        {"output", state.output},
        {"output_lines", state.output_lines ? json(*state.output_lines) : json(nullptr)},
        {"engine_bits", state.engine_bits ? json(*state.engine_bits) : json(nullptr)},
        {"answered_boxes", answered},
        {"box", state.box ? box_json(*state.box) : json(nullptr)},
        {"pixel", state.pixel ? json::array({state.pixel->r, state.pixel->g, state.pixel->b})
                              : json(nullptr)},
        {"edits", state.edit_texts},
        {"combos", state.combo_selections},
        {"enabled", state.enabled},
        {"clipboard", state.clipboard ? json(*state.clipboard) : json(nullptr)},
    };
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace kavelo::storm
