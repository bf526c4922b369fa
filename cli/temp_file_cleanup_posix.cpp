#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// Read by the handler, so kept in static storage: no allocation, no locks.
std::array<char, 4096> temp_path{};
volatile sig_atomic_t temp_live = 0;

extern "C" void remove_temp_and_die(int signal_number) {
    // unlink and raise are async-signal-safe. SA_RESETHAND has restored the
    // default action, which the raised signal meets once this returns.
    if (temp_live != 0) unlink(temp_path.data());
    raise(signal_number);
}

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kSignals) sigaddset(&set, s);
    return set;
}

}  // namespace

void install_temp_file_cleanup() {
    struct sigaction action {};
    action.sa_handler = remove_temp_and_die;
    action.sa_mask = handled_signals();
    action.sa_flags = SA_RESETHAND;
    for (const int s : kSignals) {
        struct sigaction old {};
        // A signal the caller ignores (nohup, a shell's background job) stays ignored.
        if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
    }
}

int make_temp_file(const std::string& name_template, std::string& path) {
    if (name_template.size() >= temp_path.size()) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const sigset_t held = handled_signals();
    sigset_t saved;
    sigprocmask(SIG_BLOCK, &held, &saved);
    temp_live = 0;
    std::memcpy(temp_path.data(), name_template.c_str(), name_template.size() + 1);
    const int fd = mkstemp(temp_path.data());
    const int error = errno;
    if (fd >= 0) {
        temp_live = 1;
        path = temp_path.data();
    }
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    errno = error;
    return fd;
}

void forget_temp_file() { temp_live = 0; }

}  // namespace kavelo::cli
