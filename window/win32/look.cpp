#include "look.h"

#include <string>

#include "gbk.h"

namespace kavelo {

COLORREF to_colorref(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

COLORREF face_colour() { return RGB(236, 233, 216); }

void fill_rect(HDC dc, const RECT& area, COLORREF colour) {
    // ETO_OPAQUE fills with the background colour, without a brush to free.
    const COLORREF before = SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, before);
}

FontSpec default_gui_font() { return {"\xcb\xce\xcc\xe5", 12}; }  // 宋体

Look::~Look() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

HFONT Look::font(const std::optional<FontSpec>& given) {
    const FontSpec wanted = given.value_or(default_gui_font());
    const auto key = std::make_tuple(wanted.face, wanted.pixel_height);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW logfont{};
    // Negative: the character height without internal leading.
    logfont.lfHeight = -wanted.pixel_height;
    logfont.lfWeight = FW_NORMAL;
    logfont.lfCharSet = GB2312_CHARSET;
    logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logfont.lfQuality = DEFAULT_QUALITY;
    logfont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = from_gbk(wanted.face);
    // The face name field holds 31 characters and the terminating NUL.
    face.copy(logfont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logfont);
    if (font == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(key, font);
    return font;
}

HBRUSH Look::brush(COLORREF colour) {
    if (const auto found = brushes_.find(colour); found != brushes_.end()) return found->second;
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush == nullptr) return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    brushes_.emplace(colour, brush);
    return brush;
}

}  // namespace kavelo
