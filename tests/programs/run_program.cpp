/*
 * Runs a program to its end and returns its exit status with what it wrote to standard output and
 * standard error. Both streams go to temporary files, read and deleted after the wait, so a child
 * that writes much cannot block on a full pipe. run_program hands on this process's environment;
 * run_program_in gives the child just the strings listed and an empty input.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace kavelo::test {
namespace {

std::string temp_path(const char* stem) {
    std::string path = std::string("/tmp/kavelo-test-") + stem + "-XXXXXX";
    // mkstemp writes the chosen name over the X's in place and creates the file; the child opens
    // it again by name.
    const int fd = mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    return path;
}

std::string slurp_and_remove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

// NULL-terminated pointers into `strings`.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    // These point into the strings' own buffers, so `strings` must outlive the result and stay
    // unchanged.
    std::vector<char*> p;
    p.reserve(strings.size() + 1);
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

ProgramResult run(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input_path, char** environment) {
    const std::string out_path = temp_path("out");
    const std::string err_path = temp_path("err");

    std::vector<std::string> argv_strings = {program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(argv_strings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
    // No O_CREAT, as temp_path has already made the file; the mode 0 is therefore unused.
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    // The path is used as given, without a search of PATH. Errors come back as the result, not in
    // errno.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
        // A signal may interrupt the wait while the child still runs, so EINTR waits again.
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    ProgramResult result;
    // A child ended by a signal has no exit code; -1 lies outside the 0 to 255 of a normal exit.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = slurp_and_remove(out_path);
    result.err = slurp_and_remove(err_path);
    return result;
}

}  // namespace

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input_path) {
    return run(program, args, input_path, environ);
}

ProgramResult run_program_in(const std::vector<std::string>& environment,
                             const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> strings = environment;
    std::vector<char*> env = pointers(strings);
    return run(program, args, "/dev/null", env.data());
}

}  // namespace kavelo::test
