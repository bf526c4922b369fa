/*
 * Turns raster images into complete PNG files in memory, using zlib for the compression and the
 * checksums. Both encoders first build one buffer of scan lines, each led by its filter byte, then
 * compress it and pass the result to the shared routine that wraps it in signature and chunks. The
 * RGB path compresses once, while the RGBA path compresses several filterings of the same pixels
 * and keeps the shortest stream. Nothing is shared between calls, and a zlib failure surfaces as
 * std::runtime_error.
 */
#include "png_file.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace kavelo::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, the order PNG uses for its integers: 0x00000102 goes out as 0, 0,
// 1, 2.
void put_u32_be(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((v >> static_cast<unsigned>(shift)) & 0xFFU));
    }
}

// Length, type, data and the CRC of type and data.
void put_chunk(Bytes& out, std::string_view type, const Bytes& data) {
    // The length counts the data alone, so an empty chunk such as IEND still takes 12 bytes:
    // length, type and CRC.
    put_u32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // Type and data already lie side by side in `out`, so one call covers both; starting at
    // type_at keeps the length field out of the sum.
    const auto crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
    put_u32_be(out, static_cast<std::uint32_t>(crc));
}

// Compresses `raw` in a single deflate call; `strategy` is zlib's tuning hint and affects the
// size, not the decoded bytes.
Bytes deflate_best(const Bytes& raw, int strategy) {
    z_stream stream{};
    // Level 9, a 32 KB window and zlib's largest state: the smallest it makes.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK) {
        throw std::runtime_error("zlib could not start");
    }
    // The bound depends on the parameters set by deflateInit2, so it has to be asked for
    // afterwards. A buffer this large lets one Z_FINISH call complete the stream.
    Bytes out(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = const_cast<Bytef*>(raw.data());  // zlib's API is not const
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after deflateEnd, so that zlib's state is released before the throw. Any status
    // but Z_STREAM_END means the stream is incomplete.
    if (status != Z_STREAM_END) throw std::runtime_error("zlib could not compress the image");
    return out;
}

// The values are PNG's own colour type codes and are written into the header as they are.
enum class ColourType : std::uint8_t { rgb = 2, rgba = 6 };

Bytes png_file(int width, int height, ColourType colours, const Bytes& compressed) {
    Bytes header;
    put_u32_be(header, static_cast<std::uint32_t>(width));
    put_u32_be(header, static_cast<std::uint32_t>(height));
    // 8 bits, the colour type, deflate, the standard filter set, no interlace.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(colours), 0, 0, 0});
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", compressed);
    put_chunk(png, "IEND", {});
    return png;
}

// The five filters of PNG's filter method 0.
enum Filter : std::uint8_t { none, sub, up, average, paeth };
// In the order of the filter bytes 0 to 4; encode_png indexes it by candidate number.
constexpr std::array all_filters = {none, sub, up, average, paeth};

// Picks the neighbour closest to left + above - above_left. For 100, 110 and 100 the estimate is
// 110, the distances are 10, 0 and 10, and the byte above wins.
std::uint8_t paeth_predictor(int left, int above, int above_left) {
    const int p = left + above - above_left;
    const int to_left = std::abs(p - left);
    const int to_above = std::abs(p - above);
    const int to_above_left = std::abs(p - above_left);
    // Ties go to left, then above, then above_left. A decoder repeats this choice, so changing the
    // order would corrupt the picture.
    if (to_left <= to_above && to_left <= to_above_left) return static_cast<std::uint8_t>(left);
    if (to_above <= to_above_left) return static_cast<std::uint8_t>(above);
    return static_cast<std::uint8_t>(above_left);
}

