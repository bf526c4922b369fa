// Times the start-up of window programs side by side: each is started again
// and again (the programs taking turns), and each run is measured from just
// before the process is spawned to the first paint its probe reports, with
// the peak resident memory the kernel accounts to it. Prints the medians and
// the ratios of every program to the first.
//
//   kavelo-startup-driver [--runs N] [--wine WINE] reference-program program...
//
// With --wine the programs are Windows programs, each started as WINE
// PROGRAM (under the wineserver that the caller keeps running). Their probe
// prints "first-paint" without a time: a Windows program cannot read the
// host's clock, so the time is taken when its line arrives.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double startup_ms = 0;
    double peak_rss_mb = 0;
};

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, reads what it prints until it ends, and returns the run,
// or nothing (with a message) when it did not report a first paint and end
// with exit code 0.
std::optional<Run> run_once(const std::string& program, const std::string& wine) {
    std::array<int, 2> pipe_ends{};
    if (pipe(pipe_ends.data()) != 0) {
        std::perror("pipe");
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    // Qt's notes on standard error (no runtime directory and the like) would
    // drown the table; run a program by hand to see them.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    std::vector<char> path(program.begin(), program.end());
    path.push_back('\0');
    std::vector<char> loader(wine.begin(), wine.end());
    loader.push_back('\0');
    std::array<char*, 3> argv{path.data(), nullptr, nullptr};
    if (!wine.empty()) argv = {loader.data(), path.data(), nullptr};

    const long long start = monotonic_ns();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(spawned));
        close(pipe_ends[0]);
        return std::nullopt;
    }

    std::string output;
    std::array<char, 512> buffer{};
    long long arrived = 0;  // when "first-paint" was read
    for (;;) {
        const ssize_t n = read(pipe_ends[0], buffer.data(), buffer.size());
        if (n > 0) {
            output.append(buffer.data(), static_cast<std::size_t>(n));
            // Read no further: a helper process that the program started (Wine's
            // desktop) may hold the pipe open after the program has ended.
            if (output.find("first-paint") != std::string::npos && output.back() == '\n') {
                arrived = monotonic_ns();
                break;
            }
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipe_ends[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end normally (status %d)\n", program.c_str(), status);
        return std::nullopt;
    }
    const std::size_t at = output.find("first-paint");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s reported no first paint\n", program.c_str());
        return std::nullopt;
    }
    // The probe's own time where it gives one, else the line's arrival.
    long long painted = std::strtoll(output.c_str() + at + 11, nullptr, 10);
    if (painted <= 0) painted = arrived;
    return Run{static_cast<double>(painted - start) / 1e6,
               static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    std::string wine;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--wine" && i + 1 < argc) {
            wine = argv[++i];
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--wine WINE] reference-program program...\n",
                     argv[0]);
        return 2;
    }
    if (getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One run of each first, unmeasured, so that every measured run finds
    // the libraries and font caches in memory.
    for (const std::string& program : programs)
        if (!run_once(program, wine)) return 1;

    std::vector<std::vector<Run>> results(programs.size());
    for (int round = 0; round < runs; ++round) {
        // Taking turns, and in the other order every second round, so that
        // neither gets the better moments of a busy machine.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = round % 2 == 0 ? k : programs.size() - 1 - k;
            const std::optional<Run> run = run_once(programs[p], wine);
            if (!run) return 1;
            results[p].push_back(*run);
        }
    }

    std::vector<double> time_medians;
    std::vector<double> memory_medians;
    std::printf("%-28s %28s %24s\n", "program", "start to first paint (ms)", "peak resident (MiB)");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times;
        std::vector<double> memory;
        for (const Run& run : results[p]) {
            times.push_back(run.startup_ms);
            memory.push_back(run.peak_rss_mb);
        }
        time_medians.push_back(median(times));
        memory_medians.push_back(median(memory));
        std::printf("%-28s %12.1f (%.1f .. %.1f) %12.1f (%.1f .. %.1f)\n", base_name(programs[p]),
                    time_medians.back(), *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()), memory_medians.back(),
                    *std::min_element(memory.begin(), memory.end()),
                    *std::max_element(memory.begin(), memory.end()));
    }
    std::printf("medians of %d runs each, programs taking turns\n", runs);
    for (std::size_t p = 1; p < programs.size(); ++p)
        std::printf("%s / %s: time %.2fx, memory %.2fx\n", base_name(programs[p]),
                    base_name(programs[0]), time_medians[p] / time_medians[0],
                    memory_medians[p] / memory_medians[0]);
    return 0;
}
