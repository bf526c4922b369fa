#include "help_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "glyphs.h"

namespace kavelo::cli {

// Built from cli/help/en.txt and cli/help/zh-CN.txt.
namespace help_files {
extern const std::string_view english;
extern const std::string_view chinese;
}  // namespace help_files

namespace {

// The display width of a UTF-8 character outside ASCII in the glyph list:
// "°" and the like are one column.
std::size_t columns(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++n;
    }
    return n;
}

// The glyph set as "0=abcdef" and so on, six to a line.
std::string glyph_lines() {
    constexpr std::size_t kPerLine = 6;
    constexpr std::size_t kColumns = 12;
    std::string lines;
    std::size_t on_line = 0;
    for (const Glyph& glyph : glyph_set()) {
        if (glyph.segments.empty()) continue;  // the space, told apart
        const std::string item = std::string(glyph.character) + "=" + std::string(glyph.segments);
        if (on_line == 0) lines += "  ";
        lines += item;
        if (++on_line == kPerLine) {
            lines += '\n';
            on_line = 0;
        } else {
            lines.append(kColumns - std::min(kColumns - 1, columns(item)), ' ');
        }
    }
    if (on_line != 0) {
        while (lines.back() == ' ') lines.pop_back();
        lines += '\n';
    }
    return lines;
}

std::string with_glyphs(std::string_view file) {
    constexpr std::string_view kMark = "@GLYPHS@\n";
    std::string text(file);
    if (const std::size_t at = text.find(kMark); at != std::string::npos) {
        text.replace(at, kMark.size(), glyph_lines());
    }
    return text;
}

}  // namespace

const std::string& help_text(Language language) {
    static const std::string english = with_glyphs(help_files::english);
    static const std::string chinese = with_glyphs(help_files::chinese);
    return language == Language::kChinese ? chinese : english;
}

}  // namespace kavelo::cli
