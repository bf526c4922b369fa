// --output's temporary file, removed when the process is ended while it
// exists: by SIGINT, SIGTERM, SIGHUP or SIGXFSZ on POSIX systems, by Ctrl+C or
// Ctrl+Break on Windows. replace_file registers the file; main installs the
// handlers once.
#pragma once

#include <string>

namespace kavelo::cli {

void install_temp_file_cleanup();

#ifdef _WIN32
// Registers the temporary file (which must be open with FILE_SHARE_DELETE);
// forget_temp_file() when it has been renamed or removed.
void remember_temp_file(const std::wstring& path);
#else
// mkstemp on `name_template` with the handled signals held back, so that no
// signal finds a file that is not yet registered. Returns the descriptor, or
// -1 with errno set; `path` gets the file's name.
int make_temp_file(const std::string& name_template, std::string& path);
#endif
void forget_temp_file();

}  // namespace kavelo::cli
