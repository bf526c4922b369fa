// The model of a multiplexed seven-segment display on an 8051: how the
// segments and the digit select are wired, the display's kind, the timer that
// scans it and the table it shows. Every writer renders from this one model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kavelo::board {

// A pin of the 8051: Pport.bit.
struct Pin {
    unsigned port = 0;  // 0 .. 3
    unsigned bit = 0;   // 0 .. 7
    friend bool operator==(const Pin&, const Pin&) = default;
};

// A pin the display's circuit wants held at a fixed level (a decoder's enable).
struct LevelPin {
    Pin pin;
    bool high = false;
    friend bool operator==(const LevelPin&, const LevelPin&) = default;
};

enum class Common { kCathode, kAnode };

// How the 8051 reaches the digits' commons (wirings.cpp describes each).
enum class WiringKind { kDirect, kDecoder, kTwoLatch, kDecoderLatch, kShift595, kDecoderEnable };

// Which byte of a chain of two shift registers is shifted out first (it ends
// in the far register).
enum class FirstByte { kSegments, kDigits };

// The table the module's display_put indexes, and the figures of
// display_number, as segment codes: a on bit 0 .. g on bit 6, dp on bit 7.
struct Table {
    std::string name = "duan_yin";
    std::size_t length = 16;
    // The table is the text table of 0x20 .. 0x7E, so display_text reads it.
    bool ascii = false;
    // 0 .. 9, then the minus sign.
    std::array<unsigned, 11> figures = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D,
                                        0x7D, 0x07, 0x7F, 0x6F, 0x40};
};

inline constexpr unsigned kMostDigits = 8;

struct Board {
    WiringKind wiring = WiringKind::kDirect;
    Common common = Common::kCathode;
    unsigned digits = 4;  // 1 .. 8
    // The port bit of the segment pins a, b, c, d, e, f, g, dp.
    std::array<unsigned, 8> segment_bits = {0, 1, 2, 3, 4, 5, 6, 7};
    // The port of the segments, or the data bus of the latches.
    unsigned segment_port = 0;
    // Direct: one bit of digit_port for each select line. Decoders: the
    // bits of its inputs A, B, C.
    unsigned digit_port = 2;
    std::vector<unsigned> digit_bits = {0, 1, 2, 3};
    // The level of a select line that lights its digit (not for a decoder,
    // whose outputs are active low).
    bool digit_on_high = false;
    // For digit 1, 2, .. N (left to right as seen), its select line; empty
    // means 0, 1, 2, ...
    std::vector<unsigned> digit_order;
    // two-latch: the enables (transparent while high) of the two latches.
    Pin segment_latch{2, 6};
    Pin digit_latch{2, 7};
    // decoder-latch: the decoder outputs that open each latch, and the one the
    // decoder rests on between writes.
    unsigned segment_latch_output = 7;
    unsigned digit_latch_output = 6;
    unsigned idle_output = 0;
    // decoder-enable: the decoder's enables and their levels.
    std::vector<LevelPin> enable_pins = {{{2, 3}, true}, {{2, 4}, false}};
    // shift595: serial data, shift clock, latch clock.
    Pin shift_data{1, 0};
    Pin shift_clock{1, 1};
    Pin shift_latch{1, 2};
    FirstByte first_byte = FirstByte::kSegments;
    // The clock.
    std::uint64_t crystal_hz = 12000000;
    unsigned cycle = 12;  // crystal periods a timer count: 12, 6 or 1
    unsigned timer = 0;   // 0 or 1
    unsigned refresh_hz = 100;
    // The display seen turned by 180 degrees, or in a mirror.
    bool flip = false;
    bool mirror = false;
    Table table;
    // The names of the module's own arrays.
    std::string select_table = "wei_ma";
};

// --- what follows from the model -------------------------------------------

// A segment code as the display shows it turned or mirrored: --flip swaps
// a<->d, b<->e, c<->f; --mirror swaps b<->f, c<->e.
unsigned turned_code(unsigned segment_code, bool flip, bool mirror);

// Whether the digits run the other way round as seen (turned or mirrored,
// but not both, which only turns the picture upside down).
bool order_reversed(const Board& board);

// The select line of each digit as seen, digit 1 first.
std::vector<unsigned> select_lines(const Board& board);

// The port byte of a segment code (turned as the board is seen), in the
// board's wiring and polarity: bit segment_bits[i] for segment i, lit at 1 for
// common cathode and at 0 for common anode.
unsigned wired_code(const Board& board, unsigned segment_code);

// The segment byte that lights nothing.
unsigned blank_byte(const Board& board);

// The byte of the digit select that lights digit `digit` (0 is digit 1 as
// seen): direct, the digit port's byte with the digit's pin on and the other
// select pins off (the other bits 1 for on-low, 0 for on-high, so it serves
// ANL and ORL alike); decoders, the line's index on the input bits; latches and
// shift registers, bit `line` on and the others off.
unsigned select_byte(const Board& board, unsigned digit);

// The select byte that lights no digit (latches and shift registers).
unsigned no_digit_byte(const Board& board);

// The select bytes of digits 1 .. N.
std::vector<unsigned> select_bytes(const Board& board);

// A decoder's input bits on the digit port for output Yk.
unsigned decoder_code(const Board& board, unsigned output);

// The mask of the decoder's inputs, or of the direct select pins, on the digit port.
unsigned digit_pin_mask(const Board& board);

}  // namespace kavelo::board
