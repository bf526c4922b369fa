#include "display_program.h"

#include <optional>

#include "display_handlers.h"
#include "fault_report.h"
#include "window_system.h"

namespace kavelo {

int display_program_start() {
    initialise_window_system();
    const std::optional<WindowDescription> description = display_window_description();
    if (!description) fatal_fault(0);
    load_window(*description, display_handlers());
    run_message_loop();
    return 0;
}

}  // namespace kavelo
