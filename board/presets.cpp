/*
 * Holds the known boards as complete Board values, each with a name and a one-line description in
 * two languages. Small builder functions fill in one wiring each, all() gathers their results in a
 * single table on first use, and the two public functions hand out that table whole or one entry
 * of it by name. A field that a builder does not assign keeps the default of Board.
 */
#include "presets.h"

#include <vector>

namespace kavelo::board {
namespace {

Board direct() {
    Board b;
    b.wiring = WiringKind::kDirect;
    b.common = Common::kAnode;
    b.digits = 4;
    b.segment_port = 0;
    b.digit_port = 2;
    b.digit_bits = {0, 1, 2, 3};
    // Low turns a digit on, so the tick sets the select pins and then clears the chosen one with
    // an AND.
    b.digit_on_high = false;
    return b;
}

Board decoder() {
    Board b;
    b.wiring = WiringKind::kDecoder;
    b.common = Common::kCathode;
    b.digits = 8;
    b.segment_port = 0;
    b.digit_port = 2;
    b.digit_bits = {2, 3, 4};
    // Digit 1, the leftmost, is on decoder output 7 and digit 8 on output 0.
    b.digit_order = {7, 6, 5, 4, 3, 2, 1, 0};
    return b;
}

Board two_latch() {
    Board b;
    b.wiring = WiringKind::kTwoLatch;
    b.common = Common::kCathode;
    b.digits = 6;
    b.segment_port = 0;
    b.segment_latch = {2, 6};
    b.digit_latch = {2, 7};
    b.digit_on_high = false;
    return b;
}

Board decoder_latch() {
    Board b;
    b.wiring = WiringKind::kDecoderLatch;
    b.common = Common::kAnode;
    b.digits = 8;
    b.segment_port = 0;
    b.digit_port = 2;
    // Listed from the lowest decoder input up: output 6 is 110 in binary, so P2.5 is low and P2.6
    // and P2.7 are high.
    b.digit_bits = {5, 6, 7};
    b.segment_latch_output = 7;
    b.digit_latch_output = 6;
    b.idle_output = 0;
    b.digit_on_high = true;
    return b;
}

Board shift595() {
    Board b;
    b.wiring = WiringKind::kShift595;
    b.common = Common::kAnode;
    b.digits = 8;
    b.shift_data = {1, 0};
    b.shift_clock = {1, 1};
    b.shift_latch = {1, 2};
    // The byte sent first is pushed on into the second 74HC595 by the one that follows.
    b.first_byte = FirstByte::kSegments;
    b.digit_on_high = true;
    return b;
}

Board decoder_enable() {
    Board b;
    b.wiring = WiringKind::kDecoderEnable;
    b.common = Common::kAnode;
    b.digits = 6;
    b.segment_port = 0;
    b.digit_port = 2;
    b.digit_bits = {0, 1, 2};
    b.enable_pins = {{{2, 3}, true}, {{2, 4}, false}};
    return b;
}

const std::vector<Preset>& all() {
    // Built once and not changed afterwards, so spans and pointers to its entries stay valid until
    // the program ends.
    static const std::vector<Preset> list = {
        {"direct",
         "4 digits, common anode: segments on P0, digits on P2.0-P2.3 through PNP transistors (on "
         "at low)",
         "4 位共阳：段接 P0，位经 PNP 三极管接 P2.0-P2.3（低电平点亮）", direct()},
        {"decoder",
         "8 digits, common cathode: segments on P0 through a 74HC245, digits by a 74HC138 on "
         "P2.2-P2.4 (digit 1 on Y7)",
         "8 位共阴：段经 74HC245 接 P0，位由 P2.2-P2.4 上的 74HC138 选择（第 1 位接 Y7）",
         decoder()},
        {"two-latch",
         "6 digits, common cathode: two 74HC573 latches on the bus P0, segment latch on P2.6, "
         "digit latch on P2.7",
         "6 位共阴：两片 74HC573 锁存器接总线 P0，段锁存接 P2.6，位锁存接 P2.7", two_latch()},
        {"decoder-latch",
         "8 digits, common anode: latches on the bus P0 opened by a 74HC138 on P2.5-P2.7 (Y7 "
         "segments, Y6 digits, idle Y0)",
         "8 位共阳：总线 P0 上的锁存器由 P2.5-P2.7 上的 74HC138 打开（Y7 段，Y6 位，空闲 Y0）",
         decoder_latch()},
        {"shift595",
         "8 digits, common anode: two 74HC595 in a chain on P1.0 (data), P1.1 (shift), P1.2 "
         "(latch), segment byte first",
         "8 位共阳：两片级联的 74HC595 接 P1.0（数据）、P1.1（移位）、P1.2（锁存），先送段码",
         shift595()},
        {"decoder-enable",
         "6 digits, common anode: segments on P0, digits by a 74HC138 on P2.0-P2.2 enabled by "
         "P2.3=1, P2.4=0",
         "6 位共阳：段接 P0，位由 P2.0-P2.2 上的 74HC138 选择，使能 P2.3=1、P2.4=0",
         decoder_enable()},
    };
    return list;
}

}  // namespace

std::span<const Preset> presets() { return all(); }

// The comparison is exact, case included; an unknown name gives nullptr, which the caller has to
// check for.
const Preset* preset_named(std::string_view name) {
    for (const Preset& p : all()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace kavelo::board
