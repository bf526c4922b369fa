// The window program. For now it shows the main window without handlers.
#include "window_system.h"

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, [] {
        kavelo::initialise_window_system();
        kavelo::load_main_window({});
        kavelo::run_message_loop();
        return 0;
    });
}
