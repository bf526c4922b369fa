// Kavelo's window program. The command line is ignored: the window system
// passes only the program's name on to Qt.
#include "program.h"
#include "window_system.h"

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, kavelo::program_start);
}
