// The XP look in the browser: the scheme's colours, taken from the core's RGB
// table, become CSS custom properties that style.css paints with. The page's
// static CSS holds no colour of the look itself.
#include <array>
#include <string>
#include <utility>

#include "dom.h"
#include "native_window.h"
#include "xp_look.h"
#include "xp_scheme.h"

namespace kavelo {
namespace {

std::string css_rgb(Rgb c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           ")";
}

std::string look_css(const XpColours& c) {
    const std::array<std::pair<const char*, Rgb>, 25> colours{{
        {"face", c.face},
        {"text", c.text},
        {"disabled-text", c.disabled_text},
        {"field", c.field},
        {"selection", c.selection},
        {"border", c.border},
        {"button-top", c.button_top},
        {"button-mid", c.button_mid},
        {"button-bottom", c.button_bottom},
        {"pressed-top", c.pressed_top},
        {"pressed-bottom", c.pressed_bottom},
        {"hot-ring-top", c.hot_ring_top},
        {"hot-ring-bottom", c.hot_ring_bottom},
        {"focus-ring-top", c.focus_ring_top},
        {"focus-ring-bottom", c.focus_ring_bottom},
        {"disabled-border", c.disabled_border},
        {"disabled-face", c.disabled_face},
        {"drop-border", c.drop_border},
        {"drop-top", c.drop_top},
        {"drop-bottom", c.drop_bottom},
        {"drop-hot-top", c.drop_hot_top},
        {"drop-hot-bottom", c.drop_hot_bottom},
        {"drop-pressed-top", c.drop_pressed_top},
        {"drop-pressed-bottom", c.drop_pressed_bottom},
        {"drop-arrow", c.drop_arrow},
    }};
    std::string css = ".xp{";
    for (const auto& [name, colour] : colours) {
        css += "--xp-";
        css += name;
        css += ':';
        css += css_rgb(colour);
        css += ';';
        // The soft corner pixels of a rounded frame: the colour at 110/255.
        if (std::string_view(name) == "border" || std::string_view(name) == "disabled-border" ||
            std::string_view(name) == "drop-border") {
            css += "--xp-";
            css += name;
            css += "-soft:rgba(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                   std::to_string(colour.b) + ",0.4314);";
        }
    }
    css += '}';
    return css;
}

}  // namespace

bool set_xp_look(int scheme) {
    if (!platform::initialised()) return false;
    if (scheme < 1 || scheme > 3) {
        kv_set_look("", 0);
        return false;
    }
    const std::string css = look_css(xp_colours(static_cast<XpScheme>(scheme)));
    kv_set_look(css.data(), css.size());
    return true;
}

}  // namespace kavelo