// One scan line filtered: the filter's byte, then each byte less its prediction
// from the byte a pixel to the left and the bytes above (zero off the image).
void put_filtered(Bytes& out, Filter filter, const std::uint8_t* row, const std::uint8_t* above,
                  std::size_t length, std::size_t pixel_bytes) {
    out.push_back(filter);
    for (std::size_t i = 0; i < length; ++i) {
        // Neighbours come from the unfiltered rows, not from `out`, because a decoder predicts
        // from bytes it has already restored.
        const int left = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
        const int up_byte = above != nullptr ? above[i] : 0;
        const int up_left = above != nullptr && i >= pixel_bytes ? above[i - pixel_bytes] : 0;
        int prediction = 0;
        switch (filter) {
            case none:
                break;
            case sub:
                prediction = left;
                break;
            case up:
                prediction = up_byte;
                break;
            case average:
                // Summed as int, so nothing wraps before the halving: 200 and 101 give 150.
                prediction = (left + up_byte) / 2;
                break;
            case paeth:
                prediction = paeth_predictor(left, up_byte, up_left);
                break;
        }
        // The difference wraps modulo 256: 3 less a prediction of 5 is stored as 254, and adding 5
        // back gives 3 again.
        out.push_back(static_cast<std::uint8_t>(row[i] - prediction));
    }
}

// The filtered line whose bytes, read as signed, sum smallest in magnitude:
// libpng's guess at what deflate compresses best.
Filter guess_filter(const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
                    std::size_t pixel_bytes) {
    Filter best = none;
    long best_sum = std::numeric_limits<long>::max();
    Bytes line;
    for (Filter filter : all_filters) {
        line.clear();
        put_filtered(line, filter, row, above, length, pixel_bytes);
        long sum = 0;
        // Starts at 1 to skip the filter byte, which is no residual. Read as signed, 254 counts as
        // 2, so small differences either way stay cheap.
        for (std::size_t i = 1; i < line.size(); ++i) {
            sum += std::abs(static_cast<int>(static_cast<std::int8_t>(line[i])));
        }
        // Strictly less, so on a tie the earlier filter stays; an all-zero first row keeps `none`.
        if (sum < best_sum) {
            best_sum = sum;
            best = filter;
        }
    }
    return best;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbImage& image) {
    Bytes rows;
    rows.reserve(static_cast<std::size_t>(image.height) *
                 (1 + 3 * static_cast<std::size_t>(image.width)));
    for (int row = 0; row < image.height; ++row) {
        rows.push_back(none);
        for (int col = 0; col < image.width; ++col) {
            const Rgb px = image.at(col, row);
            rows.insert(rows.end(), {px.r, px.g, px.b});
        }
    }
    // `size` goes in as the buffer's capacity and comes back as the length used, hence the resize
    // after the call.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the image");
    }
    compressed.resize(size);
    return png_file(image.width, image.height, ColourType::rgb, compressed);
}

std::vector<std::uint8_t> encode_png(const RgbaImage& image) {
    constexpr std::size_t pixel_bytes = 4;
    const std::size_t length = pixel_bytes * static_cast<std::size_t>(image.width);
    Bytes pixels;
    pixels.reserve(length * static_cast<std::size_t>(image.height));
    for (const Rgba& p : image.pixels)
        pixels.insert(pixels.end(), {p.rgb.r, p.rgb.g, p.rgb.b, p.a});

    // Every row with one filter, and every row with its guessed one.
    std::vector<Bytes> candidates;
    // Runs one past the last filter: choices 0 to 4 apply that filter to every row, and choice 5
    // lets guess_filter decide row by row.
    for (int choice = 0; choice <= static_cast<int>(all_filters.size()); ++choice) {
        Bytes rows;
        for (int row = 0; row < image.height; ++row) {
            const std::uint8_t* line = pixels.data() + length * static_cast<std::size_t>(row);
            // The top row has no predecessor, and null makes put_filtered take zeros for it.
            const std::uint8_t* above = row > 0 ? line - length : nullptr;
            const Filter filter = choice < static_cast<int>(all_filters.size())
                                      ? all_filters.at(static_cast<std::size_t>(choice))
                                      : guess_filter(line, above, length, pixel_bytes);
            put_filtered(rows, filter, line, above, length, pixel_bytes);
        }
        candidates.push_back(std::move(rows));
    }
    Bytes smallest;
    for (const Bytes& rows : candidates) {
        for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
            Bytes compressed = deflate_best(rows, strategy);
            // Empty marks the first round, as a finished zlib stream always has bytes. Equal sizes
            // keep the earlier candidate, so the output does not vary between runs.
            if (smallest.empty() || compressed.size() < smallest.size()) {
                smallest = std::move(compressed);
            }
        }
    }
    return png_file(image.width, image.height, ColourType::rgba, smallest);
}

}  // namespace kavelo::tools
