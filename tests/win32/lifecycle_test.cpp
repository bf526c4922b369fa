// The program's life as a process: exit codes and the exit routine. The
// program runs in a process of its own; this test is its user.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "input.h"
#include "message_box_answerer.h"
#include "message_params.h"

namespace kavelo::test {
namespace {

// The exit code starts at a number neither test expects, so a probe that did not start cannot pass
// for one that ended with 0.
struct ProbeRun {
    DWORD exit_code = 12345;
    std::string log;
};

struct MainWindowSearch {
    DWORD process;
    HWND found;
};

// Returning TRUE goes on to the next top-level window, FALSE stops at the first match. A window
// that is not visible yet is passed over, so a caller that polls gets it only once it is shown.
BOOL CALLBACK find_main_window(HWND hwnd, LPARAM lparam) {
    auto* search = from_param<MainWindowSearch*>(lparam);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    if (process != search->process || lstrcmpW(name, L"KaveloWindow") != 0 ||
        IsWindowVisible(hwnd) == FALSE)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND main_window_of(DWORD process) {
    MainWindowSearch search{process, nullptr};
    EnumWindows(find_main_window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Joined to the test executable's own directory, so the current directory of the test run does not
// matter.
std::filesystem::path probe_path() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).parent_path() / KAVELO_PROBE_PATH;
}

// Starts the probe, lets `act` be its user, and waits for its end.
ProbeRun run_probe(const char* mode, const std::function<void(DWORD process)>& act) {
    // The mode is part of the name, so the two tests keep separate logs: "close" gives
    // kavelo-probe-close.log.
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("kavelo-probe-" + std::string(mode) + ".log");
    // The probe appends to its log, so lines of an earlier run would stand before the new ones and
    // fail the comparison.
    std::filesystem::remove(log);
    // Set in this process before the start: CreateProcessW gets no environment block below, so the
    // probe inherits this one.
    SetEnvironmentVariableW(L"KAVELO_PROBE", std::filesystem::path(mode).wstring().c_str());
    SetEnvironmentVariableW(L"KAVELO_PROBE_LOG", log.wstring().c_str());
    // A non-const string, because CreateProcessW may write into its command line. The quotes keep
    // a path with spaces one argument.
    std::wstring command = L"\"" + probe_path().wstring() + L"\" -reverse file.txt";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ProbeRun run;
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == FALSE) {
        ADD_FAILURE() << "the probe did not start";
        return run;
    }
    // A failed ASSERT inside `act` leaves only the lambda. The wait below still follows, and a
    // probe left without its user is terminated after 30 seconds.
    act(process.dwProcessId);
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the probe did not end";
        TerminateProcess(process.hProcess, 99);
    }
    GetExitCodeProcess(process.hProcess, &run.exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

TEST(Lifecycle, ClosingTheWindowEndsWithZeroAfterTheExitRoutineRanOnce) {
    if (!have_display()) GTEST_SKIP() << "no display";
    const ProbeRun run = run_probe("close", [](DWORD process) {
        HWND main = nullptr;
        // The condition stores the handle as it tests it, so `main` is set once the wait succeeds.
        ASSERT_TRUE(pump_until([&] { return (main = main_window_of(process)) != nullptr; }, 20000));
        pump(300);
        // A click on segment a (shape box at 8, 8; the segment at 56, 40).
        click(on_screen(main, {8 + 56 + 35, 8 + 40 + 6}));
        pump(300);
        // SendInput's keys go to the foreground window, which must be the probe's and not one of
        // this process.
        SetForegroundWindow(main);
        pump(100);
        key(VK_ESCAPE);
    });
    EXPECT_EQ(run.exit_code, 0U);
    // The whole log is compared, so a second run of the exit routine would fail here as well as a
    // missing one.
    EXPECT_EQ(run.log, "running\nexit routine\ncodes computed\ncodes released\n");
}

TEST(Lifecycle, FatalFaultEndsWithMinusOneAfterTheReportWithoutExitRoutine) {
    if (!have_display()) GTEST_SKIP() << "no display";
    SeenBox seen;
    const ProbeRun run = run_probe("fault", [&seen](DWORD process) {
        HWND box = nullptr;
        ASSERT_TRUE(
            pump_until([&] { return (box = find_box_of_process(process)) != nullptr; }, 20000));
        pump(300);
        read_box(box, seen);
        click_ok(box);
    });
    EXPECT_EQ(run.exit_code, 0xFFFFFFFFU);  // -1
    // The fault comes after "running" is written; an "exit routine" line would mean that the
    // routine ran.
    EXPECT_EQ(run.log, "running\n");
    EXPECT_NE(seen.text.find(L'9'), std::wstring::npos);
    EXPECT_TRUE(seen.icon);
}

}  // namespace
}  // namespace kavelo::test
