#include "command_line.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <climits>
#include <cstdio>

#include "windows_text.h"
#else
#include <cstdlib>
#endif

namespace kavelo::cli {

#ifdef _WIN32

// argv holds the arguments in the ANSI code page, which loses characters it
// cannot hold; the wide command line keeps them all.
std::vector<std::string> utf8_arguments(int /*argc*/, char** /*argv*/) {
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return args;
    for (int i = 1; i < count; ++i) args.push_back(to_utf8(wide[i]));
    LocalFree(wide);
    return args;
}

void use_binary_stdout() { _setmode(_fileno(stdout), _O_BINARY); }

Language user_language() { return language_of_langid(GetUserDefaultUILanguage()); }

std::string terminal_text(std::string_view utf8) {
    const std::wstring wide = to_wide(utf8);
    if (wide.empty() || wide.size() > INT_MAX) return std::string(utf8);
    // Without a console (output to a pipe from a GUI program) the ANSI code
    // page is what a reader of the bytes expects.
    UINT code_page = GetConsoleOutputCP();
    if (code_page == 0) code_page = GetACP();
    if (code_page == CP_UTF8) return std::string(utf8);
    const int size = static_cast<int>(wide.size());
    const int n =
        WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string(utf8);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(code_page, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

#else

// POSIX systems pass the bytes as typed; UTF-8 locales are assumed.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

void use_binary_stdout() {}

Language user_language() {
    return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

std::string terminal_text(std::string_view utf8) { return std::string(utf8); }

#endif

}  // namespace kavelo::cli
