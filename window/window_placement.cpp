#include "window_placement.h"

#include <algorithm>
#include <cstdint>

namespace kavelo {

int centred_start(int start, int span, int length) {
    // In 64 bits: no sum or difference of two ints can overflow there.
    const std::int64_t room = static_cast<std::int64_t>(span) - length;
    if (room <= 0) return start;
    return static_cast<int>(std::min<std::int64_t>(start + room / 2, INT32_MAX));
}

FramePosition centred_frame(const WorkArea& area, int width, int height) {
    return {centred_start(area.left, area.width, width),
            centred_start(area.top, area.height, height)};
}

}  // namespace kavelo
