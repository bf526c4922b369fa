#include "wirings.h"

#include <algorithm>
#include <array>

namespace kavelo::board {
namespace {

using G = Generic;
using S = Source;

// Segments on one port, the digit select on pins of another. The segments are
// blank while the select changes, so no digit shows another's code.
constexpr std::array kPortStart = {
    GenericStep{G::kRestControls},
    GenericStep{G::kSegmentPort, S::kBlank},
    GenericStep{G::kSelectLines, S::kNoDigit},
};
constexpr std::array kPortTick = {
    GenericStep{G::kSegmentPort, S::kBlank},
    GenericStep{G::kSelectLines, S::kSelect},
    GenericStep{G::kSegmentPort, S::kSegments},
};

// Two transparent latches on one bus: the bus holds a latch's byte before
// its enable opens it. The digit latch closes on no digit first, then the
// segments blank; each tick blanks, selects, then lights.
constexpr std::array kLatchStart = {
    GenericStep{G::kRestControls},     GenericStep{G::kSegmentPort, S::kNoDigit},
    GenericStep{G::kOpenDigitLatch},   GenericStep{G::kSegmentPort, S::kBlank},
    GenericStep{G::kOpenSegmentLatch},
};
constexpr std::array kLatchTick = {
    GenericStep{G::kSegmentPort, S::kBlank},    GenericStep{G::kOpenSegmentLatch},
    GenericStep{G::kSegmentPort, S::kSelect},   GenericStep{G::kOpenDigitLatch},
    GenericStep{G::kSegmentPort, S::kSegments}, GenericStep{G::kOpenSegmentLatch},
};

// Two shift registers: both bytes change at the one latch clock, so the
// display goes from one digit and its code to the next at once.
constexpr std::array kShiftStart = {
    GenericStep{G::kRestControls},
    GenericStep{G::kShiftOut, S::kBlank, S::kNoDigit},
    GenericStep{G::kLatchShiftOutputs},
};
constexpr std::array kShiftTick = {
    GenericStep{G::kShiftOut, S::kSegments, S::kSelect},
    GenericStep{G::kLatchShiftOutputs},
};

constexpr unsigned kPortRoles = kSegmentPortRole;

const std::array kWirings = {
    Wiring{WiringKind::kDirect, "direct",
           kPortRoles | kDigitPinsRole | kDigitOnRole | kDigitOrderRole, kPortStart, kPortTick},
    Wiring{WiringKind::kDecoder, "decoder", kPortRoles | kDecoderRole | kDigitOrderRole, kPortStart,
           kPortTick},
    Wiring{WiringKind::kTwoLatch, "two-latch",
           kPortRoles | kLatchPinsRole | kDigitOnRole | kDigitOrderRole, kLatchStart, kLatchTick},
    Wiring{WiringKind::kDecoderLatch, "decoder-latch",
           kPortRoles | kDecoderRole | kLatchOutputsRole | kDigitOnRole | kDigitOrderRole,
           kLatchStart, kLatchTick},
    Wiring{WiringKind::kShift595, "shift595", kShiftPinsRole | kDigitOnRole | kDigitOrderRole,
           kShiftStart, kShiftTick},
    Wiring{WiringKind::kDecoderEnable, "decoder-enable",
           kPortRoles | kDecoderRole | kEnablePinsRole | kDigitOrderRole, kPortStart, kPortTick},
};

}  // namespace

std::span<const Wiring> wirings() { return kWirings; }

const Wiring& wiring_of(WiringKind kind) {
    return *std::find_if(kWirings.begin(), kWirings.end(),
                         [&](const Wiring& w) { return w.kind == kind; });
}

std::optional<WiringKind> wiring_named(std::string_view name) {
    for (const Wiring& w : kWirings) {
        if (w.name == name) return w.kind;
    }
    return std::nullopt;
}

}  // namespace kavelo::board
