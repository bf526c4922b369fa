// The settings on Windows: %APPDATA%\Kavelo\<program>.ini, or the INI file
// beside the exe once the user has put one there; written whole through a
// temporary file, read back byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "native_window.h"

namespace kavelo::test {
namespace {

// A name of its own, so that no real program's settings are touched.
constexpr const char* kProgram = "kavelo-settings-test";

std::wstring environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

std::wstring exe_folder() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path = exe;
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::optional<std::string> contents(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const std::wstring& path, const std::string& text) {
    std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
}

// The files in a folder whose names start with `prefix`.
int files_starting(const std::wstring& folder, const std::wstring& prefix) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        ++count;
    } while (FindNextFileW(search, &found) != FALSE);
    FindClose(search);
    return count;
}

class SettingsStore : public ::testing::Test {
  protected:
    void SetUp() override {
        roaming_folder = environment(L"APPDATA") + L"\\Kavelo";
        ASSERT_NE(roaming_folder, L"\\Kavelo") << "no APPDATA";
        roaming = roaming_folder + L"\\kavelo-settings-test.ini";
        portable = exe_folder() + L"kavelo-settings-test.ini";
        TearDown();
    }
    void TearDown() override {
        DeleteFileW(roaming.c_str());
        DeleteFileW(portable.c_str());
    }

    std::wstring roaming_folder;
    std::wstring roaming;
    std::wstring portable;
};

TEST_F(SettingsStore, RoundTripInTheRoamingFolder) {
    EXPECT_EQ(platform::load_settings(kProgram), std::nullopt);
    // UTF-8 with CR LF and LF line ends, kept byte for byte.
    const std::string first = "board=decoder\r\ntext=12.34\n\xe5\x85\xb1\xe9\x98\xb3=1\n";
    ASSERT_TRUE(platform::store_settings(kProgram, first));
    EXPECT_EQ(contents(roaming), first);
    EXPECT_EQ(platform::load_settings(kProgram), first);
    // Replaced whole, nothing left beside it.
    ASSERT_TRUE(platform::store_settings(kProgram, "digits=4\n"));
    EXPECT_EQ(platform::load_settings(kProgram), "digits=4\n");
    EXPECT_EQ(files_starting(roaming_folder, L"kavelo-settings-test"), 1);
    ASSERT_TRUE(platform::store_settings(kProgram, ""));
    EXPECT_EQ(platform::load_settings(kProgram), "");
}

TEST_F(SettingsStore, AnIniFileBesideTheExeIsPreferred) {
    ASSERT_TRUE(platform::store_settings(kProgram, "kept=roaming\n"));
    write(portable, "kept=portable\n");
    EXPECT_EQ(platform::load_settings(kProgram), "kept=portable\n");
    ASSERT_TRUE(platform::store_settings(kProgram, "digits=8\n"));
    EXPECT_EQ(contents(portable), "digits=8\n");
    EXPECT_EQ(contents(roaming), "kept=roaming\n");
    EXPECT_EQ(files_starting(exe_folder(), L"kavelo-settings-test"), 1);
    // Once the user takes it away, the roaming file is read again.
    DeleteFileW(portable.c_str());
    EXPECT_EQ(platform::load_settings(kProgram), "kept=roaming\n");
}

TEST_F(SettingsStore, NamesThatAreNoPlainFileNameAreRefused) {
    for (const char* name : {"", "../kavelo", "a\\b", "c:x", "kavelo display"}) {
        EXPECT_FALSE(platform::store_settings(name, "x=1\n")) << name;
        EXPECT_EQ(platform::load_settings(name), std::nullopt) << name;
    }
}

TEST_F(SettingsStore, AFolderInTheWayIsAFailureNotACrash) {
    ASSERT_NE(CreateDirectoryW(roaming.c_str(), nullptr), FALSE);
    EXPECT_FALSE(platform::store_settings(kProgram, "x=1\n"));
    EXPECT_EQ(platform::load_settings(kProgram), std::nullopt);
    RemoveDirectoryW(roaming.c_str());
    EXPECT_EQ(files_starting(roaming_folder, L"kavelo-settings-test"), 0);
}

}  // namespace
}  // namespace kavelo::test
