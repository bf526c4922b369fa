// The real program, started as the lifecycle tests start it: program_start
// with an exit routine that reports what it found. It writes its report to
// the file KAVELO_PROBE_LOG names, one line at a time.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "program.h"
#include "window_system.h"

namespace {

void say(const char* line) {
    const char* path = std::getenv("KAVELO_PROBE_LOG");
    if (path == nullptr) return;
    if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s\n", line);
        std::fclose(log);
    }
}

// Runs once the message loop does.
void CALLBACK probe(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    KillTimer(nullptr, id);
    kavelo::register_exit_routine([] {
        say("exit routine");
        if (!kavelo::program_codes().cathode_bits.empty()) say("codes computed");
        kavelo::program_exit();
        if (kavelo::program_codes().cathode_bits.empty()) say("codes released");
    });
    say("running");
    const char* mode = std::getenv("KAVELO_PROBE");
    if (mode != nullptr && std::string_view(mode) == "fault") kavelo::fatal_fault(9);
}

}  // namespace

int main(int argc, char** argv) {
    SetTimer(nullptr, 0, 0, probe);
    return kavelo::run_window_program(argc, argv, kavelo::program_start);
}
