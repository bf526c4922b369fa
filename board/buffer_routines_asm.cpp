// The buffer routines in assembler. One body serves both assemblers; only
// the way the parameters arrive differs: SDCC passes the first in DPL (a
// char), DPL/DPH/B/A (a long, DPL lowest) or DPL/DPH/B (a generic pointer),
// the second in display_xxx_PARM_2 in data memory (SDCC's small model); the
// A51 routines take Keil C51's registers (R7, R5; a long in R4..R7 with R4
// highest, the decimals in R3) and a text in code memory at DPTR. The
// number is split into figures with DIV AB, four bits at a time.
#include <cstdint>
#include <string>

#include "assembler_lines.h"
#include "buffer_routines.h"
#include "point_bits.h"

namespace kavelo::board {
namespace {

// The first and second parameter of a routine of two chars.
struct Parameters {
    std::string first;
    std::string second;
};

Parameters parameters(const AssemblerLines& out, std::string_view routine) {
    // Serves the routines of two chars; display_number and display_text fetch their wider
    // parameters themselves.
    if (out.sdas()) return {"dpl", out.symbol(std::string(routine) + "_PARM_2")};
    return {"r7", "r5"};
}

std::string decimal(unsigned value) { return "#" + std::to_string(value); }

// The instruction that applies a change of the point to A.
void change_point(AssemblerLines& out, const PointChange& change, std::string_view operand,
                  std::string_view note) {
    // ORL and ANL both accept an immediate or a register, so the operand can be a constant or the
    // R3 in which display_text keeps a waiting point.
    out.op(change.with_or ? "orl" : "anl", "a," + std::string(operand), note);
}

// Jumps to `outside` unless A is below `limit` (CJNE sets C when it is).
void unless_below(AssemblerLines& out, unsigned limit, const std::string& here,
                  const std::string& outside) {
    // Equal or not, CJNE ends up at `here`, so it acts purely as a compare. A keeps its value for
    // the caller's next step. With limit 4, A = 3 sets C and goes on, while A = 4 clears C and
    // leaves. The limit must fit in a byte, and each use needs a label of its own.
    out.op("cjne", "a," + decimal(limit) + "," + here);
    out.label(here);
    out.op("jnc", outside);
}

void parameter_comment(AssemblerLines& out, std::string_view sdas, std::string_view a51) {
    out.comment(out.sdas() ? sdas : a51);
}

void put_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    const Parameters p = parameters(out, "display_put");
    out.comment("display_put: shows entry number index of " + plan.table +
                " on digit number digit");
    out.comment("(0 is digit 1, the leftmost as seen); out of range is ignored.");
    out.comment("在第 digit 位 (0 为左起第 1 位) 显示 " + plan.table + " 的第 index 项。");
    parameter_comment(out, "digit in DPL, index in _display_put_PARM_2.",
                      "digit in R7, index in R5.");
    out.comment("Uses A, R0, DPTR.");
    out.entry("display_put");
    // An empty table has no valid index, so the routine shrinks to a bare return.
    if (plan.table_length == 0) {
        out.op("ret");
        return;
    }
    out.op("mov", "a," + p.first);
    unless_below(out, plan.digits, "display_put_digit", "display_put_done");
    // A still holds the digit after the range check, so adding the buffer's address gives the
    // digit's own byte.
    out.op("add", "a," + out.address(plan.buffer, 0));
    out.op("mov", "r0,a", "the byte of the digit");
    out.op("mov", "a," + p.second);
    // An index of one byte is always inside a table of 256 entries or more.
    if (plan.table_length < 256) {
        unless_below(out, static_cast<unsigned>(plan.table_length), "display_put_index",
                     "display_put_done");
    }
    // Loading DPTR leaves the index in A, where MOVC needs it. The buffer is written after both
    // checks have passed, so a bad digit or index leaves the display as it was.
    out.op("mov", "dptr," + out.address(plan.table, 0));
    out.op("movc", "a,@a+dptr");
    out.op("mov", "@r0,a");
    out.label("display_put_done");
    out.op("ret");
}

void code_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    const Parameters p = parameters(out, "display_code");
    out.comment("display_code: shows the segment byte segments on digit number digit");
    out.comment("as it is (in the port wiring and polarity); out of range is ignored.");
    out.comment("把段码 segments 原样放在第 digit 位。");
    parameter_comment(out, "digit in DPL, segments in _display_code_PARM_2.",
                      "digit in R7, segments in R5.");
    out.comment("Uses A, R0.");
    out.entry("display_code");
    out.op("mov", "a," + p.first);
    unless_below(out, plan.digits, "display_code_digit", "display_code_done");
    out.op("add", "a," + out.address(plan.buffer, 0));
    out.op("mov", "r0,a");
    out.op("mov", "a," + p.second);
    out.op("mov", "@r0,a");
    out.label("display_code_done");
    out.op("ret");
}

