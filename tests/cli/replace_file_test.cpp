// Replacing files when writing fails half-way (a file size limit makes the
// write fail after the new file was made, as a full disk would), when a
// rename fails after another succeeded, and when a signal ends the run.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replace_files.h"
#include "scratch_dir.h"
#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

std::optional<FileFailure> replace_limited_to(rlim_t limit, const std::string& path,
                                              const std::string& bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = limit;
    // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    FileReplacement files;
    auto failure = files.stage({path, bytes});
    if (!failure) failure = files.commit();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    return failure;
}

TEST(ReplaceFile, FailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    test::ScratchDir dir;
    test::write_file(dir / "table.h", "old");
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
        const auto failure = replace_limited_to(limit, dir / "table.h", std::string(1000, 'x'));
        ASSERT_TRUE(failure) << limit;
        EXPECT_EQ(failure->path, dir / "table.h");
        EXPECT_EQ(failure->error.number, EFBIG) << limit;
        EXPECT_EQ(test::read_file(dir / "table.h"), "old");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"table.h"});
    }
}

// The second rename fails once the first is done (its file became a folder
// after it was staged): the first file gets its old text back, or goes if it
// was new.
TEST(ReplaceFiles, AFailedRenamePutsTheOthersBack) {
    for (const bool header_existed : {true, false}) {
        SCOPED_TRACE(header_existed);
        test::ScratchDir dir;
        if (header_existed) test::write_file(dir / "seg.h", "old header");
        test::write_file(dir / "seg.c", "old definitions");
        FileReplacement files;
        ASSERT_FALSE(files.stage({dir / "seg.h", "new header"}));
        ASSERT_FALSE(files.stage({dir / "seg.c", "new definitions"}));
        std::filesystem::remove(dir / "seg.c");
        std::filesystem::create_directory(dir / "seg.c");
        const auto failure = files.commit();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, dir / "seg.c");
        if (header_existed) {
            EXPECT_EQ(test::read_file(dir / "seg.h"), "old header");
            EXPECT_EQ(dir.entries(), (std::vector<std::string>{"seg.c", "seg.h"}));
        } else {
            EXPECT_EQ(dir.entries(), std::vector<std::string>{"seg.c"});
        }
    }
}

// Each signal that ends a run removes every temporary file it finds and
// still ends the process by that signal; the files staged keep their old
// texts. Tried in a child, which the signal ends.
TEST(TempFileCleanup, SignalsRemoveTheStagedFiles) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) {
        test::ScratchDir dir;
        test::write_file(dir / "seg.h", "old");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_temp_file_cleanup();
            FileReplacement files;
            if (files.stage({dir / "seg.h", "new header"})) _exit(10);
            if (files.stage({dir / "seg.c", "new definitions"})) _exit(11);
            if (dir.entries().size() != 3) _exit(12);
            raise(signal_number);
            _exit(13);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << signal_number << " exit " << WEXITSTATUS(status);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal_number);
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"seg.h"}) << signal_number;
        EXPECT_EQ(test::read_file(dir / "seg.h"), "old");
    }
}

// A signal that comes while the files are being put in place waits until
// they all are.
TEST(TempFileCleanup, SignalsWaitWhileTheFilesArePutInPlace) {
    test::ScratchDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        install_temp_file_cleanup();
        {
            const SignalsHeld held;
            raise(SIGTERM);
            test::write_file(dir / "after", "");
        }
        _exit(10);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace kavelo::cli
