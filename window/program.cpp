/*
 * Hands one function-local SegmentCodes, built on first use, to the handlers at start-up and
 * releases that same object on exit.
 */
#include "program.h"

#include "handlers.h"
#include "window_system.h"

namespace kavelo {

SegmentCodes& program_codes() {
    static SegmentCodes codes;
    return codes;
}

int program_start() {
    initialise_window_system();
    register_exit_routine(program_exit);
    load_main_window(main_window_handlers(program_codes()));
    run_message_loop();
    return 0;
}

void program_exit() { program_codes().release(); }

}  // namespace kavelo