void dp_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    const Parameters p = parameters(out, "display_dp");
    out.comment("display_dp: lights (on not 0) or darkens the point after digit");
    out.comment("number digit.");
    out.comment("点亮 (on 不为 0) 或熄灭第 digit 位后面的小数点。");
    if (plan.point_on_next) {
        out.comment("Turned over or seen in a mirror: the point after a digit is drawn by");
        out.comment("the next one, and there is none after the last.");
        out.comment("数码管倒装或镜像: 一位后面的小数点由下一位画出, 最后一位后面没有。");
    }
    parameter_comment(out, "digit in DPL, on in _display_dp_PARM_2.", "digit in R7, on in R5.");
    out.comment("Uses A, R0.");
    out.entry("display_dp");
    // On a turned display the last digit has no neighbour to draw its point, so the range is one
    // shorter. With four digits, 0 .. 2 are accepted and digit 2 changes buffer byte 3.
    const unsigned limit = plan.point_on_next ? plan.digits - 1 : plan.digits;
    // Happens for a one-digit turned display, which can show no point at all.
    if (limit == 0) {
        out.op("ret");
        return;
    }
    out.op("mov", "a," + p.first);
    unless_below(out, limit, "display_dp_digit", "display_dp_done");
    out.op("add", "a," + out.address(plan.buffer, plan.point_on_next ? 1 : 0));
    out.op("mov", "r0,a", "the byte that draws the point");
    out.op("mov", "a," + p.second);
    // `on` is tested before the display byte is loaded, because both pass through A. That is why
    // each branch has its own load of @R0.
    out.op("jz", "display_dp_off");
    out.op("mov", "a,@r0");
    const PointChange light = lighting_point(plan);
    const PointChange darken = darkening_point(plan);
    change_point(out, light, out.byte(light.operand), "the point lit");
    out.op("sjmp", "display_dp_store");
    out.label("display_dp_off");
    out.op("mov", "a,@r0");
    change_point(out, darken, out.byte(darken.operand), "the point dark");
    out.label("display_dp_store");
    out.op("mov", "@r0,a");
    out.label("display_dp_done");
    out.op("ret");
}

void clear_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    out.comment("display_clear: blanks every digit. Uses R0.");
    out.comment("熄灭所有数位。");
    out.entry("display_clear");
    out.op("mov", "r0," + out.address(plan.buffer, 0));
    out.label("display_clear_next");
    out.op("mov", "@r0," + out.byte(plan.blank));
    out.op("inc", "r0");
    // The loop stops at the address just past the buffer. The test comes after the write, so it
    // relies on there being at least one digit.
    out.op("cjne",
           "r0," + out.address(plan.buffer, static_cast<int>(plan.digits)) + ",display_clear_next");
    out.op("ret");
}

