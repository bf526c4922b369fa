// The colours a desktop window draws with, decided once for every back end
// from the colours its system reports. The description's and the XP look's
// fixed colours are light; a dark or high-contrast system scheme would leave
// them unreadable on its face, so there the system's own colours take over.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "description.h"
#include "xp_scheme.h"

namespace kavelo {

// What the back end reads from the system (on Windows: GetSysColor and
// SPI_GETHIGHCONTRAST).
struct SystemColours {
    Rgb face;         // the button face: the window's background
    Rgb button_text;  // text on the face
    Rgb window;       // the inside of edit boxes and lists
    Rgb window_text;  // text on `window`
    Rgb highlight;
    Rgb highlight_text;
    Rgb grey_text;  // disabled text
    bool high_contrast = false;
};

// Text must reach this contrast against what it stands on (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black
// on white).
double contrast_ratio(Rgb a, Rgb b) noexcept;

// `ink` when it reads on `paper`, else black or white, whichever reads
// better (one of the two always reaches kReadableContrast).
Rgb readable_on(Rgb paper, Rgb ink) noexcept;

struct Palette {
    // False: the description's and the look's own colours, as always drawn.
    bool from_system = false;
    Rgb face;
    Rgb text;        // captions on the face
    Rgb field;       // the inside of edit boxes
    Rgb field_text;  // their text
    // The XP look's colours when from_system, every one of them the
    // system's; else scheme one's (a back end paints its scheme's).
    XpColours look;
};

// The system's colours replace the fixed ones in high contrast and whenever
// one of the description's text colours does not read on the system's face.
Palette decide_palette(const SystemColours& system, std::span<const Rgb> fixed_texts);

// A program's palette: the text colours of every window it has built, which
// must stay readable, and the last decision for the system's colours.
class PaletteChoice {
  public:
    // Adds the text colours of `records` to those that must read.
    void keep_readable(std::span<const Record> records);
    // Decides anew for what the system reports now.
    const Palette& decide(const SystemColours& system);
    // The last decision; nullopt before the first.
    [[nodiscard]] const std::optional<Palette>& decided() const { return decided_; }

  private:
    std::vector<Rgb> fixed_texts_;
    std::optional<Palette> decided_;
};

}  // namespace kavelo
