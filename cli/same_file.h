// Whether two file names given on the command line end up as one file when
// written, so that --header and --output cannot be the same file.
#pragma once

#include <string>

namespace kavelo::cli {

// Whether `a` and `b` (UTF-8) name the file that writing either would make
// or replace: compared once symbolic links are followed the way the files
// are written (a dangling link names its target), the names made absolute
// and normal ("./x.h", "sub/../x.h"), and, for files that exist, by whether
// they are one file (a hard link too).
bool name_the_same_file(const std::string& a, const std::string& b);

}  // namespace kavelo::cli
