// replace_file when writing fails half-way, as on a full disk: a file size
// limit makes the write fail after the new file was made.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "replace_file.h"
#include "scratch_dir.h"
#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

std::optional<std::string> replace_file_limited_to(rlim_t limit, const std::string& path,
                                                   const std::string& bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = limit;
    // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    auto reason = replace_file(path, bytes);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    return reason;
}

TEST(ReplaceFile, FailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    test::ScratchDir dir;
    test::write_file(dir / "table.h", "old");
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
        const auto reason = replace_file_limited_to(limit, dir / "table.h", std::string(1000, 'x'));
        EXPECT_EQ(reason, "File too large") << limit;
        EXPECT_EQ(test::read_file(dir / "table.h"), "old");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"table.h"});
    }
}

// Each signal that ends a run removes the temporary file it finds and still
// ends the process by that signal. Tried in a child, which the signal ends.
TEST(TempFileCleanup, SignalsRemoveTheTemporaryFile) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
        test::ScratchDir dir;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_temp_file_cleanup();
            std::string path;
            if (make_temp_file(dir / ".kavelo-gen-XXXXXX", path) < 0) _exit(10);
            if (access(path.c_str(), F_OK) != 0) _exit(11);
            raise(signal_number);
            _exit(12);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << signal_number << " exit " << WEXITSTATUS(status);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal_number);
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{}) << signal_number;
    }
}

}  // namespace
}  // namespace kavelo::cli
