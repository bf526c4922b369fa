/*
 * Turns the board model into the bytes that its ports, latches or shift registers carry. A segment
 * code is first permuted for a turned or mirrored display, then moved to its pins and finally
 * inverted for common anode. A digit number is first mapped to its select line, then to a byte
 * whose form depends on the wiring. The functions read the Board and keep no state, so they can be
 * called in any order.
 */
#include "board.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kavelo::board {
namespace {

constexpr unsigned kAllBits = 0xFF;

// Segment i of a code moves to segment swap[i].
unsigned permuted(unsigned code, const std::array<unsigned, 8>& swap) {
    unsigned result = 0;
    for (std::size_t i = 0; i < swap.size(); ++i) {
        if (((code >> i) & 1U) != 0) result |= 1U << swap[i];
    }
    return result;
}

// a b c d e f g dp = 0 .. 7.
constexpr std::array<unsigned, 8> kFlip = {3, 4, 5, 0, 1, 2, 6, 7};
constexpr std::array<unsigned, 8> kMirror = {0, 5, 4, 3, 2, 1, 6, 7};

}  // namespace

unsigned turned_code(unsigned segment_code, bool flip, bool mirror) {
    unsigned code = segment_code;
    // The two permutations give the same result in either order. With both, 0x06 (b, c) becomes
    // 0x30 (e, f) and then 0x06 again.
    if (flip) code = permuted(code, kFlip);
    if (mirror) code = permuted(code, kMirror);
    return code;
}

bool order_reversed(const Board& board) { return board.flip != board.mirror; }

std::vector<unsigned> select_lines(const Board& board) {
    std::vector<unsigned> lines;
    for (unsigned digit = 0; digit < board.digits; ++digit) {
        lines.push_back(digit < board.digit_order.size() ? board.digit_order[digit] : digit);
    }
    // Reversal comes last, so digit_order is written for the unturned display.
    if (order_reversed(board)) std::reverse(lines.begin(), lines.end());
    return lines;
}

unsigned wired_code(const Board& board, unsigned segment_code) {
    const unsigned code = turned_code(segment_code, board.flip, board.mirror);
    unsigned byte = 0;
    for (std::size_t pin = 0; pin < board.segment_bits.size(); ++pin) {
        if (((code >> pin) & 1U) != 0) byte |= 1U << board.segment_bits[pin];
    }
    // The mask keeps the inverted value to one byte: 0x06 on straight pins gives 0xF9 for common
    // anode.
    return board.common == Common::kCathode ? byte : kAllBits & ~byte;
}

unsigned blank_byte(const Board& board) {
    return board.common == Common::kCathode ? 0x00 : kAllBits;
}

unsigned decoder_code(const Board& board, unsigned output) {
    unsigned code = 0;
    // With digit_bits {2, 3, 4}, output 5 (binary 101) gives 0x14.
    for (std::size_t input = 0; input < board.digit_bits.size(); ++input) {
        if (((output >> input) & 1U) != 0) code |= 1U << board.digit_bits[input];
    }
    return code;
}

unsigned digit_pin_mask(const Board& board) {
    unsigned mask = 0;
    for (const unsigned bit : board.digit_bits) mask |= 1U << bit;
    return mask;
}

unsigned no_digit_byte(const Board& board) { return board.digit_on_high ? 0x00 : kAllBits; }

unsigned select_byte(const Board& board, unsigned digit) {
    // at() throws for a digit past the last one.
    const unsigned line = select_lines(board).at(digit);
    switch (board.wiring) {
        case WiringKind::kDirect: {
            const unsigned on = 1U << board.digit_bits.at(line);
            return board.digit_on_high ? on : kAllBits & ~on;
        }
        case WiringKind::kDecoder:
        case WiringKind::kDecoderEnable:
            return decoder_code(board, line);
        case WiringKind::kTwoLatch:
        case WiringKind::kDecoderLatch:
        case WiringKind::kShift595:
            break;
    }
    const unsigned on = 1U << line;
    return board.digit_on_high ? on : kAllBits & ~on;
}

std::vector<unsigned> select_bytes(const Board& board) {
    std::vector<unsigned> bytes;
    for (unsigned digit = 0; digit < board.digits; ++digit)
        bytes.push_back(select_byte(board, digit));
    return bytes;
}

}  // namespace kavelo::board
