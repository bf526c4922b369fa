// The yardstick for Kavelo's start-up on Win32: the least a program does to
// show a window, one empty top-level window of the main window's size with
// its caption and system menu.
#include "win32_bench_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command_line*/, int show) {
    return kavelo::bench::show_and_run(kavelo::bench::make_bench_window(instance, L"MinimalWindow"),
                                       show);
}
