/*
 * Turns CBOR bytes into a WindowDescription, or into a message saying what is wrong with them. The
 * public functions go through parse_description to parse, which decodes the bytes, has
 * parse_record build one Record for the window and one for each control, and then checks the names
 * and parents that tie records together. FieldReader does the type and range checks of single
 * fields. A fault at any depth is thrown as a DescriptionError and ends the parse, so a caller
 * gets a fully checked description or none. The checks across records run last because a control
 * may name a parent that comes after it.
 */
#include "description.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "display_window_gbk.h"
#include "main_window_gbk.h"

namespace kavelo {
namespace {

// Thrown inside the parser only; parse_description turns it into nullopt.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The spellings that "kind" may have; parse_kind compares them exactly, so case matters. A kind
// without an entry here could not be loaded.
constexpr std::array<std::pair<ControlKind, const char*>, 9> kKindNames{{
    {ControlKind::window, "window"},
    {ControlKind::group_box, "GroupBox"},
    {ControlKind::label, "Label"},
    {ControlKind::trans_label, "TransLabel"},
    {ControlKind::edit_box, "EditBox"},
    {ControlKind::button, "Button"},
    {ControlKind::picture_button, "PicBtn"},
    {ControlKind::combo_box, "ComboBox"},
    {ControlKind::shape_box, "ShapeBox"},
}};

using Json = nlohmann::json;

// Reads the fields of one JSON record; every fault names the record.
class FieldReader {
  public:
    FieldReader(const Json& object, std::string where)
        : object_(object), where_(std::move(where)) {}

    // Being noreturn, it can end a value-returning function in place of a return statement.
    [[noreturn]] void fail(const std::string& what) const {
        throw DescriptionError(where_ + ": " + what);
    }

    // One look-up a field: the program reads its description as it starts.
    [[nodiscard]] const Json* find(const char* key) const {
        // The pointer leads into the JSON document and is good only while that document lives
        // unchanged. A key present with a null value is found, so it fails the type checks instead
        // of taking a fallback.
        const auto found = object_.find(std::string_view(key));
        return found == object_.end() ? nullptr : &*found;
    }

    [[nodiscard]] const Json& value(const char* key) const {
        const Json* v = find(key);
        if (v == nullptr) fail(std::string("missing \"") + key + "\"");
        return *v;
    }

    [[nodiscard]] int integer(const char* key, int min, int max) const {
        return integer(value(key), key, min, max);
    }
    // Tests unsigned first because is_number_integer is also true for unsigned values. What fails
    // a range test in its branch falls through to the one fail at the end.
    [[nodiscard]] int integer(const Json& v, const char* key, int min, int max) const {
        // Whole numbers only, and within range before converting.
        if (v.is_number_unsigned()) {
            // Compared as unsigned: the value may be beyond every signed type.
            const auto n = v.get<std::uint64_t>();
            // A negative min cast to unsigned would become huge and refuse everything, so min <= 0
            // skips the lower test: with -32767 .. 32767, the value 10 passes. The cast of max
            // relies on callers passing no negative max.
            if (n <= static_cast<std::uint64_t>(max) &&
                (min <= 0 || n >= static_cast<std::uint64_t>(min)))
                return static_cast<int>(n);
        } else if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n >= min && n <= max) return static_cast<int>(n);
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            // The range test comes first because converting an out-of-range double to int is
            // undefined; NaN fails it too. Then 12.0 gives 12, while 12.5 becomes 12, differs and
            // is refused.
            if (d >= min && d <= max && d == static_cast<double>(static_cast<int>(d)))
                return static_cast<int>(d);
        }
        fail(std::string("\"") + key + "\" must be a whole number in " + std::to_string(min) +
             " .. " + std::to_string(max));
    }
    // The fallback stands only for an absent field and is not range-checked; a present but wrong
    // value is a fault.
    [[nodiscard]] int integer_or(const char* key, int min, int max, int fallback) const {
        const Json* v = find(key);
        return v != nullptr ? integer(*v, key, min, max) : fallback;
    }

