#include "look.h"

#include <string>

#include "dpi.h"
#include "gbk.h"

namespace kavelo {

COLORREF to_colorref(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

namespace {

Rgb system_colour(int index) {
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool high_contrast_on() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

PaletteChoice& palette_choice() {
    static PaletteChoice choice;
    return choice;
}

}  // namespace

const Palette& palette() {
    if (!palette_choice().decided()) refresh_palette();
    return *palette_choice().decided();
}

void refresh_palette() {
    const SystemColours system{.face = system_colour(COLOR_BTNFACE),
                               .button_text = system_colour(COLOR_BTNTEXT),
                               .window = system_colour(COLOR_WINDOW),
                               .window_text = system_colour(COLOR_WINDOWTEXT),
                               .highlight = system_colour(COLOR_HIGHLIGHT),
                               .highlight_text = system_colour(COLOR_HIGHLIGHTTEXT),
                               .grey_text = system_colour(COLOR_GRAYTEXT),
                               .high_contrast = high_contrast_on()};
    palette_choice().decide(system);
}

void use_fixed_texts(const std::vector<Record>& records) {
    palette_choice().keep_readable(records);
    refresh_palette();
}

COLORREF face_colour() { return to_colorref(palette().face); }

void fill_rect(HDC dc, const RECT& area, COLORREF colour) {
    // ETO_OPAQUE fills with the background colour, without a brush to free.
    const COLORREF before = SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, before);
}

// Only objects created here are in the maps, so no stock object is deleted.
Look::~Look() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    for (const auto& [dpi, font] : default_fonts_) DeleteObject(font);
    for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

namespace {

// The system's default GUI font, made for the system DPI, and its height
// field (negative: the character height; positive: the cell height).
HFONT stock_gui_font() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

LONG stock_gui_font_height() {
    LOGFONTW logfont{};
    if (GetObjectW(stock_gui_font(), sizeof logfont, &logfont) == 0) return 0;
    return logfont.lfHeight;
}

}  // namespace

// A given font of 16 pixels at 144 DPI becomes 16 * 144 / 96 = 24. The stock font is already sized
// for the system DPI, so that is its divisor: a height field of -12 with a system DPI of 96 gives
// 18 at 144.
int Look::height(const std::optional<Font>& given, UINT dpi) {
    if (given) return scaled(given->pixel_height, dpi);
    const LONG stock = stock_gui_font_height();
    return MulDiv(stock < 0 ? -stock : stock, static_cast<int>(dpi),
                  static_cast<int>(system_dpi()));
}

HFONT Look::font(const std::optional<Font>& given, UINT dpi) {
    return font_of_height(given, height(given, dpi));
}

HFONT Look::font_of_height(const std::optional<Font>& given, int pixel_height) {
    return given ? face_of_height(given->face, pixel_height)
                 : default_gui_font_of_height(pixel_height);
}

HFONT Look::default_gui_font_of_height(int pixel_height) {
    HFONT stock = stock_gui_font();
    const LONG stock_height = stock_gui_font_height();
    // The sign is dropped for the comparison because pixel_height is a plain size. If the stock
    // font could not be read, height() gives 0 for it and this test matches, so the stock font
    // itself is used.
    if (pixel_height == (stock_height < 0 ? -stock_height : stock_height)) return stock;
    if (const auto found = default_fonts_.find(pixel_height); found != default_fonts_.end())
        return found->second;
    // The same font at another height, measured as the stock font measures it.
    LOGFONTW logfont{};
    if (GetObjectW(stock, sizeof logfont, &logfont) == 0) return stock;
    // The sign says how the height is measured, so it is carried over: a stock height of -12 asked
    // for at 18 becomes -18.
    logfont.lfHeight = stock_height < 0 ? -pixel_height : pixel_height;
    HFONT font = CreateFontIndirectW(&logfont);
    if (font == nullptr) return stock;
    default_fonts_.emplace(pixel_height, font);
    return font;
}

HFONT Look::face_of_height(const Text& face_name, int height) {
    // The key holds the height after scaling, so requests at different DPIs that come to the same
    // pixel height share one font.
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
    // The failure is not cached, so the next request tries again.
    if (font == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(key, font);
    return font;
}

// COLORREF is the whole key, so equal colours share a brush. After a change of system colours the
// new colour gets its own entry and the old brush stays valid until the window's Look is
// destroyed.
HBRUSH Look::brush(COLORREF colour) {
    if (const auto found = brushes_.find(colour); found != brushes_.end()) return found->second;
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush == nullptr) return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    brushes_.emplace(colour, brush);
    return brush;
}

}  // namespace kavelo
