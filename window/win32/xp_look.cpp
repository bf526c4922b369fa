// The XP look on Win32. For now the switch records the scheme; the drawing
// of the standard controls in it is yet to come.
#include "xp_look.h"

#include "native_window.h"
#include "xp_scheme.h"

namespace kavelo {
namespace {

int current_scheme = 0;  // 0: no look

}  // namespace

bool set_xp_look(int scheme) {
    if (!platform::initialised()) return false;
    if (scheme < static_cast<int>(XpScheme::Blue) || scheme > static_cast<int>(XpScheme::Silver)) {
        current_scheme = 0;
        return false;
    }
    current_scheme = scheme;
    return true;
}

}  // namespace kavelo
