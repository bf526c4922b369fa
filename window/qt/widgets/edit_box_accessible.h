// One-line edit boxes as assistive technology sees them where the core
// decides so (AccessibleControl::read_only_while_disabled): while disabled,
// read-only text with its value, not an unavailable control a screen reader
// skips. The box itself stays disabled: greyed, refusing input, out of the
// Tab order.
#pragma once

class QWidget;

namespace kavelo {

// Registers the accessible interface of such boxes with Qt; once is enough.
void install_edit_box_accessibility();

// Marks `box` (a QLineEdit) as read-only rather than disabled to assistive
// technology; before the window is shown.
void set_readable_while_disabled(QWidget* box);

// Tells assistive technology that a marked box turned read-only or editable:
// Qt announces only that its disabled state changed, which ours never does.
void announce_read_only_changed(QWidget* box);

}  // namespace kavelo
