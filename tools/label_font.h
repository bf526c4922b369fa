// A 5 x 7 pixel font for the labels of the glyph picture: the characters of
// kavelo-gen's glyph set, drawn so that none depends on a system font.
#pragma once

#include <array>
#include <string_view>

namespace kavelo::tools {

inline constexpr int label_font_width = 5;
inline constexpr int label_font_height = 7;

// Rows top to bottom, "#" set; nullptr for a character the font lacks. The
// space is drawn as an open box, so the blank digit has a visible label.
const std::array<std::string_view, label_font_height>* label_glyph(std::string_view character);

}  // namespace kavelo::tools
