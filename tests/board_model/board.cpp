/*
 * Works out what the LED display shows for given levels of the port latches, for each supported
 * wiring. Board::drive has lines() turn the levels into digit select lines and a segment byte,
 * then maps both to the display's digits and segments. The board's own latches and shift registers
 * keep their state between calls, so port writes must be fed in the order they happened; frames()
 * does this for a whole trace with one Board.
 */
#include "board.h"

#include <utility>

#include "decoder_138.h"
#include "display.h"

namespace kavelo::board_model {
namespace {

bool level(const Latches& latches, PortPin pin) {
    return ((latches.at(pin.port) >> pin.bit) & 1U) != 0;
}

unsigned bit_of(PortPin pin) { return 1U << pin.bit; }

// A, B, C on the first three digit pins.
Decoder138Inputs decoder_inputs(const BoardConfig& config, const Latches& latches) {
    Decoder138Inputs in;
    // at() throws when the configuration lists fewer than three digit pins.
    in.a = level(latches, config.digit_pins.at(0));
    in.b = level(latches, config.digit_pins.at(1));
    in.c = level(latches, config.digit_pins.at(2));
    return in;
}

// The enables on their pins, G1 first; an enable with no pin is tied active.
Decoder138Inputs with_enables(Decoder138Inputs in, const BoardConfig& config,
                              const Latches& latches) {
    bool* enables[] = {&in.g1, &in.g2a, &in.g2b};
    // The bound of 3 matches the pointers above. An enable without a pin keeps the value that `in`
    // came with.
    for (std::size_t k = 0; k < config.enable_pins.size() && k < 3; ++k) {
        *enables[k] = level(latches, config.enable_pins[k]);
    }
    return in;
}

// Display pin a .. dp (bit 0 .. 7) at the level of the source bit it is
// wired to; the 74HC245 buffer of some boards is a plain wire here.
unsigned segment_lines(const BoardConfig& config, unsigned source) {
    unsigned lines = 0;
    for (unsigned pin = 0; pin < 8; ++pin) {
        // segment_bits is indexed by display pin and gives the source bit: if segment_bits[0] is
        // 7, a source of 0x80 sets bit 0, segment a.
        if (((source >> config.segment_bits[pin]) & 1U) != 0) lines |= 1U << pin;
    }
    return lines;
}

}  // namespace

std::array<unsigned, 4> display_pins(const BoardConfig& config) {
    // One mask a port, bit n for pin n; a port the wiring does not touch stays 0.
    std::array<unsigned, 4> used{};
    auto use = [&used](PortPin pin) { used.at(pin.port) |= bit_of(pin); };
    switch (config.wiring) {
        case Wiring::direct:
        case Wiring::decoder:
        case Wiring::decoder_enable:
            used.at(config.segment_port) = 0xFF;
            for (const auto& pin : config.digit_pins) use(pin);
            for (const auto& pin : config.enable_pins) use(pin);
            break;
        // Segments and digit selects share the one bus port here, so only the two LE pins are
        // added.
        case Wiring::two_latch:
            used.at(config.segment_port) = 0xFF;
            use(config.segment_le);
            use(config.digit_le);
            break;
        // The latch enables come from decoder outputs, so beside the bus only the decoder's input
        // pins count.
        case Wiring::decoder_latch:
            used.at(config.segment_port) = 0xFF;
            for (const auto& pin : config.digit_pins) use(pin);
            break;
        case Wiring::shift595:
            use(config.data_pin);
            use(config.shift_pin);
            use(config.latch_pin);
            break;
    }
    return used;
}

Board::Board(BoardConfig config) : config_(std::move(config)) {
    // Passes the reset levels through the wiring once, so that the latches and the shift chain
    // start from them and the first real write is seen as a change from reset. The frame is of no
    // interest here.
    Frame ignored;
    lines(kResetLatches, ignored);
}

Board::Lines Board::lines(const Latches& latches, Frame& frame) {
    // Read for every wiring, even shift595, which does not use it, so segment_port must be a valid
    // port index there too.
    const unsigned bus = latches.at(config_.segment_port);
    Lines out;
    switch (config_.wiring) {
        case Wiring::direct:
            for (std::size_t k = 0; k < config_.digit_pins.size(); ++k) {
                if (level(latches, config_.digit_pins[k])) out.select |= 1U << k;
            }
            out.segments = bus;
            break;
        case Wiring::decoder:
            out.select = decoder_138(decoder_inputs(config_, latches));
            out.segments = bus;
            break;
        case Wiring::decoder_enable:
            out.select =
                decoder_138(with_enables(decoder_inputs(config_, latches), config_, latches));
            out.segments = bus;
            break;
        case Wiring::two_latch:
            // Both latches see the same bus byte on every write, and each one's LE alone decides
            // whether it follows. The outputs are read after both have been driven, so a byte
            // passing through an open latch shows in this very frame.
            segment_latch_.drive(level(latches, config_.segment_le), bus);
            digit_latch_.drive(level(latches, config_.digit_le), bus);
            out.select = digit_latch_.q();
            out.segments = segment_latch_.q();
            break;
        case Wiring::decoder_latch: {
            // Each latch's LE through an inverting gate: transparent while its
            // output is selected.
            const unsigned y = decoder_138(decoder_inputs(config_, latches));
            segment_latch_.drive(selected(y, config_.segment_output), bus);
            digit_latch_.drive(selected(y, config_.digit_output), bus);
            const unsigned ours = (1U << config_.segment_output) | (1U << config_.digit_output) |
                                  (1U << config_.idle_output);
            // Decoder outputs are active low, so ~y marks the selected one. With outputs 7, 6 and
            // 0 in use, `ours` is 0xC1; y = 0xDF selects output 5 and leaves 0x20 as stray.
            frame.stray_outputs = ~y & 0xFFU & ~ours;
            frame.idle = selected(y, config_.idle_output);
            out.select = digit_latch_.q();
            out.segments = segment_latch_.q();
            break;
        }
        case Wiring::shift595: {
            chain_.drive(level(latches, config_.data_pin), level(latches, config_.shift_pin),
                         level(latches, config_.latch_pin));
            // The byte shifted first ends in the far register (1).
            const std::size_t segment_register = config_.segments_first ? 1 : 0;
            out.segments = chain_.outputs(segment_register);
            out.select = chain_.outputs(1 - segment_register);
            frame.raced = chain_.raced();
            break;
        }
    }
    return out;
}

Frame Board::drive(const Latches& latches) {
    Frame frame;
    // lines() moves the latches and the shift chain on, so it must run exactly once for a write.
    const Lines now = lines(latches, frame);
    std::vector<bool> powered;
    powered.reserve(config_.digits);
    for (unsigned digit = 0; digit < config_.digits; ++digit) {
        // digit_order gives the select line of a digit: if its first entry is 7, bit 7 of `select`
        // decides whether the first digit is powered.
        const unsigned line = config_.digit_order.at(digit);
        powered.push_back(
            digit_powered(config_.driver, config_.common, ((now.select >> line) & 1U) != 0));
    }
    frame.lit = lit_segments(config_.common, powered, segment_lines(config_, now.segments));
    return frame;
}

std::vector<Frame> frames(const BoardConfig& config, const Trace& trace) {
    // One board serves the whole trace, because a latched byte must last into later writes. Frame
    // k belongs to write k, and an empty trace gives no frames.
    Board board(config);
    std::vector<Frame> out;
    out.reserve(trace.writes.size());
    for (const auto& write : trace.writes) out.push_back(board.drive(write.latches));
    return out;
}

}  // namespace kavelo::board_model