// R4..R7 divided by ten in place, the remainder left in A. R4..R7 are found
// at their address in the register bank in use, so that one loop takes the
// four bytes; each byte goes in two steps of four bits, each step a number
// below 160 that DIV AB divides.
void tenth_routine(AssemblerLines& out) {
    // Long division in base 16, highest half-byte first: each step divides remainder * 16 + next
    // four bits by ten. For 123 (R7 = 0x7B, the rest 0) the high half gives 7 / 10 = 0 remainder
    // 7, the low half 7 * 16 + 11 = 123, so 12 remainder 3. R7 becomes 0x0C and A returns 3.
    out.comment("display_number_tenth: divides R4..R7 (R4 highest) by ten; the");
    out.comment("remainder in A. Uses B, R1.");
    out.comment("R4..R7 除以 10, 余数在 A 中; 每次用 DIV AB 除 4 位。");
    out.label("display_number_tenth");
    // Bits 3 and 4 of PSW select the bank and are also the bank's base address, so bank 2 gives
    // 0x10 and R4 lies at 0x14.
    out.op("mov", "a,psw");
    out.op("anl", "a," + out.byte(0x18), "the register bank in use");
    out.op("orl", "a," + out.byte(0x04));
    out.op("mov", "r1,a", "the address of R4");
    // B carries the remainder from one byte to the next; clearing it inside the loop would divide
    // each byte on its own.
    out.op("mov", "b,#0", "the remainder so far");
    out.label("display_number_tenth_byte");
    out.op("mov", "a,@r1");
    out.op("swap", "a");
    out.op("anl", "a," + out.byte(0x0F), "the high four bits");
    out.op("xch", "a,b");
    // The remainder is below 10, so its high half is 0 and SWAP multiplies it by 16 exactly.
    out.op("swap", "a", "the remainder times 16");
    out.op("orl", "a,b");
    out.op("mov", "b,#10");
    out.op("div", "ab");
    // A dividend of at most 9 * 16 + 15 = 159 gives a quotient of at most 15, which fits in four
    // bits. After SWAP the low half is 0, ready for the second half to be ORed in.
    out.op("swap", "a");
    // One exchange stores the half quotient and fetches the original byte, whose low four bits are
    // still to be divided.
    out.op("xch", "a,@r1", "the high four bits of the quotient");
    out.op("anl", "a," + out.byte(0x0F), "the low four bits");
    out.op("xch", "a,b");
    out.op("swap", "a");
    out.op("orl", "a,b");
    out.op("mov", "b,#10");
    out.op("div", "ab");
    out.op("orl", "a,@r1");
    out.op("mov", "@r1,a");
    out.op("inc", "r1");
    out.op("mov", "a,r1");
    // R4 .. R7 end in 4 .. 7 in any bank, so the low three bits turn 0 just after R7: in bank 2,
    // 0x17 goes to 0x18.
    out.op("anl", "a," + out.byte(0x07), "past R7?");
    out.op("jnz", "display_number_tenth_byte");
    out.op("mov", "a,b");
    out.op("ret");
}

// 10 to the power `exponent` (0 .. 8).
std::uint32_t power_of_ten(unsigned exponent) {
    // The largest power needed, 100000000 for eight digits, fits in 32 bits.
    std::uint32_t power = 1;
    for (unsigned k = 0; k < exponent; ++k) power *= 10;
    return power;
}

// Jumps to `wide` unless R4..R7 is below `limit`.
void unless_value_below(AssemblerLines& out, std::uint32_t limit, std::string_view wide) {
    // A four-byte subtraction from R7 up to R4 of which just the final borrow is kept, so the
    // value itself is unchanged. C must start at 0 because SUBB subtracts it too. For limit 10000
    // (0x2710) the bytes are 0x10, 0x27, 0, 0: 9999 ends with a borrow, 10000 without one and
    // jumps.
    out.op("clr", "c");
    for (unsigned k = 0; k < 4; ++k) {
        out.op("mov", "a,r" + std::to_string(7 - k));
        out.op("subb", "a," + out.byte((limit >> (8 * k)) & 0xFFU));
    }
    out.op("jnc", wide, "not below " + std::to_string(limit));
}

