// Roles, names and states for screen readers through MSAA's dynamic
// annotation (IAccPropServices): the standard controls keep their own
// accessible objects, only the properties given here are replaced. ole32 is
// loaded at run time, so the program still imports system DLLs only; where
// COM or the service is missing, the window works without annotations.
#pragma once

#include <windows.h>

#include <string>

#include "accessible_names.h"

struct IAccPropServices;

namespace kavelo {

class AccessibleAnnotations {
  public:
    AccessibleAnnotations();
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations(AccessibleAnnotations&&) = delete;
    AccessibleAnnotations& operator=(AccessibleAnnotations&&) = delete;

    // Names a standard control; the segment buttons give their own object.
    void annotate(HWND control, const AccessibleControl& accessible);
    // A control readable while disabled (accessible_names.h): read-only for
    // assistive technology while disabled, its own state again once enabled.
    void set_enabled(HWND control, const AccessibleControl& accessible, bool enabled);

  private:
    HMODULE ole32_ = nullptr;
    bool com_initialised_ = false;
    IAccPropServices* services_ = nullptr;
};

}  // namespace kavelo
