// The temporary files of a run, removed when the process is ended while they
// exist: by SIGINT, SIGTERM, SIGHUP, SIGPIPE or SIGXFSZ on POSIX systems, by
// Ctrl+C, Ctrl+Break or closing the console on Windows. replace_file
// registers each file; main installs the handlers once.
#pragma once

#include <string>

namespace kavelo::cli {

void install_temp_file_cleanup();

// How many temporary files can be registered at a time: a run stages at most
// two, the header and the definitions, and writes a third to put an old text back.
inline constexpr int kMaxTempFiles = 4;

#ifdef _WIN32
// Registers the temporary file (which must be open with FILE_SHARE_DELETE);
// forget_temp_file() when it has been renamed or removed.
void remember_temp_file(const std::wstring& path);
void forget_temp_file(const std::wstring& path);
#else
// mkstemp on `name_template` with the handled signals held back, so that no
// signal finds a file that is not yet registered. Returns the descriptor, or
// -1 with errno set; `path` gets the file's name.
int make_temp_file(const std::string& name_template, std::string& path);
void forget_temp_file(const std::string& path);
#endif

// While one lives, the signals (and console events) that end a run wait
// until it goes: the renames that put several new files in place are done
// all or none. May nest.
class SignalsHeld {
  public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
};

}  // namespace kavelo::cli