void number_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    // The generated routine keeps its state in registers: the value in R4..R7, shrinking by a
    // figure at each division, the pending sign in R2, the places that must still be shown in R3
    // and the buffer position in R0. display_number_tenth changes A, B and R1 besides the value,
    // so nothing may be kept in those across the call.
    const std::string figures = out.address(plan.figures, 0);
    const int last = static_cast<int>(plan.digits) - 1;
    out.comment("display_number: shows value right-aligned, the point lit decimals");
    out.comment("digits from the right (decimals 2: 1234 shows 12.34, 5 shows 0.05), a");
    out.comment("minus sign left of the first figure. A value too wide, or decimals not");
    out.comment("below the digits left beside the sign, shows a minus sign on every digit.");
    out.comment("右对齐显示 value, 小数点在右起第 decimals 位; 显示不下时每位都显示负号。");
    parameter_comment(out, "value in DPL, DPH, B, A (DPL lowest), decimals in",
                      "value in R4..R7 (R4 highest byte), decimals in R3.");
    if (out.sdas()) out.comment("_display_number_PARM_2.");
    out.comment("Uses A, B, DPTR, R0..R7.");
    out.entry("display_number");
    if (out.sdas()) {
        // A holds the top byte of the value on entry. The moves before it is saved leave A alone,
        // so they must stay ahead of any use of A.
        out.op("mov", "r7,dpl", "the value in R4..R7, R4 highest");
        out.op("mov", "r6,dph");
        out.op("mov", "r5,b");
        out.op("mov", "r4,a");
        out.op("mov", "r3," + out.symbol("display_number_PARM_2"));
    }
    out.op("mov", "r2,#0", "1 while a minus sign is to be placed");
    out.op("mov", "a,r4");
    out.op("jnb", "acc.7,display_number_size");
    out.op("clr", "c", "the size: 0 - value");
    // The borrow runs from R7 to R4, and CLR A and MOV do not disturb it. 0xFFFFFFFB becomes 5.
    // The lowest long stays 0x80000000, which the unsigned size check below then finds too wide.
    for (unsigned r = 7; r >= 4; --r) {
        out.op("clr", "a");
        out.op("subb", "a,r" + std::to_string(r));
        out.op("mov", "r" + std::to_string(r) + ",a");
    }
    // R2 doubles as the number of digits the sign takes, which the next subtraction uses.
    out.op("inc", "r2");
    out.label("display_number_size");
    out.op("mov", "a," + decimal(plan.digits));
    out.op("clr", "c");
    out.op("subb", "a,r2");
    out.op("mov", "b,a", "the digits left beside the sign");
    out.op("mov", "a,r3");
    out.op("clr", "c");
    out.op("subb", "a,b");
    // With four digits and a negative value B is 3, so decimals 2 passes and 3 does not. A
    // negative value on a one-digit display leaves B at 0 and is refused for any decimals.
    out.op("jnc", "display_number_wide", "decimals not below them");
    out.op("mov", "a,r2");
    out.op("jnz", "display_number_minus");
    // Four digits hold a positive value below 10000, but a negative one below 1000, since the sign
    // needs a place.
    unless_value_below(out, power_of_ten(plan.digits), "display_number_wide");
    out.op("sjmp", "display_number_fits");
    out.label("display_number_minus");
    unless_value_below(out, power_of_ten(plan.digits - 1), "display_number_wide");
    out.label("display_number_fits");
    out.comment("Right to left: the decimals and the units even when 0 (R3 counts");
    out.comment("them), further figures while the value lasts, the sign, blanks.");
    // R3 becomes decimals + 1, counting the units. With decimals 2 it is 3, so the value 5 still
    // yields three figures, 0.05.
    out.op("inc", "r3");
    out.op("mov", "r0," + out.address(plan.buffer, last));
    out.label("display_number_next");
    // Forced places come first, then figures for as long as the value is not 0. The sign is tried
    // once both have run out, which puts it directly left of the first figure.
    out.op("mov", "a,r3");
    out.op("jnz", "display_number_figure");
    out.op("mov", "a,r4");
    out.op("orl", "a,r5");
    out.op("orl", "a,r6");
    out.op("orl", "a,r7");
    out.op("jnz", "display_number_figure");
    out.op("mov", "a,r2");
    out.op("jz", "display_number_blank");
    // Clearing R2 makes the places further left blank instead of repeating the sign.
    out.op("mov", "r2,#0");
    out.op("mov", "dptr," + figures);
    out.op("mov", "a,#10", "the minus sign");
    out.op("movc", "a,@a+dptr");
    out.op("sjmp", "display_number_store");
    out.label("display_number_blank");
    out.op("mov", "a," + out.byte(plan.blank));
    out.op("sjmp", "display_number_store");
    out.label("display_number_figure");
    // The remainder returned in A is the figure for this place and also its index in the figures
    // table.
    out.op("lcall", "display_number_tenth");
    out.op("mov", "dptr," + figures);
    out.op("movc", "a,@a+dptr");
    // The point follows the units: drawn by the units digit unless it is the
    // last (no decimals), or by the digit after it on a turned display.
    if (plan.point_on_next) {
        // R3 is 2 at the place just right of the units. With no decimals it starts at 1 and never
        // is 2, so no point is drawn.
        out.op("cjne", "r3,#2,display_number_count", "not the first decimal");
    } else {
        out.op("cjne", "r3,#1,display_number_count", "not the units");
        // Units in the last byte mean there are no decimals, so the point is skipped there.
        out.op("cjne", "r0," + out.address(plan.buffer, last) + ",display_number_point");
        out.op("sjmp", "display_number_count");
        out.label("display_number_point");
    }
    const PointChange light = lighting_point(plan);
    change_point(out, light, out.byte(light.operand), "the point lit");
    out.label("display_number_count");
    // A holds the finished segment byte, so it waits in R3 while the count is lowered in A, and
    // the second exchange puts both back. A count of 0 stays 0; wrapping to 255 would force zeros
    // into the places left.
    out.op("xch", "a,r3", "one place fewer to show");
    out.op("jz", "display_number_counted");
    out.op("dec", "a");
    out.label("display_number_counted");
    out.op("xch", "a,r3");
    out.label("display_number_store");
    out.op("mov", "@r0,a");
    out.op("dec", "r0");
    // Filling runs leftwards and ends at the address just before the buffer, so each digit has
    // been written once.
    out.op("cjne", "r0," + out.address(plan.buffer, -1) + ",display_number_next");
    out.op("ret");
    // Reached before anything is stored in the buffer, so the dashes replace the whole old
    // picture.
    out.label("display_number_wide");
    out.op("mov", "dptr," + figures);
    out.op("mov", "a,#10", "the minus sign");
    out.op("movc", "a,@a+dptr");
    out.op("mov", "r0," + out.address(plan.buffer, 0));
    out.label("display_number_dash");
    out.op("mov", "@r0,a");
    out.op("inc", "r0");
    out.op("cjne", "r0," + out.address(plan.buffer, last + 1) + ",display_number_dash");
    out.op("ret");
}

