#include "display_program.h"

#include <optional>

#include "fault_report.h"
#include "window_system.h"

namespace kavelo {

DisplayDesigner& display_designer() {
    static DisplayDesigner designer;
    return designer;
}

int display_program_start() {
    initialise_window_system();
    const std::optional<WindowDescription> description = display_window_description();
    if (!description) fatal_fault(0);
    // The settings are kept at every change; nothing is left to do at the end.
    load_window(*description, display_handlers(display_designer()));
    run_message_loop();
    return 0;
}

}  // namespace kavelo
