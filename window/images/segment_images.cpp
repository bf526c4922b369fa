#include "segment_images.h"

#include <algorithm>

#include "segment_image_files.h"

namespace kavelo {

std::span<const std::uint8_t> segment_image_named(std::string_view name) {
    for (const detail::EmbeddedFile& file : detail::segment_image_files) {
        if (file.name == name) return file.bytes;
    }
    return {};
}

std::span<const std::uint8_t> segment_image(SegmentShape shape, bool lit) {
    switch (shape) {
        case SegmentShape::dot:
            return segment_image_named(lit ? "dot_on" : "dot_off");
        case SegmentShape::hbar:
            return segment_image_named(lit ? "hbar_on" : "hbar_off");
        case SegmentShape::vbar:
            return segment_image_named(lit ? "vbar_on" : "vbar_off");
    }
    return {};  // a value outside the enumeration names no image
}

bool is_lit_image(std::span<const std::uint8_t> picture, SegmentShape shape) {
    const std::span<const std::uint8_t> lit = segment_image(shape, true);
    // Lengths first: a picture of another length is never compared byte by byte.
    if (lit.empty() || picture.size() != lit.size()) return false;
    return std::equal(picture.begin(), picture.end(), lit.begin());
}

}  // namespace kavelo
