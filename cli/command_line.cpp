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

#include <cstdio>

#include "windows_text.h"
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

#else

// POSIX systems pass the bytes as typed; UTF-8 locales are assumed.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

void use_binary_stdout() {}

#endif

}  // namespace kavelo::cli
