// Why a file could not be written, in terms kavelo-gen has its own words for
// (messages.cpp): the system's error texts are English whatever the user's
// language, and Windows' differ from the POSIX ones.
#pragma once

namespace kavelo::cli {

struct FileError {
    // An errno value (ENOENT, EACCES, ...); Windows' codes are mapped onto them.
    int number = 0;
    // A Windows code no errno value fits, with `number` 0.
    unsigned long windows_code = 0;
};

}  // namespace kavelo::cli
