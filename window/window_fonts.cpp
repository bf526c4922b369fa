/*
 * Looks up a GBK face name in a fixed table and turns the row found into a CSS font-family list.
 * Separately, it supplies the default font and lowers a scaled character height until the text
 * fits.
 */
#include "window_fonts.h"

#include <array>

namespace kavelo {
namespace {

constexpr std::string_view kSongti = "\xcb\xce\xcc\xe5";              // 宋体
constexpr std::string_view kKaiti = "\xbf\xac\xcc\xe5";               // 楷体
constexpr std::string_view kKaitiGb2312 = "\xbf\xac\xcc\xe5_GB2312";  // 楷体_GB2312

constexpr std::array<std::string_view, 4> kSongtiNames{kSongti, "SimSun", "Songti SC", "STSong"};
constexpr std::array<std::string_view, 4> kKaitiNames{kKaitiGb2312, "KaiTi", "Kaiti SC", "STKaiti"};

const std::array<FaceStandIns, 3> kStandIns{{
    {kSongti, "Kavelo UMing", "AR PL UMing CN", kSongtiNames, "serif"},
    {kKaitiGb2312, "Kavelo UKai", "AR PL UKai CN", kKaitiNames, "serif"},
    {kKaiti, "Kavelo UKai", "AR PL UKai CN", kKaitiNames, "serif"},
}};

void append_family(Text& list, std::string_view family) {
    if (!list.empty()) list += ", ";
    // Generic families are keywords; names are quoted, without quotes of their own.
    if (family == "serif" || family == "sans-serif") {
        list += family;
        return;
    }
    list += '"';
    // Quotes and backslashes are dropped, as either could end or alter the quoted CSS string.
    for (const char c : family)
        if (c != '"' && c != '\\') list += c;
    list += '"';
}

}  // namespace

Font default_gui_font() { return Font{Text(kSongti), 12}; }

Font font_of(const Record& record) { return record.font ? *record.font : default_gui_font(); }

std::span<const FaceStandIns> face_stand_ins() { return kStandIns; }

const FaceStandIns& stand_ins(std::string_view face) {
    for (const FaceStandIns& s : kStandIns)
        if (s.face == face) return s;
    // An unknown face gets the first row, so the order of the table matters.
    return kStandIns.front();
}

Text css_font_family(std::string_view face) {
    const FaceStandIns& s = stand_ins(face);
    Text list;
    // The names differ only when the lookup fell back to the first row; an empty face adds
    // nothing.
    if (s.face != face && !face.empty()) append_family(list, face);
    append_family(list, s.shipped);
    for (const std::string_view name : s.other_names) append_family(list, name);
    append_family(list, s.generic);
    return list;
}

// With 12, 18 and text that fits from 16 down, it tries 18 and 17 and returns 16. At 12 `fits` is
// not asked.
int fitting_height(int height_96, int height_scaled, const std::function<bool(int)>& fits) {
    int height = height_scaled;
    while (height > height_96 && !fits(height)) --height;
    return height;
}

}  // namespace kavelo
