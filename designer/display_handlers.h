// The handlers of the display designer's window (display_window.json), by
// the names its events bind: they read the controls into the options, run
// the model and write what it gives back into the window.
#pragma once

#include <optional>
#include <string>

#include "designer_options.h"
#include "designer_output.h"
#include "window.h"
#include "wiring_finder.h"

namespace kavelo {

// What the designer holds between events.
struct DisplayDesigner {
    designer::DesignerOptions options;
    // The run for the options (or for the wiring finder's self-test).
    designer::DesignerOutput output;
    // The segments drawn for an own glyph, a on bit 0 .. dp on bit 7.
    unsigned drawn = 0;
    // The slow scan: running, and the digit lit now.
    bool scanning = false;
    unsigned frame = 0;
    // The wiring finder while its flow runs.
    std::optional<designer::WiringFinder> finder;
    // The settings text last kept, so that an unchanged one is not kept again.
    std::string stored;
};

// The program name the settings are kept under.
inline constexpr const char* kDisplaySettingsName = "kavelo-display";

HandlerTable display_handlers(DisplayDesigner& designer);

// The status line that stands for the code box `code` (GBK) when it changes:
// "代码已更新，共 N 行", or that there is none.
Text code_status(const Text& code);

// The slow scan's interval for each item of the 速度 combo, in milliseconds.
int scan_interval(int speed_item);

}  // namespace kavelo
