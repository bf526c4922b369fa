// Picture buttons as assistive technology sees them: a button, and for the
// segment buttons a toggle whose checked state is whether it is lit.
#pragma once

namespace kavelo {

// Registers the accessible interface of PictureButton with Qt; once is enough.
void install_picture_button_accessibility();

}  // namespace kavelo