// The next character of the text into A, the pointer moved past it. sdas8051
// reads SDCC's generic pointer (its kind in R4): code, data, pdata or xdata.
void read_character(AssemblerLines& out) {
    if (!out.sdas()) {
        // MOVC adds A to DPTR, so A must be 0 to read the character DPTR points at.
        out.op("clr", "a");
        out.op("movc", "a,@a+dptr");
        out.op("inc", "dptr");
        return;
    }
    out.op("mov", "a,r4", "the kind of pointer");
    out.op("jb", "acc.7,display_text_code");
    out.op("jnb", "acc.6,display_text_xdata");
    // Data and pdata addresses are one byte, taken from DPL. The move leaves the kind in A for the
    // next bit test.
    out.op("mov", "r1,dpl");
    out.op("jb", "acc.5,display_text_pdata");
    out.op("mov", "a,@r1", "data");
    out.op("sjmp", "display_text_read");
    out.label("display_text_pdata");
    out.op("movx", "a,@r1");
    out.op("sjmp", "display_text_read");
    out.label("display_text_xdata");
    out.op("movx", "a,@dptr");
    out.op("sjmp", "display_text_read");
    out.label("display_text_code");
    out.op("clr", "a");
    out.op("movc", "a,@a+dptr");
    out.label("display_text_read");
    // INC DPTR changes neither A nor the flags, so the character survives and the four kinds of
    // pointer share this step.
    out.op("inc", "dptr");
}

