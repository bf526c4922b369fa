// Reduction of the drawn icon to the three colour depths of the icon file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "ico_file.h"

namespace kavelo::tools {

namespace {

// The sixteen colours of the standard Windows palette, in its order.
constexpr std::array<Rgb, 16> standard_16{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Alpha 127 is masked out and 128 shows. The 256-colour palette counts pixels by the same limit,
// so it holds no colour taken from a pixel that is not drawn.
constexpr std::uint8_t half_opaque = 128;

// Comparing squared distances needs no root. The 8-bit channels promote to int, so a difference
// may be negative, and the largest sum, 3 * 255 * 255 = 195075, fits.
int distance2(Rgb a, Rgb b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Index of the nearest colour, the first one on a tie.
std::uint8_t nearest(std::span<const Rgb> palette, Rgb c) {
    std::size_t best = 0;
    int best_d = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = distance2(palette[i], c);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    // The index fits in a byte while the palette has at most 256 entries; the two callers of
    // indexed() pass 16 and at most 1 + 255.
    return static_cast<std::uint8_t>(best);
}

// Palette images cannot blend with the background: half opaque or more shows,
// the rest is transparent and drawn with index 0.
IconImage indexed(const RgbaImage& image, int bits, std::vector<Rgb> palette) {
    IconImage out;
    // One size stands for both sides, so the image has to be square.
    out.size = image.width;
    out.bits = bits;
    out.palette = std::move(palette);
    for (const Rgba& p : image.pixels) {
        const bool shows = p.a >= half_opaque;
        // The mask, not the index, decides what is transparent: a visible black pixel may also get
        // index 0 and still shows.
        out.masked.push_back(shows ? 0 : 1);
        out.indices.push_back(shows ? nearest(out.palette, p.rgb) : 0);
    }
    return out;
}

using Counts = std::vector<std::pair<Rgb, int>>;

// Splits the colour set along its widest channel until there are `wanted`
// boxes, then takes each box's weighted mean.
std::vector<Rgb> median_cut(Counts colours, std::size_t wanted) {
    // Boxes are index ranges that together cover `colours` without overlap, so sorting inside one
    // leaves the others intact.
    struct Box {
        std::size_t from, to;  // [from, to) in colours
    };
    auto channel = [](Rgb c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; };
    auto widest = [&](const Box& b) {
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (std::size_t i = b.from; i < b.to; ++i) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min<int>(lo[k], channel(colours[i].first, k));
                hi[k] = std::max<int>(hi[k], channel(colours[i].first, k));
            }
        }
        int best = 0;
        for (int k = 1; k < 3; ++k) {
            if (hi[k] - lo[k] > hi[best] - lo[best]) best = k;
        }
        // On an equal spread the earlier channel stays, red before green before blue.
        return std::pair{best, hi[best] - lo[best]};
    };

    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < wanted) {
        // boxes.size() stands for "nothing to split". A box of a single colour has no range, so
        // the loop may end with fewer boxes than wanted.
        std::size_t pick = boxes.size();
        int pick_range = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const int range = widest(boxes[i]).second;
            if (boxes[i].to - boxes[i].from > 1 && range > pick_range) {
                pick = i;
                pick_range = range;
            }
        }
        if (pick == boxes.size()) break;
        const Box b = boxes[pick];
        const int k = widest(b).first;
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(b.from);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(b.to);
        // Sorting by the widest channel lets one cut position separate low values from high ones.
        // Equal values keep their former order, which makes the palette repeatable.
        std::stable_sort(first, last, [&](const auto& x, const auto& y) {
            return channel(x.first, k) < channel(y.first, k);
        });
        long total = 0;
        for (auto it = first; it != last; ++it) total += it->second;
        long running = 0;
        // The cut falls where the running pixel count reaches half the total: counts 5, 1, 1, 1
        // total 8, and 2 * 5 >= 8 cuts after the first colour. Because the loop stops one short of
        // b.to, counts 1, 1, 9 cut before the last colour, and neither half is ever empty.
        std::size_t cut = b.from + 1;
        for (std::size_t i = b.from; i + 1 < b.to; ++i) {
            running += colours[i].second;
            cut = i + 1;
            if (2 * running >= total) break;
        }
        boxes[pick] = {b.from, cut};
        boxes.push_back({cut, b.to});
    }

    std::vector<Rgb> palette;
    for (const Box& b : boxes) {
        std::array<long, 3> sum{};
        long n = 0;
        for (std::size_t i = b.from; i < b.to; ++i) {
            sum[0] += long{colours[i].first.r} * colours[i].second;
            sum[1] += long{colours[i].first.g} * colours[i].second;
            sum[2] += long{colours[i].first.b} * colours[i].second;
            n += colours[i].second;
        }
        // Adding n / 2 rounds to the nearest value: a sum of 7 over 2 pixels gives (7 + 1) / 2 =
        // 4. n cannot be 0, since no box is empty and the counts start at 1.
        palette.push_back({static_cast<std::uint8_t>((sum[0] + n / 2) / n),
                           static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                           static_cast<std::uint8_t>((sum[2] + n / 2) / n)});
    }
    return palette;
}

}  // namespace

// The palette is fixed, so shades collapse onto it: {104, 0, 0} is 576 from {128, 0, 0} but 10816
// from black, and becomes the former.
IconImage to_16_colours(const RgbaImage& image) {
    return indexed(image, 4, {standard_16.begin(), standard_16.end()});
}

IconImage to_256_colours(const RgbaImage& image) {
    // The ordered map lists the colours by red, green, then blue, so the palette does not depend
    // on where the pixels lie.
    std::map<std::tuple<int, int, int>, int> seen;
    for (const Rgba& p : image.pixels) {
        if (p.a >= half_opaque) ++seen[{p.rgb.r, p.rgb.g, p.rgb.b}];
    }
    Counts colours;
    for (const auto& [key, count] : seen) {
        const auto [r, g, b] = key;
        colours.push_back({{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b)},
                           count});
    }
    std::vector<Rgb> palette{Rgb{0, 0, 0}};  // index 0: the transparent pixels
    constexpr std::size_t free_entries = 255;
    if (colours.size() <= free_entries) {
        for (const auto& c : colours) palette.push_back(c.first);
    } else {
        const auto cut = median_cut(std::move(colours), free_entries);
        palette.insert(palette.end(), cut.begin(), cut.end());
    }
    // When the colours all fit, nearest() finds each at distance 0 and nothing is lost. After a
    // cut a pixel takes the closest mean, which may come from another box than its own.
    return indexed(image, 8, std::move(palette));
}

IconImage to_true_colour(const RgbaImage& image) {
    IconImage out;
    out.size = image.width;
    out.bits = 32;
    for (const Rgba& p : image.pixels) {
        // Alpha carries the soft edge here, so the mask hides just the pixels of alpha 0; alpha 1
        // already counts as shown.
        out.masked.push_back(p.a == 0 ? 1 : 0);
        out.pixels.push_back(p.a == 0 ? Rgba{} : p);
    }
    return out;
}

}  // namespace kavelo::tools
