/*
 * Saves the designer's options as lines of key=value text and reads them back. settings_text
 * escapes each value so that it stays on one line. options_from_settings starts from the defaults,
 * splits the text, undoes the escapes and hands each pair to read_line, which sets one field. A
 * line that cannot be used is dropped alone, and its field keeps the value it had. The keys are
 * spelled out in both settings_text and read_line, so a new or renamed field needs the same change
 * in both.
 */
#include "designer_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "presets.h"
#include "utf8_codec.h"
#include "wirings.h"

namespace kavelo::designer {
namespace {

// It has no equals sign, and that is how the reader passes over it; the number is not compared
// with anything.
constexpr std::string_view kVersionLine = "kavelo-display 1";
// Longer values were not typed into the window's boxes.
constexpr std::size_t kLongestValue = 256;
constexpr std::size_t kMostGlyphs = 95;

// The size is fixed at four, the number of enumerators in each of the two enums. A fifth needs a
// larger array, and a short table would be padded with empty names.
template <typename Kind>
using Names = std::array<std::pair<Kind, std::string_view>, 4>;

// These words are what saved settings contain; after a rename, a line with the old word no longer
// matches and the field keeps its default.
constexpr Names<CodeLanguage> kLanguages = {{{CodeLanguage::kKeilC, "keil-c"},
                                             {CodeLanguage::kSdccC, "sdcc-c"},
                                             {CodeLanguage::kA51, "a51"},
                                             {CodeLanguage::kSdas, "sdas8051"}}};
constexpr Names<Content> kContents = {{{Content::kTables, "tables"},
                                       {Content::kScan, "scan"},
                                       {Content::kSelfTest, "self-test"},
                                       {Content::kDemo, "demo"}}};

// A value missing from the table is saved under the first name, so the line always has a word that
// kind_named can read.
template <typename Kind>
std::string_view name_of(const Names<Kind>& names, Kind kind) {
    for (const auto& [k, name] : names) {
        if (k == kind) return name;
    }
    return names.front().second;
}

template <typename Kind>
std::optional<Kind> kind_named(const Names<Kind>& names, std::string_view name) {
    for (const auto& [k, n] : names) {
        if (n == name) return k;
    }
    return std::nullopt;
}

// A value on one line: backslash, CR and LF escaped.
std::string escaped(std::string_view value) {
    // The backslash is escaped as well, so a typed backslash followed by n is written with two
    // backslashes and does not come back as a line break.
    std::string out;
    for (const char c : value) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // A backslash with nothing after it, as in a line cut short, spoils the whole value.
        if (++i == value.size()) return std::nullopt;
        const char c = value[i];
        if (c != '\\' && c != 'n' && c != 'r') return std::nullopt;
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : '\\';
    }
    // The limit counts bytes after unescaping, not characters. Text that is not valid UTF-8 is
    // refused here, so the fields read below need not check for it.
    if (out.size() > kLongestValue || !encoding::utf8_to_utf16(out)) return std::nullopt;
    return out;
}

std::optional<unsigned> number(std::string_view value) {
    unsigned n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character that is no digit, so the end must be compared too:
    // "12x" would otherwise pass as 12. An empty text, a sign or an overflow is refused as well.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    return n;
}

std::optional<bool> flag(std::string_view value) {
    if (value == "1") return true;
    if (value == "0") return false;
    return std::nullopt;
}

// A number outside the list counts as no value: digits=9 leaves the digits as they were.
std::optional<unsigned> one_of(std::string_view value, std::initializer_list<unsigned> allowed) {
    const auto n = number(value);
    if (n && std::find(allowed.begin(), allowed.end(), *n) != allowed.end()) return n;
    return std::nullopt;
}

bool one_character(std::string_view text) {
    // The first character must span the whole text: "ab" decodes to length 1 against size 2 and is
    // refused.
    return !text.empty() && encoding::decode_utf8(text).length == text.size();
}

// "C=SEGS"; the character may itself be "=".
std::optional<OwnGlyph> glyph(std::string_view value) {
    // The search starts at the second byte, so "==eg" splits at index 1 into the character "=" and
    // the segments "eg". An empty value is searched from 0 and finds nothing.
    const std::size_t equals = value.find('=', value.empty() ? 0 : 1);
    if (equals == std::string_view::npos) return std::nullopt;
    OwnGlyph g{std::string(value.substr(0, equals)), std::string(value.substr(equals + 1))};
    if (!one_character(g.character)) return std::nullopt;
    return g;
}

// Sets one field from its line; a bad value leaves the field as it is.
void read_line(DesignerOptions& o, std::string_view key, const std::string& v) {
    // Takes any optional; an empty one leaves the field alone, which is how the parsers above
    // report a bad value.
    const auto set = [](auto& field, const auto& value) {
        if (value) field = *value;
    };
    if (key == "preset") {
        // Only the name is stored. Calling apply_preset here would overwrite board fields already
        // read from their own lines and make the result depend on the order of lines.
        if (v.empty() || board::preset_named(v) != nullptr) o.preset = v;
    } else if (key == "common") {
        if (v == "cathode") o.common = board::Common::kCathode;
        if (v == "anode") o.common = board::Common::kAnode;
    } else if (key == "digits") {
        set(o.digits, one_of(v, {1, 2, 3, 4, 5, 6, 7, 8}));
    } else if (key == "pins") {
        o.pins = v;
    } else if (key == "wiring") {
        set(o.wiring, board::wiring_named(v));
    } else if (key == "digit_pins") {
        o.digit_pins = v;
    } else if (key == "digit_order") {
        o.digit_order = v;
    } else if (key == "flip") {
        set(o.flip, flag(v));
    } else if (key == "mirror") {
        set(o.mirror, flag(v));
    } else if (key == "crystal") {
        o.crystal = v;
    } else if (key == "cycle") {
        set(o.cycle, one_of(v, {12, 6, 1}));
    } else if (key == "refresh") {
        o.refresh = v;
    } else if (key == "timer") {
        set(o.timer, one_of(v, {0, 1}));
    } else if (key == "shown") {
        o.shown = v;
    } else if (key == "glyph") {
        const auto g = glyph(v);
        // Glyph lines add to the list, while any other key given twice keeps its last good value.
        // Lines past the limit are ignored.
        if (g && o.glyphs.size() < kMostGlyphs) o.glyphs.push_back(*g);
    } else if (key == "language") {
        set(o.language, kind_named(kLanguages, v));
    } else if (key == "content") {
        set(o.content, kind_named(kContents, v));
    } else if (key == "file") {
        o.file = v;
    } else if (key == "blank") {
        set(o.blank, flag(v));
    }
}

// An equals sign in the value needs no escape, since the reader splits at the first one in the
// line; the key itself must therefore have none.
void put(std::string& text, std::string_view key, std::string_view value) {
    text += key;
    text += '=';
    text += escaped(value);
    text += '\n';
}

}  // namespace

