/*
 * Generates, as text with CR LF line ends, the C code that scans a multiplexed display from timer
 * 0 of an 8051. The tick and its reload value come from timer0_tick, while the routines refer to
 * the segment and digit-select tables by the names in the options, so those tables must stand
 * before them in the output. At run time the setter fills a buffer of indices, and the interrupt
 * routine turns one of them into a segment code at each tick. The declarations repeat the
 * signatures of the definitions, so the two must change together.
 */
#include "scan_module.h"

#include <cstdint>
#include <variant>

#include "digit_select.h"
#include "timer_reload.h"

namespace kavelo::cli {
namespace {

constexpr std::string_view kEnd = "\r\n";

std::string hex_byte(unsigned value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Only the low eight bits are written, always as two digits: 5 gives "0x05".
    return std::string("0x") + kDigits[(value >> 4) & 0xFU] + kDigits[value & 0xFU];
}

std::string port(unsigned number) { return "P" + std::to_string(number); }

// The interrupt attribute of timer 0 in the dialect.
std::string_view timer0_interrupt(Dialect dialect) {
    return dialect == Dialect::kSdcc ? " __interrupt(1)" : " interrupt 1";
}

// The byte that turns every segment off.
unsigned segments_off(const DisplayOptions& display) {
    // A common-cathode segment lights on a 1 and a common-anode one on a 0, so the dark byte
    // depends on the table in use.
    return writes_cathode(display) ? 0x00 : 0xFF;
}

// Makes the same test as segments_off, so the blank byte and the table agree in polarity. The
// cathode table is taken whenever it is written.
const std::string& segment_array(const Options& options) {
    return writes_cathode(options.display) ? options.cathode_name : options.anode_name;
}

std::string line(std::string_view text) { return std::string(text) + std::string(kEnd); }

}  // namespace

std::string scan_includes(const Options& options) {
    // c_table puts a blank line after its includes only if there are some, so the result here must
    // be truly empty without a scan.
    if (!options.display.scan.enabled) return "";
    return line(options.dialect == Dialect::kSdcc ? "#include <8051.h>" : "#include <reg51.h>");
}

std::string scan_routines(const Options& options) {
    const DisplayOptions& display = options.display;
    const ScanOptions& scan = display.scan;
    const unsigned digits = display.digits.count;
    // Checked with the arguments.
    const auto tick = std::get<TimerTick>(timer0_tick(scan.crystal_hz, scan.refresh_hz, digits));
    const std::string count = std::to_string(digits);
    const std::string segment_port = port(scan.segment_port);
    const std::string digit_port = port(scan.digit_port);
    const std::string blank = hex_byte(segments_off(display));
    // The 16-bit reload goes into two 8-bit registers. At 12 MHz, 60 redraws and 4 digits a tick
    // is 4167 cycles, the reload is 61369 or 0xEFB9, and the halves are 0xEF and 0xB9.
    const std::string high = hex_byte(tick.reload >> 8);
    const std::string low = hex_byte(tick.reload & 0xFFU);
    const std::string table = segment_array(options);
    const std::size_t table_length = options.entries.size();
    const bool decoder = display.digits.select == DigitSelect::kDecoder;

    // The tick in microseconds, to a tenth.
    const std::uint64_t tenths_us =
        (std::uint64_t{tick.cycles} * 12 * 10000000 + scan.crystal_hz / 2) / scan.crystal_hz;
    // The last decimal digit of the count of tenths goes after the point: 41670 becomes "4167.0".
    const std::string micro = std::to_string(tenths_us / 10) + "." + std::to_string(tenths_us % 10);

    // The C table has already ended its last line, so these two line ends leave two blank lines.
    std::string text = std::string(kEnd) + std::string(kEnd);
    // The redraws a second the rounded tick gives, to a tenth.
    const std::uint64_t redraw_divisor = std::uint64_t{12} * tick.cycles * digits;
    // Adding half the divisor rounds to the nearest tenth instead of down.
    const std::uint64_t tenths_hz = (scan.crystal_hz * 10 + redraw_divisor / 2) / redraw_divisor;
    const std::string redraws =
        std::to_string(tenths_hz / 10) + "." + std::to_string(tenths_hz % 10);
    // substr(2) drops the "0x" of the low byte, so that "0xEF" and "0xB9" join as 0xEFB9.
    text += line("// Timer 0, mode 1, on a 12-clock 8051 at " + megahertz(scan.crystal_hz) +
                 " MHz: reload " + hex_byte(tick.reload >> 8) + low.substr(2) + " = 65536 - " +
                 std::to_string(tick.cycles) + ",");
    text += line("// a tick of " + std::to_string(tick.cycles) + " machine cycles (" + micro +
                 " us). One digit lights a tick, so the display of " + count +
                 (digits == 1 ? " digit" : " digits"));
    text += line("// is redrawn " + redraws + " times a second.");
    text += line("// Segments on " + segment_port + ", digit select on " + digit_port + ". Call " +
                 std::string(kScanStart) + "() once; it enables interrupts.");
    if (options.dialect == Dialect::kSdcc) {
        text += line("// SDCC needs the interrupt routine's prototype in the file of main:");
        text += line("//   void " + std::string(kScanTick) + "(void) __interrupt(1);");
    }
    text += std::string(kEnd);
    text += line("// Indices into " + table + ", one for each digit, digit 1 first.");
    // Volatile because the main program writes it while the interrupt routine reads it. C clears
    // it at startup, so each digit shows entry 0 until it is set.
    text += line("volatile unsigned char " + std::string(kScanBuffer) + "[" + count + "];");
    text += line("static unsigned char " + std::string(kScanPosition) + ";");
    text += std::string(kEnd);
    text += line("// Shows entry `index` of " + table + " on digit `digit` (0 is digit 1);");
    text += line("// a digit or an index out of range is ignored.");
    text += line("void " + std::string(kScanPut) + "(unsigned char digit, unsigned char index)");
    text += line("{");
    // The interrupt routine uses the buffer's values as table indices without a check, so the
    // setter has to keep them in range.
    text +=
        line("    if (digit < " + count + " && index < " + std::to_string(table_length) + ") {");
    text += line("        " + std::string(kScanBuffer) + "[digit] = index;");
    text += line("    }");
    text += line("}");
    text += std::string(kEnd);
    text += line("void " + std::string(kScanStart) + "(void)");
    text += line("{");
    text += line("    " + segment_port + " = " + blank + ";");
    // With a decoder no off code is written to the digit port; the blanked segments alone keep the
    // display dark until the first tick.
    if (!decoder)
        text += line("    " + digit_port + " = " + hex_byte(digits_off_code(display.digits)) + ";");
    // Keeps the high four bits, which belong to timer 1, and puts timer 0 in its 16-bit mode.
    text += line("    TMOD = (TMOD & 0xF0) | 0x01;");
    text += line("    TH0 = " + high + ";");
    text += line("    TL0 = " + low + ";");
    text += line("    ET0 = 1;");
    text += line("    TR0 = 1;");
    // Interrupts are enabled last, once the ports, the mode and the count are set.
    text += line("    EA = 1;");
    text += line("}");
    text += std::string(kEnd);
    text += line("// Blanks the segments, selects the next digit, then lights its code, so");
    text += line("// no digit shows the code of another while the select changes.");
    text += line("void " + std::string(kScanTick) + "(void)" +
                 std::string(timer0_interrupt(options.dialect)));
    text += line("{");
    // Mode 1 does not reload itself: without these two lines the next tick would come only after a
    // full 65536 cycles.
    text += line("    TH0 = " + high + ";");
    text += line("    TL0 = " + low + ";");
    text += line("    " + segment_port + " = " + blank + ";");
    text += line("    " + digit_port + " = " + display.digits.name + "[" +
                 std::string(kScanPosition) + "];");
    text += line("    " + segment_port + " = " + table + "[" + std::string(kScanBuffer) + "[" +
                 std::string(kScanPosition) + "]];");
    // Wraps before the routine returns, so the position is in range at each tick: with 4 digits it
    // runs 0, 1, 2, 3, 0.
    text += line("    if (++" + std::string(kScanPosition) + " == " + count + ") {");
    text += line("        " + std::string(kScanPosition) + " = 0;");
    text += line("    }");
    text += line("}");
    return text;
}

std::string scan_declarations(const Options& options) {
    const std::string count = std::to_string(options.display.digits.count);
    std::string text =
        line("extern volatile unsigned char " + std::string(kScanBuffer) + "[" + count + "];");
    text += line("void " + std::string(kScanPut) + "(unsigned char digit, unsigned char index);");
    text += line("void " + std::string(kScanStart) + "(void);");
    if (options.dialect == Dialect::kSdcc) {
        // The attribute must match the one timer0_interrupt puts on the definition.
        text += line("void " + std::string(kScanTick) + "(void) __interrupt(1);");
    }
    return text;
}

}  // namespace kavelo::cli
