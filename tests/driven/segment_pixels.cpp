/*
 * Works out which segment a point in the window hits. Each BMP image is decoded once into a mask
 * and two point lists, kept by shape and lit state. A pin selects its shape, the lit flags select
 * the image, and segment_at tests a client point against the eight masks after shifting it into
 * each button's rectangle. Callers pick points to click from the same lists, so aiming and hit
 * testing agree.
 */
#include "segment_pixels.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace kavelo::storm {
namespace {

// Segment buttons of a .. dp, and the shape each shows.
constexpr std::array<SegmentShape, 8> kShapes = {
    SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
    SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot,
};

std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    // Checked before reading, so a header field that runs past the end throws instead of reading
    // beyond the span.
    if (at + static_cast<std::size_t>(size) > bytes.size())
        throw std::runtime_error("segment image: the file is cut short");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

}  // namespace

// Pins count from 0 but control names from 1: pin 0 is 图形按钮1.
std::string segment_name(std::size_t pin) { return "图形按钮" + std::to_string(pin + 1); }
std::string pin_box_name(std::size_t pin) { return "编辑框" + std::to_string(pin + 1); }

SegmentShape shape_of(std::size_t pin) { return kShapes.at(pin); }

SegmentPixels decode_segment_bmp(std::span<const std::uint8_t> bmp) {
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M')
        throw std::runtime_error("segment image: not a BMP file");
    const std::uint32_t offset = little_endian(bmp, 10, 4);
    const auto width = static_cast<std::int32_t>(little_endian(bmp, 18, 4));
    const auto height = static_cast<std::int32_t>(little_endian(bmp, 22, 4));
    // A negative height marks a top-down BMP, which the row flip below would turn upside down, so
    // it is refused. The upper limits keep the size arithmetic small.
    if (little_endian(bmp, 28, 2) != 24 || little_endian(bmp, 30, 4) != 0 || width <= 0 ||
        height <= 0 || width > 4096 || height > 4096)
        throw std::runtime_error("segment image: not an uncompressed bottom-up 24-bit BMP");
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15 + 3)
    // / 4 * 4 = 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    if (offset + stride * static_cast<std::size_t>(height) > bmp.size())
        throw std::runtime_error("segment image: the pixels are cut short");
    SegmentPixels pixels{width, height, {}, {}, {}};
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so y = 0 reads the last stored row and the results
        // run from the top.
        const std::size_t row = offset + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            const bool white = bmp[at] == 0xFF && bmp[at + 1] == 0xFF && bmp[at + 2] == 0xFF;
            pixels.coloured.push_back(!white);
            (white ? pixels.white_points : pixels.coloured_points).push_back({x, y});
        }
    }
    return pixels;
}

const SegmentPixels& segment_pixels(SegmentShape shape, bool lit) {
    // Filled on the first call and never changed afterwards, so the references handed out stay
    // valid until the program exits.
    static const std::map<std::pair<SegmentShape, bool>, SegmentPixels> all = [] {
        std::map<std::pair<SegmentShape, bool>, SegmentPixels> result;
        for (const bool on : {false, true})
            for (const SegmentShape s : {SegmentShape::dot, SegmentShape::hbar, SegmentShape::vbar})
                result[{s, on}] = decode_segment_bmp(segment_image(s, on));
        return result;
    }();
    return all.at({shape, lit});
}

const SegmentPixels& pixels_of(std::size_t pin, const LitSegments& lit) {
    return segment_pixels(shape_of(pin), lit.at(pin));
}

// The lowest pin wins if two shapes share a point. White pixels do not count, so the search goes
// on to a neighbour whose rectangle overlaps there.
int segment_at(Point at, const LitSegments& lit) {
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const Rect& rect = control(segment_name(pin)).rect;
        if (pixels_of(pin, lit).is_coloured({at.x - rect.left, at.y - rect.top}))
            return static_cast<int>(pin);
    }
    return -1;
}

}  // namespace kavelo::storm
