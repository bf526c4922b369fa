// Kavelo's display designer in the browser (display.html). main() returns
// once the window is up; the page keeps the program alive until it is closed.
#include "display_program.h"
#include "window_system.h"

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, kavelo::display_program_start);
}
