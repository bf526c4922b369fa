// Kavelo's window program. The command line is ignored: nothing of it is
// passed on.
#include <windows.h>

#include "program.h"
#include "window_system.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
    return kavelo::run_window_program(0, nullptr, kavelo::program_start);
}
