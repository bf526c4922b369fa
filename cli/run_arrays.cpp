/*
 * Picks the arrays for a run: the two segment arrays share the length of the entry list, while the
 * digit-select array brings its own count, and zero leaves it out.
 */
#include "run_arrays.h"

namespace kavelo::cli {

std::vector<RunArray> run_arrays(const Options& options, const DisplayOptions& display) {
    std::vector<RunArray> arrays;
    const std::size_t entries = options.entries.size();
    if (writes_cathode(display))
        arrays.push_back({ArrayKind::kCathode, options.cathode_name, entries});
    if (writes_anode(display)) arrays.push_back({ArrayKind::kAnode, options.anode_name, entries});
    if (display.digits.count != 0) {
        arrays.push_back({ArrayKind::kDigitSelect, display.digits.name, display.digits.count});
    }
    return arrays;
}

}  // namespace kavelo::cli
