// The buffer routines as C that Keil C51 and SDCC both compile: C89 with
// block comments only, no memory-type keyword of either compiler (the arrays
// they use are declared by the module around them), so both toolchains get
// the same text. The number is split into figures a byte at a time with the
// 8-bit division (DIV AB) rather than the library's long division.
#include <cstdint>
#include <string>

#include "buffer_routines.h"
#include "generated_text.h"
#include "point_bits.h"

namespace kavelo::board {
namespace {

// The names and constants every routine uses, as C text.
struct Words {
    // Every field is pasted into the C text as it stands, so a value must already be spelled as a
    // C token or expression.
    std::string buffer;
    std::string digits;  // the number of digits
    std::string last;    // the index of the last digit
    // The byte of a dark digit in the polarity of the port, not necessarily 0x00.
    std::string blank;
    std::string dot;     // the blank byte with its point lit
    std::string light;   // the compound assignment that lights the point: "|= 0x80"
    std::string darken;  // and the one that darkens it
    // Built as entry 10 of the figures table, right behind the figures 0 to 9, so that table needs
    // at least eleven entries.
    std::string minus;   // the figure of the minus sign
};

// Gives only the operator and the operand, so the caller writes the byte to change in front of it.
// An operand 0x7F without with_or gives "&= 0x7F", used as "buffer[digit] &= 0x7F;".
std::string assignment(const PointChange& change) {
    return std::string(change.with_or ? "|= " : "&= ") + hex_byte(change.operand);
}

// The values are matched to the fields of Words by position. As all of them are strings, swapping
// two still compiles and puts the wrong text into the routines. The plan needs at least one digit,
// or the index of the last digit has no meaning.
Words words_of(const BufferRoutinesPlan& plan) {
    return {plan.buffer,
            std::to_string(plan.digits),
            std::to_string(plan.digits - 1),
            hex_byte(plan.blank),
            hex_byte(with_point(plan, plan.blank)),
            assignment(lighting_point(plan)),
            assignment(darkening_point(plan)),
            plan.figures + "[10]"};
}

// 10 to the power `exponent` (0 .. 8), as an unsigned long constant.
std::string power_of_ten(unsigned exponent) {
    // An exponent of 3 multiplies three times and gives "1000UL"; 0 skips the loop and gives
    // "1UL". The UL suffix makes the constant unsigned long, the type of the magnitude it is
    // compared with.
    std::uint64_t power = 1;
    for (unsigned k = 0; k < exponent; ++k) power *= 10;
    return std::to_string(power) + "UL";
}

// Writes display_put, which copies one table entry into the buffer. The bounds are compiled in as
// numbers, so the text has to be generated again when the table or the digit count changes.
std::string put_routine(const BufferRoutinesPlan& plan, const Words& w) {
    const std::size_t length = plan.table_length;
    std::string text;
    text += line("/* Shows entry number index of " + plan.table + " on digit number digit (0 is");
    text +=
        line("   digit 1, the leftmost as seen); a digit or an index out of range is ignored. */");
    text += line("/* 在第 digit 位 (0 为左起第 1 位) 显示 " + plan.table +
                 " 的第 index 项; 超出范围的不理会。 */");
    text += line("void display_put(unsigned char digit, unsigned char index)");
    text += line("{");
    // Without entries there is no index to accept, so the routine does nothing; the casts to void
    // keep the compilers from complaining about unused parameters.
    if (length == 0) {
        text += line("    (void)digit;");
        text += line("    (void)index;");
    } else {
        // An unsigned char index is always below a table of 256 entries or more.
        const std::string index_check = length > 255 ? "" : " && index < " + std::to_string(length);
        // With 4 digits and 20 entries this reads "if (digit < 4 && index < 20) {". A table of
        // exactly 255 entries still gets the index check, as index 255 lies just past its end.
        text += line("    if (digit < " + w.digits + index_check + ") {");
        // The whole byte is replaced, point included, so a program calls display_dp after
        // display_put. On a turned display the point lost here is the one belonging to the digit
        // before.
        text += line("        " + w.buffer + "[digit] = " + plan.table + "[index];");
        text += line("    }");
    }
    text += line("}");
    return text;
}

// Takes no plan because the byte is stored without a table or a change of polarity. Like
// display_put it replaces the whole byte, the point bit included.
std::string code_routine(const Words& w) {
    std::string text;
    text += line("/* Shows the segment byte segments on digit number digit as it is: in the");
    text += line("   wiring and polarity of the port. A digit out of range is ignored. */");
    text +=
        line("/* 把段码 segments 原样放在第 digit 位 (按端口的接线和极性); 超出范围的不理会。 */");
    text += line("void display_code(unsigned char digit, unsigned char segments)");
    text += line("{");
    text += line("    if (digit < " + w.digits + ") {");
    text += line("        " + w.buffer + "[digit] = segments;");
    text += line("    }");
    text += line("}");
    return text;
}

// Writes display_dp, which changes one buffer byte in place and leaves the other segments of the
// digit alone. Which byte that is depends on whether the next digit draws the point.
std::string dp_routine(const BufferRoutinesPlan& plan, const Words& w) {
    std::string text;
    text += line("/* Lights (on not 0) or darkens the point after digit number digit. */");
    text += line("/* 点亮 (on 不为 0) 或熄灭第 digit 位后面的小数点。 */");
    if (plan.point_on_next) {
        text += line("/* Turned over or seen in a mirror: the point after a digit is drawn by the");
        text += line("   next one, and there is none after the last. */");
        text += line("/* 数码管倒装或镜像: 一位后面的小数点由下一位画出, 最后一位后面没有。 */");
    }
    text += line("void display_dp(unsigned char digit, unsigned char on)");
    text += line("{");
    // With a single digit no next one exists to draw the point. The general form would read "digit
    // < 0", which is never true for an unsigned char, so a body that ignores both parameters is
    // written instead.
    if (plan.point_on_next && plan.digits == 1) {
        text += line("    (void)digit;");
        text += line("    (void)on;");
        text += line("}");
        return text;
    }
    // The limit and the index move together: with 4 digits a turned display accepts digit 0 to 2
    // and writes bytes 1 to 3, while an upright one accepts and writes 0 to 3.
    const std::string limit = plan.point_on_next ? w.last : w.digits;
    const std::string place = plan.point_on_next ? "digit + 1" : "digit";
    text += line("    if (digit < " + limit + ") {");
    text += line("        if (on) {");
    text += line("            " + w.buffer + "[" + place + "] " + w.light + ";");
    text += line("        } else {");
    text += line("            " + w.buffer + "[" + place + "] " + w.darken + ";");
    text += line("        }");
    text += line("    }");
    text += line("}");
    return text;
}

// Stores the blank byte in each place of the buffer, which also darkens the points.
std::string clear_routine(const Words& w) {
    std::string text;
    text += line("/* Blanks every digit. */");
    text += line("/* 熄灭所有数位。 */");
    text += line("void display_clear(void)");
    text += line("{");
    text += line("    unsigned char digit;");
    text += line("    for (digit = 0; digit < " + w.digits + "; ++digit) {");
    text += line("        " + w.buffer + "[digit] = " + w.blank + ";");
    text += line("    }");
    text += line("}");
    return text;
}

// The helper that divides the number being shown by ten.
std::string tenth_routine() {
    // The work bytes and the function are static, so they stay private to the module.
    // display_number fills the bytes, then calls display_tenth once per figure; each call leaves
    // the quotient in the bytes for the next one.
    std::string text;
    text += line("/* The number being shown, highest byte first. */");
    text += line("static unsigned char display_work[4];");
    text += kLineEnd;
    text += line("/* Divides display_work by ten and returns the remainder, four bits at a");
    text += line("   time: each step divides a number below 160 by ten, which the 8051 does");
    text += line("   with one instruction, where a long division would call the library. */");
    text +=
        line("/* display_work 除以 10, 返回余数; 每次只除 4 位, 用 8 位除法代替长整数除法。 */");
    text += line("static unsigned char display_tenth(void)");
    text += line("{");
    text += line("    unsigned char i;");
    text += line("    unsigned char part;");
    text += line("    unsigned char high;");
    text += line("    unsigned char rest;");
    text += line("    rest = 0;");
    text += line("    /* Dividing by (unsigned char)10 keeps the division 8-bit: SDCC divides");
    text += line("       ints otherwise. */");
    text += line("    for (i = 0; i < 4; ++i) {");
    // The remainder is at most 9, so part is at most 9 * 16 + 15 = 159 and fits a byte. For 1234
    // the last two bytes are 0x04 and 0xD2: the first leaves the remainder 4, then 0x4D = 77 gives
    // 7 remainder 7, and 0x72 = 114 gives 11 remainder 4. The last byte becomes 0x7B = 123.
    text += line("        part = (unsigned char)((rest << 4) | (display_work[i] >> 4));");
    // The upper half of the quotient waits in a variable because the low half of display_work[i]
    // has yet to be read. Neither half exceeds 15, as 159 / 10 is 15, so they join without
    // overlapping.
    text += line("        high = part / (unsigned char)10;");
    text += line("        rest = part % (unsigned char)10;");
    text += line("        part = (unsigned char)((rest << 4) | (display_work[i] & 0x0F));");
    text += line(
        "        display_work[i] = (unsigned char)((high << 4) | (part / (unsigned char)10));");
    text += line("        rest = part % (unsigned char)10;");
    text += line("    }");
    // The final remainder is 0 to 9, the rightmost figure of the number, and serves directly as an
    // index into the figures table.
    text += line("    return rest;");
    text += line("}");
    return text;
}

// Writes display_number in four stages: take the sign off, reject what does not fit, fill the
// digits from the right with display_tenth, and light the point last. On a display of 6 digits,
// -1234 with 2 decimals gives a blank, the minus sign, 1, 2 with its point, 3 and 4.
std::string number_routine(const BufferRoutinesPlan& plan, const Words& w) {
    // The point lights on the units digit, or with a turned display on the
    // digit after it; decimals is at least 1 there, so the index is in range.
    const std::string point_digit =
        plan.point_on_next ? w.digits + " - decimals" : w.last + " - decimals";
    std::string text;
    text += line("/* Shows value right-aligned, the point lit decimals digits from the right");
    text += line("   (decimals 2: 1234 shows 12.34, 5 shows 0.05), a minus sign left of the");
    text += line("   first figure. A value too wide, or decimals not below the digits left");
    text += line("   beside the sign, shows a minus sign on every digit. */");
    text += line("/* 右对齐显示 value, 小数点在右起第 decimals 位 (decimals 为 2: 1234 显示");
    text += line("   12.34, 5 显示 0.05), 负号紧靠最高位; 显示不下时每一位都显示负号。 */");
    text += line("void display_number(long value, unsigned char decimals)");
    text += line("{");
    text += line("    unsigned long magnitude;");
    text += line("    unsigned char minus;");
    text += line("    unsigned char places;");
    text += line("    unsigned char digit;");
    text += kLineEnd;
    text += line("    /* The size of value; 0 - LONG_MIN as unsigned long is 2147483648. */");
    text += line("    minus = 0;");
    text += line("    magnitude = (unsigned long)value;");
    text += line("    if (value < 0) {");
    text += line("        minus = 1;");
    text += line("        magnitude = 0UL - magnitude;");
    text += line("    }");
    // The sign takes a digit away from the number. With 4 digits the value may run from -999 to
    // 9999, with up to 3 decimals when positive and 2 when negative. On a single digit each
    // negative value ends here, as decimals >= 0 holds.
    text += line("    if (decimals >= " + w.digits + " - minus ||");
    text += line("        magnitude >= (minus ? " + power_of_ten(plan.digits - 1) + " : " +
                 power_of_ten(plan.digits) + ")) {");
    text += line("        for (digit = 0; digit < " + w.digits + "; ++digit) {");
    text += line("            " + w.buffer + "[digit] = " + w.minus + ";");
    text += line("        }");
    text += line("        return;");
    text += line("    }");
    // The highest byte goes first because display_tenth carries the remainder from byte 0 towards
    // byte 3.
    text += line("    display_work[0] = (unsigned char)(magnitude >> 24);");
    text += line("    display_work[1] = (unsigned char)(magnitude >> 16);");
    text += line("    display_work[2] = (unsigned char)(magnitude >> 8);");
    text += line("    display_work[3] = (unsigned char)magnitude;");
    text += kLineEnd;
    text += line("    /* Right to left: the decimals and the units even when 0, further");
    text += line("       figures while the number lasts, then the sign, then blanks. */");
    // Counts the figures that must appear even when they are 0. For 5 with 2 decimals it is 3,
    // which gives 0, 0 and 5. The check above keeps decimals below the digit count, so adding 1
    // cannot overflow.
    text += line("    places = (unsigned char)(decimals + 1);");
    // Starts one past the last digit and is lowered before use. An unsigned char never falls below
    // 0, so the loop tests for 0 at its end instead of for a negative index.
    text += line("    digit = " + w.digits + ";");
    text += line("    do {");
    text += line("        --digit;");
    text += line("        if (places != 0 ||");
    text += line(
        "            (display_work[0] | display_work[1] | display_work[2] | "
        "display_work[3]) != 0) {");
    // display_tenth changes the work bytes, so it is called exactly once for each figure stored.
    text += line("            " + w.buffer + "[digit] = " + plan.figures + "[display_tenth()];");
    // Without this test places would wrap from 0 to 255 and force zeros into the digits that
    // should stay blank.
    text += line("            if (places != 0) {");
    text += line("                --places;");
    text += line("            }");
    // Clearing minus makes the sign appear once, with blanks in the digits left of it. The range
    // check has kept a digit free for it.
    text += line("        } else if (minus) {");
    text += line("            " + w.buffer + "[digit] = " + w.minus + ";");
    text += line("            minus = 0;");
    text += line("        } else {");
    text += line("            " + w.buffer + "[digit] = " + w.blank + ";");
    text += line("        }");
    text += line("    } while (digit != 0);");
    // Comes after the loop because the loop stores whole bytes and would wipe the point. For no
    // decimals the point stays dark; on a turned display the index would otherwise be one past the
    // buffer.
    text += line("    if (decimals != 0) {");
    text += line("        " + w.buffer + "[" + point_digit + "] " + w.light + ";");
    text += line("    }");
    text += line("}");
    return text;
}

// Writes display_text, which reads the string once and fills the buffer from the left. An upright
// display adds a point to the digit already stored; a turned one remembers it until the next digit
// is written.
std::string text_routine(const BufferRoutinesPlan& plan, const Words& w) {
    const bool next = plan.point_on_next;
    std::string text;
    text += line("/* Shows text left-aligned. A point joins the digit before it as its point;");
    text += line("   a point first or after another point takes a blank digit of its own.");
    text += line("   Characters past the last digit are ignored, the digits left over blank,");
    text += line("   characters outside 0x20 .. 0x7E blank. */");
    text += line("/* 左对齐显示字符串 text; 小数点并入前一位, 开头或连续的小数点单独占一位;");
    text += line("   多出的字符不显示, 剩下的位熄灭, 0x20 .. 0x7E 以外的字符显示为空白。 */");
    if (next) {
        text += line("/* Turned over or seen in a mirror: the point after a digit is drawn by the");
        text += line("   next one, and there is none after the last. */");
        text += line("/* 数码管倒装或镜像: 一位后面的小数点由下一位画出, 最后一位后面没有。 */");
    }
    text += line("void display_text(const char *text)");
    text += line("{");
    text += line("    unsigned char digit;");
    // Unsigned, so that characters from 0x80 up compare as 128 and more and take the blank branch
    // rather than turning negative.
    text += line("    unsigned char c;");
    text += line("    unsigned char segments;");
    text += line("    unsigned char alone;  /* 1: a point here takes a digit of its own */");
    if (next) text += line("    unsigned char point;  /* 1: this digit draws the point before */");
    text += kLineEnd;
    text += line("    digit = 0;");
    // Starting at 1 sends a leading point down the path that takes its own digit, so [digit - 1]
    // is never reached while digit is 0.
    text += line("    alone = 1;");
    if (next) text += line("    point = 0;");
    text += line("    while ((c = (unsigned char)*text) != 0) {");
    text += line("        ++text;");
    // Tested before the check for a full display, so the last point of "1234." still joins the
    // fourth digit of four.
    text += line("        if (c == '.' && !alone) {");
    if (next) {
        text += line("            point = 1;");
    } else {
        text += line("            " + w.buffer + "[digit - 1] " + w.light + ";");
    }
    // A second point in a row now takes its own digit: "1..2" shows 1 with its point, a blank with
    // its point, then 2.
    text += line("            alone = 1;");
    text += line("            continue;");
    text += line("        }");
    text += line("        if (digit == " + w.digits + ") {");
    text += line("            break;");
    text += line("        }");
    text += line("        if (c == '.') {");
    text += line("            segments = " + (next ? w.blank : w.dot) + ";");
    // The range keeps the index between 0 and 0x7E - 0x20 = 94, so the character table needs 95
    // entries.
    text += line("        } else if (c >= 0x20 && c <= 0x7E) {");
    text += line("            segments = " + plan.ascii + "[c - 0x20];");
    text += line("        } else {");
    text += line("            segments = " + w.blank + ";");
    text += line("        }");
    if (next) {
        // Draws the point remembered from the digit before, then notes whether this character was
        // itself a point for the following digit to draw.
        text += line("        if (point) {");
        text += line("            segments " + w.light + ";");
        text += line("        }");
        text += line("        point = (unsigned char)(c == '.');");
    }
    text += line("        " + w.buffer + "[digit] = segments;");
    text += line("        ++digit;");
    text += line("        alone = (unsigned char)(c == '.');");
    text += line("    }");
    // Fills the rest of the buffer, so nothing of an earlier, longer text remains.
    text += line("    while (digit < " + w.digits + ") {");
    if (next) {
        // A point still waiting when the text ends lands on the first digit left over; setting it
        // to 0 keeps it off the others.
        text += line("        " + w.buffer + "[digit] = point ? " + w.dot + " : " + w.blank + ";");
        text += line("        point = 0;");
    } else {
        text += line("        " + w.buffer + "[digit] = " + w.blank + ";");
    }
    text += line("        ++digit;");
    text += line("    }");
    text += line("}");
    return text;
}

}  // namespace

// display_tenth has to come before display_number, which calls it without a prototype. A blank
// line separates the routines, and none follows the last one.
std::string buffer_routines_c(const BufferRoutinesPlan& plan, Dialect /*toolchain*/) {
    const Words w = words_of(plan);
    std::string text;
    text += put_routine(plan, w) + std::string(kLineEnd);
    text += code_routine(w) + std::string(kLineEnd);
    text += dp_routine(plan, w) + std::string(kLineEnd);
    text += clear_routine(w) + std::string(kLineEnd);
    text += tenth_routine() + std::string(kLineEnd);
    text += number_routine(plan, w);
    // display_text is written only when the plan names a character table, since its body indexes
    // that table.
    if (!plan.ascii.empty()) text += std::string(kLineEnd) + text_routine(plan, w);
    return text;
}

}  // namespace kavelo::board
