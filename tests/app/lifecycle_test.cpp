// The Qt program's life as a process: a fatal fault's report closed by the
// user, and a command line that reaches Qt not at all. The core's part of
// the life (start, loop, exit routine, exit codes) is tested on the memory
// back end (tests/core/program_life_test.cpp).
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

struct ProbeRun {
    int exit_code = -2;
    QString out;
};

ProbeRun run_probe(const QString& mode, const QStringList& arguments = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child process run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KAVELO_PROBE", mode);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KAVELO_PROBE_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << mode.toStdString();
    // A crashed process has no exit code of its own, so it is reported as -3.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3,
            QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(Lifecycle, FatalFaultEndsWithMinusOneWithoutTheExitRoutine) {
    const ProbeRun run = run_probe("fault");
    EXPECT_EQ(run.exit_code, 255);  // -1 as the process's exit status
    // The probe registers its exit routine before raising the fault, so the missing "exit routine"
    // line shows that it was skipped.
    EXPECT_EQ(run.out, "report shown\n");
}

// The probe prints an extra line if Qt sees any argument or the layout turns right to left.
// Identical output therefore shows that -reverse and the others had no effect; "-platform xcb"
// would otherwise override the offscreen setting.
TEST(Lifecycle, CommandLineArgumentsChangeNothing) {
    const ProbeRun run = run_probe(
        "close", {"-reverse", "-style", "windows", "-platform", "xcb", "--unknown", "file.txt"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "codes computed\nexit routine\ncodes released\n");
}

}  // namespace