std::string settings_text(const DesignerOptions& o) {
    std::string text(kVersionLine);
    text += '\n';
    put(text, "preset", o.preset);
    put(text, "common", o.common == board::Common::kCathode ? "cathode" : "anode");
    put(text, "digits", std::to_string(o.digits));
    put(text, "pins", o.pins);
    put(text, "wiring", board::wiring_of(o.wiring).name);
    put(text, "digit_pins", o.digit_pins);
    put(text, "digit_order", o.digit_order);
    put(text, "flip", o.flip ? "1" : "0");
    put(text, "mirror", o.mirror ? "1" : "0");
    put(text, "crystal", o.crystal);
    put(text, "cycle", std::to_string(o.cycle));
    put(text, "refresh", o.refresh);
    put(text, "timer", std::to_string(o.timer));
    put(text, "shown", o.shown);
    // One line for each glyph under the same key; the reader appends them in turn, so their order
    // is kept.
    for (const OwnGlyph& g : o.glyphs) put(text, "glyph", g.character + "=" + g.segments);
    put(text, "language", name_of(kLanguages, o.language));
    put(text, "content", name_of(kContents, o.content));
    put(text, "file", o.file);
    put(text, "blank", o.blank ? "1" : "0");
    return text;
}

DesignerOptions options_from_settings(std::string_view text) {
    DesignerOptions options;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Allows for files with CR LF line ends. Nothing of a value is lost, since a carriage
        // return inside one was written as an escape.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;  // the version line, or a cut one
        // The value is unescaped only after the split into lines, so a line feed held in a value
        // cannot break its line in two.
        if (const auto value = unescaped(line.substr(equals + 1))) {
            read_line(options, line.substr(0, equals), *value);
        }
    }
    return options;
}

}  // namespace kavelo::designer
