// The window as a back end builds it: the description resolved once, here,
// so that every back end creates the same controls in the same order from
// ready records, and only makes the native ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "accessible_names.h"
#include "description.h"
#include "segment_box.h"

namespace kavelo {

// The bytes of a complete BMP file.
using Picture = std::vector<std::uint8_t>;

// The frame that the window record's outer size assumes: a dialog frame of
// 3 pixels on each side and a caption bar of 26 pixels.
inline constexpr int frame_border = 3;
inline constexpr int caption_height = 26;

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The client area inside an outer size with that frame; never negative.
Size client_size(int outer_width, int outer_height);

// One control to create.
struct PlannedControl {
    std::size_t index = 0;   // its record: WindowPlan::records[index]
    std::size_t parent = 0;  // its parent's index: 0 the window, else a container
    Picture picture;         // picture buttons: the bytes of the named image
};

struct WindowPlan {
    std::vector<Record> records;  // description order, the window first
    // Creation order: every container before the controls it holds, and
    // otherwise description order.
    std::vector<PlannedControl> controls;
    Size client;                                // the window's client area
    std::vector<std::size_t> tab_order;         // see focus_order.h
    std::vector<std::size_t> reading_order;     // likewise
    std::vector<AccessibleControl> accessible;  // one per record
    std::optional<SegmentBox> segment_box;      // the drawn digit's keys
};

// The plan of a description, or nullopt and a message naming the record at
// fault: no window record, a second window, a parent that is no container
// of this window (or that can never be built), an unknown picture.
std::optional<WindowPlan> plan_window(const WindowDescription& description, std::string& error);

// What the core reports when the platform could not create control `index`
// of a plan (0: the window itself).
std::string creation_failure(const WindowPlan& plan, std::size_t index);

}  // namespace kavelo