    [[nodiscard]] bool boolean_or(const char* key, bool fallback) const {
        const Json* v = find(key);
        if (v == nullptr) return fallback;
        if (!v->is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return v->get<bool>();
    }

    [[nodiscard]] std::string string(const char* key) const { return string(value(key), key); }
    [[nodiscard]] std::string string(const Json& v, const char* key) const {
        if (!v.is_string()) fail(std::string("\"") + key + "\" must be a string");
        return v.get<std::string>();
    }

    // The description's texts are GBK already (made so at build time).
    [[nodiscard]] Text text_or(const char* key, const Text& fallback) const {
        const Json* v = find(key);
        return v != nullptr ? string(*v, key) : fallback;
    }

    // Components must be stored as unsigned integers, so 255.0 is refused here although integer
    // would take it.
    [[nodiscard]] Rgb colour(const Json& v, const char* key) const {
        if (!v.is_array() || v.size() != 3) fail(std::string("\"") + key + "\" must be [r, g, b]");
        std::array<std::uint8_t, 3> c{};
        for (std::size_t i = 0; i < 3; ++i) {
            const Json& part = v.at(i);
            // Checked before narrowing, since 256 would wrap to 0 in a byte.
            if (!part.is_number_unsigned() || part.get<std::uint64_t>() > 255)
                fail(std::string("\"") + key + "\" components must be 0 .. 255");
            c.at(i) = static_cast<std::uint8_t>(part.get<std::uint64_t>());
        }
        return {c[0], c[1], c[2]};
    }
    [[nodiscard]] Rgb colour_or(const char* key, Rgb fallback) const {
        const Json* v = find(key);
        return v != nullptr ? colour(*v, key) : fallback;
    }

    [[nodiscard]] Background background_or(Background fallback) const {
        const Json* v = find("background");
        if (v == nullptr) return fallback;
        if (v->is_string()) {
            if (*v == "face") return {Background::Kind::face, {}};
            if (*v == "none") return {Background::Kind::none, {}};
            fail("\"background\" must be \"face\", \"none\" or [r, g, b]");
        }
        // Whatever is not a string must be a colour, so a number or a boolean gets the message of
        // colour.
        return {Background::Kind::colour, colour(*v, "background")};
    }

    [[nodiscard]] HAlign align_or(HAlign fallback) const {
        const Json* v = find("align");
        if (v == nullptr) return fallback;
        const std::string a = string(*v, "align");
        if (a == "left") return HAlign::left;
        if (a == "centre") return HAlign::centre;
        if (a == "right") return HAlign::right;
        fail("\"align\" must be left, centre or right");
    }

    [[nodiscard]] std::optional<Font> font() const {
        const Json* v = find("font");
        if (v == nullptr) return std::nullopt;
        if (!v->is_object()) fail("\"font\" must be an object");
        // A nested reader extends the place name, so a fault reads like "control 3 font: missing
        // "face"". Once a font is given, both its face and its height are required.
        const FieldReader f(*v, where_ + " font");
        const int max_height = 1000;
        return Font{f.string("face"), f.integer("height", 1, max_height)};
    }

    // An absent list is the same as an empty one, and one item of the wrong type refuses the whole
    // list.
    [[nodiscard]] std::vector<Text> texts(const char* key) const {
        const Json* v = find(key);
        if (v == nullptr) return {};
        const std::string wrong = std::string("\"") + key + "\" must be a list of strings";
        if (!v->is_array()) fail(wrong);
        std::vector<Text> out;
        for (const Json& item : *v) {
            if (!item.is_string()) fail(wrong);
            out.push_back(item.get<std::string>());
        }
        return out;
    }

    [[nodiscard]] std::map<int, std::string> events() const {
        std::map<int, std::string> out;
        const Json* v = find("events");
        if (v == nullptr) return out;
        if (!v->is_object()) fail("\"events\" must map event numbers to handler names");
        for (const auto& [key, handler] : v->items()) {
            int number = -1;
            const char* end = key.data() + key.size();
            const auto [stop, code] = std::from_chars(key.data(), end, number);
            // The key must be a number to its last character: "12" passes, "12x" stops early, and
            // "", "-1" or a number too big for int fail. is_string has to come before get, which
            // would throw the library's own exception, one that parse_description does not catch.
            if (code != std::errc() || stop != end || number < 0 || !handler.is_string() ||
                handler.get<std::string>().empty())
                fail("\"events\" must map event numbers to handler names");
            out[number] = handler.get<std::string>();
        }
        return out;
    }

  private:
    // Only a reference: the JSON value must outlive the reader.
    const Json& object_;
    std::string where_;
};

ControlKind parse_kind(const FieldReader& f) {
    const std::string name = f.string("kind");
    for (const auto& [kind, text] : kKindNames)
        if (name == text) return kind;
    f.fail("unknown kind \"" + name + "\"");
}

// Every field is read whatever the kind, so a field of another kind of control is still checked
// and stored. Unknown keys are ignored.
Record parse_record(const Json& value, const std::string& where) {
    if (!value.is_object()) throw DescriptionError(where + ": not an object");
    const FieldReader f(value, where);
    Record r;
    r.name = f.string("name");
    if (r.name.empty()) f.fail("empty name");
    r.kind = parse_kind(f);
    // Optional here because the window has none; parse later refuses a control without one, as no
    // record has an empty name.
    r.parent = f.text_or("parent", {});
    constexpr int kMaxCoordinate = 32767;
    r.left = f.integer("left", -kMaxCoordinate, kMaxCoordinate);
    r.top = f.integer("top", -kMaxCoordinate, kMaxCoordinate);
    r.width = f.integer("width", 0, kMaxCoordinate);
    r.height = f.integer("height", 0, kMaxCoordinate);
    // The flags are 1, 2 and 4, so the range 0 .. 7 holds exactly their combinations.
    r.flags = f.integer("flags", 0, flag_visible + flag_disabled + flag_focus);
    r.tag = f.text_or("tag", {});
    r.text = f.text_or("text", {});
    r.font = f.font();
    r.text_colour = f.colour_or("text_colour", {});
    r.background = f.background_or({});
    r.align = f.align_or(HAlign::left);
    r.max_length = f.integer_or("max_length", 0, std::numeric_limits<int>::max(), 0);
    r.multi_line = f.boolean_or("multi_line", false);
    r.read_only = f.boolean_or("read_only", false);
    r.live = f.boolean_or("live", false);
    r.wrap = f.boolean_or("wrap", true);
    r.scroll_bars = f.boolean_or("scroll_bars", false);
    r.items = f.texts("items");
    r.selected = f.integer_or("selected", -1, std::numeric_limits<int>::max(), -1);
    // Needs items to be read already. With three items -1 .. 2 pass, and with none only -1 does.
    // The size is cast to int so that -1 is not compared as a huge unsigned number.
    if (r.selected >= static_cast<int>(r.items.size())) f.fail("\"selected\" names no item");
    r.open_height = f.integer_or("open_height", 0, kMaxCoordinate, 0);
    r.picture = f.text_or("picture", {});
    r.transparent_colour = f.colour_or("transparent_colour", {255, 255, 255});
    r.outline_colour = f.colour_or("outline_colour", {});
    r.outline_width = f.integer_or("outline_width", 0, kMaxCoordinate, 0);
    // An absent fill becomes white here, whereas a default-made Record has a black one.
    r.fill = f.colour_or("fill", {255, 255, 255});
    r.centred = f.boolean_or("centred", false);
    r.resizable = f.boolean_or("resizable", true);
    r.minimise_button = f.boolean_or("minimise_button", true);
    r.maximise_button = f.boolean_or("maximise_button", true);
    r.esc_closes = f.boolean_or("esc_closes", false);
    r.icon = f.text_or("icon", {});
    r.tab_groups = f.texts("tab_groups");
    r.events = f.events();
    return r;
}

WindowDescription parse(std::string_view cbor) {
    Json root;
    try {
        root = Json::from_cbor(cbor.begin(), cbor.end());
    } catch (const Json::exception& e) {
        throw DescriptionError(std::string("not CBOR: ") + e.what());
    }
    if (!root.is_object()) throw DescriptionError("not a map");

    WindowDescription d;
    // Stands in for an absent "window": being null, it makes parse_record report that the window
    // is not an object.
    static const Json missing;
    d.records.push_back(
        parse_record(root.contains("window") ? root.at("window") : missing, "window"));
    // window() returns the first record, so that one must be the window, and the loop below keeps
    // out a second.
    if (d.records.front().kind != ControlKind::window)
        throw DescriptionError("window: kind must be \"window\"");
    if (!root.contains("controls") || !root.at("controls").is_array())
        throw DescriptionError("\"controls\" must be a list");
    // Counts from 1 for the messages; control n also ends up at records[n], behind the window.
    int number = 0;
    for (const Json& control : root.at("controls")) {
        ++number;
        Record r = parse_record(control, "control " + std::to_string(number));
        if (r.kind == ControlKind::window)
            throw DescriptionError("control " + std::to_string(number) + ": a second window");
        d.records.push_back(std::move(r));
    }

    // Must precede the look-ups below, because find returns the first match and a repeated name
    // would hide the later record.
    std::set<Text> names;
    for (const Record& r : d.records)
        if (!names.insert(r.name).second) throw DescriptionError("duplicate name " + r.name);
    // The records no longer change from here on, so the pointers from find stay good.
    for (const Record& r : d.records) {
        if (r.kind == ControlKind::window) continue;
        const Record* parent = d.find(r.parent);
        if (parent == nullptr || !is_container(parent->kind) || parent == &r)
            throw DescriptionError(r.name + ": parent is not a container of this window");
    }
    // Groups may be left out of tab_groups, but each one named must exist and appear once.
    std::set<Text> ranked;
    for (const Text& group : d.window().tab_groups) {
        const Record* g = d.find(group);
        if (g == nullptr || g->kind != ControlKind::group_box)
            throw DescriptionError("tab_groups: " + group + " is no group box of this window");
        if (!ranked.insert(group).second)
            throw DescriptionError("tab_groups: " + group + " named twice");
    }
    // Containers must not form a loop, or the window could never be built.
    for (const Record& r : d.records) {
        const Record* p = &r;
        // A path without a loop has no more steps than there are records. If A and B are each
        // other's parent beside the window, there are three records and the fourth step throws.
        // find cannot give nullptr here, since each parent was checked above.
        for (std::size_t steps = 0; p->kind != ControlKind::window; ++steps) {
            if (steps > d.records.size()) throw DescriptionError(r.name + ": parents form a loop");
            p = d.find(p->parent);
        }
    }
    return d;
}

}  // namespace

// A linear search by exact bytes. The pointer leads into records and dies when that vector
// reallocates or is destroyed.
const Record* WindowDescription::find(const Text& name) const {
    for (const Record& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

// On success *error is left as it was, so judge by the result and not by the message. Exceptions
// other than DescriptionError pass through to the caller.
std::optional<WindowDescription> parse_description(std::string_view cbor, std::string* error) {
    try {
        return parse(cbor);
    } catch (const DescriptionError& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

// Parses the built-in bytes again at each call, so every caller gets its own copy.
std::optional<WindowDescription> main_window_description(std::string* error) {
    return parse_description(detail::main_window_gbk, error);
}

std::optional<WindowDescription> display_window_description(std::string* error) {
    return parse_description(detail::display_window_gbk, error);
}

}  // namespace kavelo
