// What kavelo-gen writes for a whole multiplexed display beyond the segment
// tables: the digit-select table, the decimal point, one array only, a header
// of declarations, a table for text and the timer-driven scan module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavelo::cli {

// Which segment arrays are written.
enum class Arrays { kBoth, kCathode, kAnode };

// How the port drives the digits' common pins.
enum class DigitSelect {
    kDirect,   // one port bit per digit, the others at the off level
    kDecoder,  // a 3-to-8 decoder: the digit's index on three port bits
};

struct DigitOptions {
    unsigned count = 0;  // 0: no digit-select table
    // Direct: the port bit of digit 1, 2, ... count. Decoder: the port bits of
    // the decoder's inputs, lowest bit first.
    std::vector<unsigned> pins;
    bool on_high = false;  // the level that turns a digit on
    DigitSelect select = DigitSelect::kDirect;
    std::string name = "wei_ma";
};

// The 8051 ports P0 .. P3 by number.
struct ScanOptions {
    bool enabled = false;
    unsigned segment_port = 0;
    unsigned digit_port = 2;
    unsigned refresh_hz = 100;  // redraws of the whole display a second
    std::uint64_t crystal_hz = 12000000;
};

struct DisplayOptions {
    DigitOptions digits;
    bool dp = false;  // light dp in every code
    Arrays only = Arrays::kBoth;
    std::string header;  // the declarations' file, or "" for none
    bool ascii = false;  // one table of the codes 0x20 .. 0x7E
    ScanOptions scan;
};

// Which segment arrays the output holds: the scan module drives one kind of
// display, common cathode unless --only anode.
inline bool writes_cathode(const DisplayOptions& display) { return display.only != Arrays::kAnode; }
inline bool writes_anode(const DisplayOptions& display) {
    return display.only == Arrays::kAnode ||
           (display.only == Arrays::kBoth && !display.scan.enabled);
}

}  // namespace kavelo::cli
