// Message boxes as assistive technology sees them: an alert named by its
// caption and described by its text.
#pragma once

namespace kavelo {

// Registers the accessible interface of QMessageBox with Qt; once is enough.
void install_message_box_accessibility();

}  // namespace kavelo
