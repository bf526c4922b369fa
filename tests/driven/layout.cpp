/*
 * Turns a window description into a flat list of controls with absolute rectangles and UTF-8
 * texts. A JSON file is converted to GBK, encoded as CBOR and handed to parse_description; the
 * main window's comes from main_window_description. Both routes meet in the Layout constructor,
 * which adds up the container offsets and turns the texts back to UTF-8. Layouts got through main,
 * of and named live until the program ends, so references to them and their controls stay valid.
 */
#include "layout.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "description.h"
#include "gbk_codec.h"

namespace kavelo::storm {
namespace {

using nlohmann::json;

// The JSON's texts in GBK, as window/embed_description.py puts them into the
// program; a text GBK lacks is a fault of the description.
void to_gbk(json& value, const std::string& where) {
    // Rewrites values in place and leaves object keys as they are. where grows with the depth, so
    // an error names the spot, such as description.controls[0].items[1].
    if (value.is_string()) {
        const std::optional<std::string> gbk = encoding::utf8_to_gbk(value.get<std::string>());
        if (!gbk) throw std::runtime_error(where + ": a text GBK lacks");
        // From here the value holds GBK bytes in a string that JSON expects to be UTF-8, so it can
        // go to to_cbor but not to dump, which rejects such bytes.
        value = *gbk;
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            to_gbk(value[i], where + "[" + std::to_string(i) + "]");
    } else if (value.is_object()) {
        for (auto& [key, item] : value.items()) to_gbk(item, where + "." + key);
    }
}

WindowDescription read_description(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the window description " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // turns into an error with the path.
    json data = json::parse(text.str(), nullptr, false);
    if (data.is_discarded()) throw std::runtime_error(path + " is not JSON");
    try {
        to_gbk(data, "description");
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    const std::vector<std::uint8_t> cbor = json::to_cbor(data);
    std::string error;
    const std::optional<WindowDescription> description = parse_description(
        std::string_view(reinterpret_cast<const char*>(cbor.data()), cbor.size()), &error);
    if (!description) throw std::runtime_error(path + ": " + error);
    return *description;
}

}  // namespace

Layout::Layout(const WindowDescription& description)
    : window_name_(encoding::gbk_to_utf8(description.window().name)) {
    // A control stands in its parent: the window's client area, or a
    // container that comes before it in the description or after it.
    const auto origin_of = [&](const Record& record) {
        Point origin;
        const Record* parent = description.find(record.parent);
        // Parsing guarantees that the parents end at the window.
        for (; parent != nullptr && parent->kind != ControlKind::window;
             parent = description.find(parent->parent)) {
            origin.x += parent->left;
            origin.y += parent->top;
        }
        return origin;
    };
    // Record 0 is the window itself and gets no place, so controls_ holds one entry fewer than the
    // records.
    for (std::size_t i = 1; i < description.records.size(); ++i) {
        const Record& record = description.records[i];
        // Positions are relative to the parent: a control at left 10 in a box at 5 in a box at 40
        // gets 40 + 5 + 10 = 55.
        const Point origin = origin_of(record);
        ControlPlace place{
            encoding::gbk_to_utf8(record.name),
            record.kind,
            {origin.x + record.left, origin.y + record.top, record.width, record.height},
            encoding::gbk_to_utf8(record.text),
            {},
            record.selected};
        for (const Text& item : record.items) place.items.push_back(encoding::gbk_to_utf8(item));
        controls_.push_back(std::move(place));
    }
}

const Layout& Layout::main() {
    // Built on the first call. If the lambda throws, the static stays unset and the next call
    // tries again.
    static const Layout layout = [] {
        std::string error;
        const std::optional<WindowDescription> description = main_window_description(&error);
        if (!description) throw std::runtime_error("the window description: " + error);
        return Layout(*description);
    }();
    return layout;
}

const Layout& Layout::of(const std::string& json_path) {
    // Kept for the run: the players hold references into them.
    static std::mutex guard;
    // Entries are not removed, and the key is the path as spelt, so two spellings of one file give
    // two layouts.
    static std::map<std::string, std::unique_ptr<const Layout>> read;
    const std::lock_guard<std::mutex> lock(guard);
    // The lookup inserts a null entry; if reading then throws, it stays null and a later call
    // reads the file again.
    std::unique_ptr<const Layout>& layout = read[json_path];
    if (!layout) layout = std::make_unique<const Layout>(read_description(json_path));
    return *layout;
}

std::string Layout::descriptions_directory() { return KAVELO_WINDOW_DESCRIPTIONS; }

const Layout& Layout::named(const std::string& window, const std::string& directory) {
    // The main window comes from the program's own description, and directory is ignored.
    if (window.empty() || window == "main") return main();
    // Letting through only lower-case letters and underscores keeps dots and slashes out, so a
    // name cannot lead outside the directory.
    if (window.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos)
        throw std::runtime_error("no window named \"" + window + "\"");
    return of(directory + "/" + window + "_window.json");
}

const ControlPlace& Layout::control(std::string_view utf8_name) const {
    // The first match in description order wins if two controls share a name.
    for (const ControlPlace& place : controls_)
        if (place.name == utf8_name) return place;
    throw std::out_of_range("no control named " + std::string(utf8_name) + " in " + window_name_);
}

const std::vector<ControlPlace>& controls() { return Layout::main().controls(); }

const ControlPlace& control(std::string_view utf8_name) {
    return Layout::main().control(utf8_name);
}

}  // namespace kavelo::storm
