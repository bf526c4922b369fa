#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

// SIGPIPE too: standard output closed under a run that has staged its files.
constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ};

// Read by the handler, so kept in static storage: no allocation, no locks.
constexpr std::size_t kPathCapacity = 4096;
struct TempFile {
    std::array<char, kPathCapacity> path{};
    volatile sig_atomic_t live = 0;
};
std::array<TempFile, kMaxTempFiles> temp_files{};

extern "C" void remove_temps_and_die(int signal_number) {
    // unlink and raise are async-signal-safe. SA_RESETHAND has restored the
    // default action, which the raised signal meets once this returns.
    for (const TempFile& file : temp_files) {
        if (file.live != 0) unlink(file.path.data());
    }
    raise(signal_number);
}

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kSignals) sigaddset(&set, s);
    return set;
}

// The mask SignalsHeld put back, and how deep they nest.
sigset_t mask_before_held;
int held_depth = 0;

}  // namespace

void install_temp_file_cleanup() {
    struct sigaction action {};
    action.sa_handler = remove_temps_and_die;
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
    if (name_template.size() >= kPathCapacity) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const sigset_t held = handled_signals();
    sigset_t saved;
    sigprocmask(SIG_BLOCK, &held, &saved);
    int fd = -1;
    int error = EMFILE;
    for (TempFile& file : temp_files) {
        if (file.live != 0) continue;
        std::memcpy(file.path.data(), name_template.c_str(), name_template.size() + 1);
        fd = mkstemp(file.path.data());
        error = errno;
        if (fd >= 0) {
            file.live = 1;
            path = file.path.data();
        }
        break;
    }
    sigprocmask(SIG_SETMASK, &saved, nullptr);
    errno = error;
    return fd;
}

void forget_temp_file(const std::string& path) {
    for (TempFile& file : temp_files) {
        if (file.live != 0 && path == file.path.data()) file.live = 0;
    }
}

SignalsHeld::SignalsHeld() {
    const sigset_t held = handled_signals();
    sigset_t saved;
    sigprocmask(SIG_BLOCK, &held, &saved);
    if (held_depth++ == 0) mask_before_held = saved;
}

SignalsHeld::~SignalsHeld() {
    // A signal that came meanwhile is delivered here, once the files are in place.
    if (--held_depth == 0) sigprocmask(SIG_SETMASK, &mask_before_held, nullptr);
}

}  // namespace kavelo::cli