void text_routine(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    const bool next = plan.point_on_next;
    const std::string end = out.address(plan.buffer, static_cast<int>(plan.digits));
    const PointChange light = lighting_point(plan);
    // A turned display keeps the point waiting for the next digit in R3, as
    // the operand of the change: none, or the point lit.
    const std::string none = out.byte(light.with_or ? 0x00 : 0xFF);
    const std::string waiting = out.byte(light.operand);
    out.comment("display_text: shows text left-aligned. A point joins the digit before");
    out.comment("it as its point; a point first or after another point takes a blank");
    out.comment("digit of its own. Characters past the last digit are ignored, the digits");
    out.comment("left over blank, characters outside 0x20 .. 0x7E blank.");
    out.comment("左对齐显示字符串; 小数点并入前一位, 多出的字符不显示。");
    if (next) {
        out.comment("Turned over or seen in a mirror: the point after a digit is drawn by");
        out.comment("the next one, and there is none after the last.");
        out.comment("数码管倒装或镜像: 一位后面的小数点由下一位画出, 最后一位后面没有。");
    }
    parameter_comment(out, "text: SDCC generic pointer in DPL, DPH, B (a 0 ends it).",
                      "text: its address in code memory in DPTR (a 0 ends it).");
    out.comment(out.sdas() ? "Uses A, B, DPTR, R0..R4." : "Uses A, DPTR, R0, R2, R3.");
    out.entry("display_text");
    if (out.sdas()) out.op("mov", "r4,b");
    out.op("mov", "r0," + out.address(plan.buffer, 0));
    // R2 is 1 at the start and after a point, 0 after a character. For "1.5" the point finds 0 and
    // joins the 1; in "1..5" the second point finds 1 and gets a blank digit.
    out.op("mov", "r2,#1", "1: a point here takes a digit");
    // The neutral operand (0x00 for ORL, 0xFF for ANL) changes nothing, so the same instruction
    // can run at each digit whether or not a point waits.
    if (next) out.op("mov", "r3," + none, "no point waits");
    out.label("display_text_next");
    read_character(out);
    out.op("jz", "display_text_rest");
    out.op("cjne", "a," + out.byte(0x2E) + ",display_text_char", "a point?");
    out.op("mov", "a,r2");
    out.op("jnz", "display_text_dot");
    out.op("mov", "r2,#1");
    if (next) {
        out.op("mov", "r3," + waiting, "the next digit draws it");
    } else {
        // R2 was 0, so a character has already been stored and R0 is past the first byte; stepping
        // back stays inside the buffer.
        out.op("dec", "r0", "the digit before takes the point");
        out.op("mov", "a,@r0");
        change_point(out, light, out.byte(light.operand), "the point lit");
        out.op("mov", "@r0,a");
        out.op("inc", "r0");
    }
    out.op("sjmp", "display_text_next");
    out.label("display_text_dot");
    // A point that needs its own digit must find room, unlike one that joins the digit before: on
    // four digits "1234." still lights the last point.
    out.op("cjne", "r0," + end + ",display_text_dot_room");
    out.op("ret");
    out.label("display_text_dot_room");
    if (next) {
        out.op("mov", "a," + out.byte(plan.blank));
        change_point(out, light, "r3", "the point before");
        out.op("mov", "@r0,a");
        // The point just read waits in its turn, after the one before it has gone into this blank.
        // R2 is still 1, so another point would again take a digit.
        out.op("mov", "r3," + waiting);
    } else {
        // Blank byte and point are both known here, so they are merged while generating and A is
        // not needed.
        out.op("mov", "@r0," + out.byte(with_point(plan, plan.blank)), "a blank and its point");
    }
    out.op("inc", "r0");
    out.op("sjmp", "display_text_next");
    out.label("display_text_char");
    out.op("cjne", "r0," + end + ",display_text_room");
    out.op("ret", "", "past the last digit");
    out.label("display_text_room");
    out.op("mov", "r2,#0");
    // Adding 0xE0 subtracts 0x20 modulo 256 and sets C if the character was at least 0x20. 0x41
    // gives 0x21 with C set; 0x1F gives 0xFF with C clear.
    out.op("add", "a," + out.byte(0xE0), "the character - 0x20");
    out.op("jnc", "display_text_blank", "below 0x20");
    // The 95 entries have indexes 0 .. 94: 0x7E gives 94 and is shown, 0x7F gives 95 and becomes
    // blank.
    unless_below(out, 95, "display_text_range", "display_text_blank");
    // DPTR is the place in the text and is needed again for the table, so it spends the lookup on
    // the stack, taking two bytes there. The pops run in reverse order and leave the segment byte
    // in A.
    out.op("push", "dph");
    out.op("push", "dpl");
    out.op("mov", "dptr," + out.address(plan.ascii, 0));
    out.op("movc", "a,@a+dptr");
    out.op("pop", "dpl");
    out.op("pop", "dph");
    out.op("sjmp", "display_text_store");
    out.label("display_text_blank");
    out.op("mov", "a," + out.byte(plan.blank));
    out.label("display_text_store");
    if (next) {
        change_point(out, light, "r3", "the point before");
        // Once drawn, the waiting point is dropped, or the digits that follow would light it too.
        out.op("mov", "r3," + none);
    }
    out.op("mov", "@r0,a");
    out.op("inc", "r0");
    out.op("sjmp", "display_text_next");
    out.label("display_text_rest");
    // When the text fills the display, a point still waiting on a turned display is dropped here,
    // as no digit is left to draw it.
    out.op("cjne", "r0," + end + ",display_text_fill");
    out.op("ret");
    out.label("display_text_fill");
    if (next) {
        out.op("mov", "a," + out.byte(plan.blank));
        change_point(out, light, "r3", "the point before");
        // The first blank takes the waiting point; the blanks after it get the neutral operand.
        out.op("mov", "r3," + none);
        out.op("mov", "@r0,a");
    } else {
        out.op("mov", "@r0," + out.byte(plan.blank));
    }
    out.op("inc", "r0");
    out.op("sjmp", "display_text_rest");
}

