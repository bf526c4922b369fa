#include "layout.h"

#include <stdexcept>

#include "description.h"
#include "gbk_codec.h"

namespace kavelo::storm {
namespace {

std::vector<ControlPlace> read_controls() {
    std::string error;
    const std::optional<WindowDescription> description = main_window_description(&error);
    if (!description) throw std::runtime_error("the window description: " + error);
    // A control stands in its parent: the window's client area, or a
    // container that comes before it in the description or after it.
    const auto origin_of = [&](const Record& record) {
        Point origin;
        const Record* parent = description->find(record.parent);
        // Parsing guarantees that the parents end at the window.
        for (; parent != nullptr && parent->kind != ControlKind::window;
             parent = description->find(parent->parent)) {
            origin.x += parent->left;
            origin.y += parent->top;
        }
        return origin;
    };
    std::vector<ControlPlace> result;
    for (std::size_t i = 1; i < description->records.size(); ++i) {
        const Record& record = description->records[i];
        const Point origin = origin_of(record);
        result.push_back(
            {encoding::gbk_to_utf8(record.name),
             record.kind,
             {origin.x + record.left, origin.y + record.top, record.width, record.height},
             encoding::gbk_to_utf8(record.text)});
    }
    return result;
}

}  // namespace

const std::vector<ControlPlace>& controls() {
    static const std::vector<ControlPlace> all = read_controls();
    return all;
}

const ControlPlace& control(std::string_view utf8_name) {
    for (const ControlPlace& place : controls())
        if (place.name == utf8_name) return place;
    throw std::out_of_range("no control named " + std::string(utf8_name));
}

}  // namespace kavelo::storm
