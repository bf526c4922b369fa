// The XP look in the browser: the page's CSS holds each scheme's colours,
// written at build time from the look's data (window/xp_look/xp_look.json);
// switching the look names the scheme on the page.
#include "xp_look.h"
#include "dom.h"
#include "native_window.h"
#include "xp_scheme.h"

namespace kavelo {

bool set_xp_look(int scheme) {
    if (!platform::initialised()) return false;
    if (!xp_scheme_numbered(scheme)) {
        kv_set_look(0);
        return false;
    }
    kv_set_look(scheme);
    return true;
}

}  // namespace kavelo
