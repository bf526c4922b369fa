// The wirings a board may have, as data: the roles of their pins, and what
// start-up and a tick do, as a template of generic steps that the plan
// (tick_plan.h) makes concrete for one board. A new wiring is one new entry
// of wirings.cpp.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board.h"

namespace kavelo::board {

// The parts of the model a wiring uses, so that options for others are refused.
enum Role : unsigned {
    kSegmentPortRole = 1U << 0,   // the segment port or the data bus
    kDigitPinsRole = 1U << 1,     // one pin a line on the digit port
    kDecoderRole = 1U << 2,       // a 3-to-8 decoder's inputs A, B, C on the digit port
    kDigitOnRole = 1U << 3,       // the select's level is the board's choice
    kLatchPinsRole = 1U << 4,     // two latch enables on pins
    kLatchOutputsRole = 1U << 5,  // two latch enables on decoder outputs, and an idle output
    kEnablePinsRole = 1U << 6,    // pins held at fixed levels
    kShiftPinsRole = 1U << 7,     // data, shift and latch clock of two shift registers
    kDigitOrderRole = 1U << 8,    // select lines beyond the digits (a decoder, a latch byte)
};

// What a generic step writes: a constant or the byte of the digit at hand.
enum class Source {
    kBlank,     // the segment byte that lights nothing
    kNoDigit,   // the select byte that lights no digit
    kSegments,  // the digit's byte of the buffer
    kSelect,    // the digit's select byte
};

// The generic steps of a template.
enum class Generic {
    kRestControls,       // control pins to their resting levels
    kSegmentPort,        // the segment port (or the bus) takes `source`
    kSelectLines,        // the select pins take `source` (the digit's select or none)
    kOpenSegmentLatch,   // the segment latch takes the bus
    kOpenDigitLatch,     // the digit latch takes the bus
    kShiftOut,           // the segment byte `source` and the select byte `select`, in chain order
    kLatchShiftOutputs,  // the shift registers' outputs take what was shifted in
};

struct GenericStep {
    Generic what;
    Source source = Source::kBlank;
    Source select = Source::kNoDigit;  // kShiftOut's second byte
};

struct Wiring {
    WiringKind kind;
    std::string_view name;  // as --digit-select takes it
    unsigned roles;
    std::span<const GenericStep> start;  // before the timer starts
    std::span<const GenericStep> tick;   // each interrupt, for the digit at hand
};

std::span<const Wiring> wirings();
const Wiring& wiring_of(WiringKind kind);
std::optional<WiringKind> wiring_named(std::string_view name);

}  // namespace kavelo::board
