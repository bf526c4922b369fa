#include "shown_buffer.h"

#include <cstdint>

#include "ascii_table.h"
#include "buffer_plan.h"
#include "point_bits.h"
#include "program_c.h"
#include "scan_text.h"
#include "utf8_codec.h"

namespace kavelo::designer {
namespace {

constexpr unsigned kMinusFigure = 10;

struct Filler {
    board::Board board;
    board::BufferRoutinesPlan plan;
    std::vector<unsigned> buffer;

    unsigned lit(unsigned byte) const { return board::with_point(plan, byte); }
};

// display_number: right-aligned, the units and the decimals even when 0, the
// sign left of the first figure; a minus on every digit when it does not fit.
void show_number(Filler& f, board::DemoNumber number) {
    const std::vector<unsigned> figures = board::figure_bytes(f.board);
    const auto digits = static_cast<unsigned>(f.buffer.size());
    bool minus = number.value < 0;
    std::uint64_t magnitude = minus ? 0 - static_cast<std::uint64_t>(number.value)
                                    : static_cast<std::uint64_t>(number.value);
    std::uint64_t limit = 1;
    for (unsigned i = minus ? 1 : 0; i < digits; ++i) limit *= 10;
    if (number.decimals >= digits - (minus ? 1 : 0) || magnitude >= limit) {
        f.buffer.assign(digits, figures[kMinusFigure]);
        return;
    }
    unsigned places = number.decimals + 1;
    for (unsigned digit = digits; digit-- > 0;) {
        if (places != 0 || magnitude != 0) {
            f.buffer[digit] = figures[magnitude % 10];
            magnitude /= 10;
            if (places != 0) --places;
        } else if (minus) {
            f.buffer[digit] = figures[kMinusFigure];
            minus = false;
        }
    }
    if (number.decimals != 0) {
        const unsigned point =
            f.plan.point_on_next ? digits - number.decimals : digits - 1 - number.decimals;
        f.buffer[point] = f.lit(f.buffer[point]);
    }
}

// The character codes of a text, one a character; a character beyond ASCII
// is one code the table lacks.
std::vector<unsigned> character_codes(std::string_view text) {
    std::vector<unsigned> codes;
    while (!text.empty()) {
        const encoding::Utf8Step step = encoding::decode_utf8(text);
        codes.push_back(step.character && *step.character < 0x80 ? *step.character : 0xFFU);
        text.remove_prefix(step.length);
    }
    return codes;
}

// display_text: left-aligned; a point joins the digit before it, or takes a
// blank digit of its own first or after another point; a turned display
// draws the point after a digit on the next one.
void show_text(Filler& f, const cli::Options& options, std::string_view text) {
    const std::size_t digits = f.buffer.size();
    const unsigned blank = board::blank_byte(f.board);
    std::size_t digit = 0;
    bool alone = true;
    bool point = false;
    for (const unsigned c : character_codes(text)) {
        if (c == '.' && !alone) {
            if (f.plan.point_on_next) {
                point = true;
            } else {
                f.buffer[digit - 1] = f.lit(f.buffer[digit - 1]);
            }
            alone = true;
            continue;
        }
        if (digit == digits) break;
        unsigned segments = blank;
        if (c == '.') {
            segments = f.plan.point_on_next ? blank : f.lit(blank);
        } else if (c >= cli::kFirstAscii && c <= cli::kLastAscii &&
                   c - cli::kFirstAscii < options.entries.size()) {
            segments = board::wired_code(f.board, options.entries[c - cli::kFirstAscii].code);
        }
        if (point) segments = f.lit(segments);
        point = f.plan.point_on_next && c == '.';
        f.buffer[digit++] = segments;
        alone = c == '.';
    }
    if (digit < digits && point) f.buffer[digit] = f.lit(blank);
}

}  // namespace

std::vector<unsigned> shown_buffer(const cli::Options& options, std::string_view shown) {
    Filler f;
    f.board = cli::module_board(options);
    f.plan = board::buffer_routines_plan(f.board);
    f.buffer.assign(f.board.digits, board::blank_byte(f.board));
    if (const auto number = board::demo_number(shown)) {
        show_number(f, *number);
    } else if (options.display.ascii) {
        show_text(f, options, shown);
    }
    return f.buffer;
}

}  // namespace kavelo::designer
