// Kavelo's window program in the browser. main() returns once the window is
// up; the page keeps the program alive until the window is closed.
#include "program.h"
#include "window_system.h"

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, kavelo::program_start);
}
