// The arrays one run of kavelo-gen defines, in the order it writes them: the
// tables, the header, the checks of names and the module all take them from
// here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "args.h"

namespace kavelo::cli {

enum class ArrayKind { kCathode, kAnode, kDigitSelect };

struct RunArray {
    ArrayKind kind = ArrayKind::kCathode;
    std::string name;
    std::size_t length = 0;
};

// Cathode, anode, digit select, each when asked for: the scan module drives
// one kind of display, the board's; a table takes --only.
std::vector<RunArray> run_arrays(const Options& options, const DisplayOptions& display);

inline std::vector<RunArray> run_arrays(const Options& options) {
    return run_arrays(options, options.display);
}

}  // namespace kavelo::cli
