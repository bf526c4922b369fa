#pragma once

namespace kavelo {

// Switches the XP look of the program's thread; each back end draws it with
// the colours of xp_scheme.h. It first removes any look an earlier call
// applied; 1 (blue), 2 (olive green) or 3 (silver) then applies that scheme to every widget,
// present and future (message boxes included), and returns true. Any other value leaves the
// application with the style it had before the look was first applied, and returns false.
// Returns false as well, changing nothing, before the window system is initialised.
bool set_xp_look(int scheme);

}  // namespace kavelo
