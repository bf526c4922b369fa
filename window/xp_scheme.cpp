// The colours are data (xp_look/xp_look.json), made into xp_look_data.h at
// build time, as the page's style sheet is made from the same file.
#include "xp_scheme.h"

#include "xp_look_data.h"

namespace kavelo {

std::optional<XpScheme> xp_scheme_numbered(int number) noexcept {
    for (const XpScheme scheme : {XpScheme::Blue, XpScheme::Olive, XpScheme::Silver})
        if (static_cast<int>(scheme) == number) return scheme;
    return std::nullopt;
}

const XpColours& xp_colours(XpScheme scheme) noexcept {
    switch (scheme) {
        case XpScheme::Olive:
            return xp::data::kSchemes[1];
        case XpScheme::Silver:
            return xp::data::kSchemes[2];
        case XpScheme::Blue:
            break;
    }
    return xp::data::kSchemes[0];
}

const XpSystemColours& xp_system_colours() noexcept { return xp::data::kSystem; }

}  // namespace kavelo