// sdas8051: the symbols the routines share with the module and with C, and
// the second parameters. Non-reentrant routines never run at once, so the
// parameters share one byte, as SDCC overlays them.
void sdas_prologue(AssemblerLines& out, const BufferRoutinesPlan& plan) {
    for (const std::string& name : {plan.buffer, plan.table, plan.figures}) {
        out.verbatim("        .globl " + out.symbol(name));
    }
    if (!plan.ascii.empty()) out.verbatim("        .globl " + out.symbol(plan.ascii));
    out.verbatim("        .area DSEG (DATA)");
    // The four labels precede a single .ds 1, so they all name the same byte. A caller must store
    // its second parameter anew before each call, since a call to another of these routines
    // overwrites it.
    for (const char* routine : {"display_put", "display_code", "display_dp", "display_number"}) {
        out.verbatim(out.symbol(std::string(routine) + "_PARM_2") + "::");
    }
    out.op(".ds", "1");
    out.verbatim("        .area CSEG (CODE)");
    out.blank();
}

}  // namespace

std::string buffer_routines_asm(const BufferRoutinesPlan& plan, Dialect toolchain) {
    AssemblerLines out(toolchain);
    // The prologue comes first because it ends by switching to the code area into which the
    // routines below are assembled.
    if (out.sdas()) sdas_prologue(out, plan);
    put_routine(out, plan);
    out.blank();
    code_routine(out, plan);
    out.blank();
    dp_routine(out, plan);
    out.blank();
    clear_routine(out, plan);
    out.blank();
    number_routine(out, plan);
    out.blank();
    tenth_routine(out);
    // Without a text table there is nothing for display_text to look characters up in, so the
    // routine is left out. display_number_tenth is always emitted because display_number calls it.
    if (!plan.ascii.empty()) {
        out.blank();
        text_routine(out, plan);
    }
    return out.text();
}

}  // namespace kavelo::board
