// Kavelo's display designer. The command line is ignored: nothing of it is
// passed on.
#include <windows.h>

#include "display_program.h"
#include "window_system.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
    return kavelo::run_window_program(0, nullptr, kavelo::display_program_start);
}
