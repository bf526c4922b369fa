#include "look.h"

#include <string>

#include "dpi.h"
#include "gbk.h"

namespace kavelo {

COLORREF to_colorref(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

COLORREF face_colour() { return GetSysColor(COLOR_BTNFACE); }

void fill_rect(HDC dc, const RECT& area, COLORREF colour) {
    // ETO_OPAQUE fills with the background colour, without a brush to free.
    const COLORREF before = SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, before);
}

Look::~Look() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    for (const auto& [dpi, font] : default_fonts_) DeleteObject(font);
    for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

HFONT Look::default_gui_font(UINT dpi) {
    auto* stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const UINT made_for = system_dpi();
    if (dpi == made_for) return stock;
    if (const auto found = default_fonts_.find(dpi); found != default_fonts_.end())
        return found->second;
    // The same font, its height carried from the system DPI to the window's.
    LOGFONTW logfont{};
    if (GetObjectW(stock, sizeof logfont, &logfont) == 0) return stock;
    logfont.lfHeight = MulDiv(logfont.lfHeight, static_cast<int>(dpi), static_cast<int>(made_for));
    HFONT font = CreateFontIndirectW(&logfont);
    if (font == nullptr) return stock;
    default_fonts_.emplace(dpi, font);
    return font;
}

HFONT Look::font(const std::optional<Font>& given, UINT dpi) {
    if (!given) return default_gui_font(dpi);
    return font_of_height(given->face, scaled(given->pixel_height, dpi));
}

HFONT Look::font_of_height(const Text& face_name, int height) {
    const auto key = std::make_tuple(face_name, height);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW logfont{};
    // Negative: the character height without internal leading.
    logfont.lfHeight = -height;
    logfont.lfWeight = FW_NORMAL;
    logfont.lfCharSet = GB2312_CHARSET;
    logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logfont.lfQuality = DEFAULT_QUALITY;
    logfont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = from_gbk(face_name);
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
