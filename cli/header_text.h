// The header of --header: the declarations of what --output defines, so that
// several C files can include it while one defines the arrays.
#pragma once

#include <optional>
#include <string>

#include "args.h"

namespace kavelo::cli {

// The name the definitions include the header by: its file name, found
// beside them or on the compiler's include path.
std::string header_include_name(const std::string& header_path);

// The header's text, CR LF line ends, UTF-8.
std::string header_text(const Options& options);

// Why the names the output and the header define (arrays, the header's guard
// and lengths, the scan module's names) would clash: the name that would
// name two things, or nullopt.
std::optional<std::string> header_name_clash(const Options& options);

}  // namespace kavelo::cli
