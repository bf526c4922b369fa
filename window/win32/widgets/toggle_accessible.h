// The accessible object a segment button gives a screen reader through MSAA:
// a check button named for its segment, checked while lit, whose default
// action toggles it as a click does. The system's own object for the window
// answers everything else (place, parent, navigation). oleacc and oleaut32
// are loaded at run time, so the program still imports its few system DLLs
// only; without them the button answers as any window.
#pragma once

#include <windows.h>

namespace kavelo {

class PictureButton;

// The answer to WM_GETOBJECT for `button`'s client object; 0 (let the
// system answer) for other objects or when oleacc is missing.
LRESULT answer_accessible_object(PictureButton& button, WPARAM wparam, LPARAM lparam);

}  // namespace kavelo
