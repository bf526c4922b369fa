// Kavelo's display designer on Qt. The command line is ignored, as for kavelo.
#include "display_program.h"
#include "window_system.h"

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, kavelo::display_program_start);
}
