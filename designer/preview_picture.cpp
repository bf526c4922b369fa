/*
 * Draws the board's digits as a bitmap and tells which segment lies at a point. The options are
 * first parsed into a board and a buffer of port bytes; each byte becomes a code of the segments
 * seen lit, each code a set of colours, and the canvas is filled from these. preview_picture shows
 * all digits at once, scan_frame one digit of the running scan. Segments move by their bits when
 * the board is turned or mirrored, while the point moves by its position.
 */
#include "preview_picture.h"

#include <algorithm>
#include <variant>

#include "bmp_file.h"
#include "parsed_module.h"
#include "scan_text.h"
#include "shown_buffer.h"

namespace kavelo::designer::preview {
namespace {

constexpr unsigned kSegments = 7;  // a .. g; the point is bit 7
constexpr unsigned kPointBit = 7;
constexpr unsigned kAllBits = 0xFF;

// x1 and y1 lie one past the last pixel, as inside tests them.
struct Box {
    int x0, y0, x1, y1;
};

// a b c d e f g as bars of an upright digit.
Box segment_box(unsigned segment) {
    constexpr int h = kThickness / 2;
    const Box across[] = {{kLeft + kGap, kTop - h, kRight - kGap + 1, kTop + h},
                          {kLeft + kGap, kBottom - h, kRight - kGap + 1, kBottom + h},
                          {kLeft + kGap, kMiddle - h, kRight - kGap + 1, kMiddle + h}};
    const auto upright = [&](int x, int y0, int y1) {
        return Box{x - h, y0 + kGap, x + h, y1 - kGap + 1};
    };
    switch (segment) {
        case 0:
            return across[0];
        case 1:
            return upright(kRight, kTop, kMiddle);
        case 2:
            return upright(kRight, kMiddle, kBottom);
        case 3:
            return across[1];
        case 4:
            return upright(kLeft, kMiddle, kBottom);
        case 5:
            return upright(kLeft, kTop, kMiddle);
        default:
            return across[2];
    }
}

Box point_box(PixelPoint centre) {
    constexpr int h = kPointSide / 2;
    // The far edge is the near edge plus the full side, so that an odd side loses no pixel: a side
    // of 5 at centre 10 covers 8 to 12, where centre + h would stop at 11.
    return {centre.x - h, centre.y - h, centre.x - h + kPointSide, centre.y - h + kPointSide};
}

bool inside(const Box& box, int x, int y) {
    return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
}

// The board kavelo-gen reads from the options, or, when it refuses them, one
// of their digits that shows nothing, so that a bad value never empties the
// preview.
struct Shown {
    board::Board board;
    std::vector<unsigned> buffer;
};

Shown shown_of(const DesignerOptions& options) {
    const cli::ParseResult parsed = parsed_module(options);
    if (const auto* ok = std::get_if<cli::Options>(&parsed)) {
        return {cli::module_board(*ok), shown_buffer(*ok, options.shown)};
    }
    Shown shown;
    // Refused options may hold a digit count out of range, so it is brought to at least one cell
    // and at most the board's limit.
    shown.board.digits = std::clamp(options.digits, 1U, board::kMostDigits);
    shown.board.common = options.common;
    shown.board.flip = options.flip;
    shown.board.mirror = options.mirror;
    shown.buffer.assign(shown.board.digits, board::blank_byte(shown.board));
    return shown;
}

// A segment byte of the port as the segments it lights where they are seen.
unsigned seen_code(const board::Board& board, unsigned byte) {
    // On a common anode a segment lights at 0, so the byte is inverted and cut to eight bits: 0xC0
    // becomes 0x3F. With segment a on bit 0, b on bit 1 and so on, that lights a to f, a "0".
    const unsigned lit = board.common == board::Common::kCathode ? byte : kAllBits & ~byte;
    unsigned code = 0;
    for (std::size_t segment = 0; segment < board.segment_bits.size(); ++segment) {
        if (((lit >> board.segment_bits[segment]) & 1U) != 0) code |= 1U << segment;
    }
    // Turning and mirroring each swap segments in pairs, so undo themselves.
    return board::turned_code(code, board.flip, board.mirror);
}

std::vector<unsigned> seen_codes_of(const Shown& shown) {
    std::vector<unsigned> codes;
    for (const unsigned byte : shown.buffer) codes.push_back(seen_code(shown.board, byte));
    return codes;
}

PixelPoint point_centre_of(bool flip, bool mirror) {
    // The point sits at the lower right of a plain digit. Flip alone puts it at the upper left,
    // mirror alone at the lower left, and both together at the upper right.
    const bool top = flip;
    const bool left = flip != mirror;
    return {left ? kLeft - kPointOffset : kRight + kPointOffset, top ? kTop : kBottom};
}

// The colour of each segment of a digit: lit, ghost or unlit.
using Colours = std::array<Colour, 8>;

Colours colours_of(unsigned code, unsigned ghost) {
    Colours colours{};
    for (unsigned segment = 0; segment <= kPointBit; ++segment) {
        const unsigned bit = 1U << segment;
        // A segment that is both lit and ghost is drawn lit.
        colours[segment] = (code & bit) != 0 ? kLit : (ghost & bit) != 0 ? kGhost : kUnlit;
    }
    return colours;
}

void draw_digit(Canvas& canvas, unsigned digit, const Colours& colours, PixelPoint point) {
    const int x = static_cast<int>(digit) * kCellWidth;
    for (unsigned segment = 0; segment < kSegments; ++segment) {
        const Box b = segment_box(segment);
        canvas.fill(x + b.x0, b.y0, x + b.x1, b.y1, colours[segment]);
    }
    const Box p = point_box(point);
    canvas.fill(x + p.x0, p.y0, x + p.x1, p.y1, colours[kPointBit]);
}

std::string picture(const board::Board& board, const std::vector<Colours>& digits) {
    Canvas canvas(static_cast<int>(digits.size()) * kCellWidth, kCellHeight, kFace);
    const PixelPoint point = point_centre_of(board.flip, board.mirror);
    for (std::size_t digit = 0; digit < digits.size(); ++digit) {
        draw_digit(canvas, static_cast<unsigned>(digit), digits[digit], point);
    }
    return canvas.bmp();
}

}  // namespace

PixelPoint segment_centre(unsigned segment) {
    if (segment >= kSegments) return point_centre_of(false, false);
    const Box b = segment_box(segment);
    // The 1 is taken off because the far edges are exclusive: a bar from 4 to 10 covers pixels 4
    // to 9, and (4 + 10 - 1) / 2 gives 6.
    return {(b.x0 + b.x1 - 1) / 2, (b.y0 + b.y1 - 1) / 2};
}

std::vector<unsigned> seen_codes(const DesignerOptions& options) {
    return seen_codes_of(shown_of(options));
}

PixelPoint point_centre(const DesignerOptions& options) {
    return point_centre_of(options.flip, options.mirror);
}

// Coordinates are those of a single digit's cell, neither flipped nor mirrored. A place between
// the bars gives nullopt.
std::optional<unsigned> segment_at(int x, int y) {
    for (unsigned segment = 0; segment < kSegments; ++segment) {
        if (inside(segment_box(segment), x, y)) return segment;
    }
    if (inside(point_box(point_centre_of(false, false)), x, y)) return kPointBit;
    return std::nullopt;
}

std::string preview_picture(const DesignerOptions& options) {
    const Shown shown = shown_of(options);
    std::vector<Colours> digits;
    for (const unsigned code : seen_codes_of(shown)) digits.push_back(colours_of(code, 0));
    return picture(shown.board, digits);
}

std::string scan_frame(const DesignerOptions& options, unsigned frame) {
    const Shown shown = shown_of(options);
    const std::vector<unsigned> codes = seen_codes_of(shown);
    const std::size_t count = codes.size();
    std::vector<Colours> digits(count, colours_of(0, 0));
    // A frame past the last digit leaves all of them dark. For frame 0 of four digits the one
    // before is (0 + 4 - 1) % 4 = 3; adding the count first keeps the unsigned value from wrapping
    // below zero.
    if (frame < count) {
        // Without the blank, the select moves on while the port still holds
        // the digit before's segments: they glow on this digit for a moment.
        const unsigned ghost = options.blank ? 0 : codes[(frame + count - 1) % count];
        digits[frame] = colours_of(codes[frame], ghost);
    }
    return picture(shown.board, digits);
}

}  // namespace kavelo::designer::preview
