/*
 * Builds the source text of the 8051 test programs, in SDCC's C and in A51, from a board's tables
 * and a list of calls. The case programs flatten the calls of the cases into one list, the timing
 * programs take theirs from the Timed entries, and the position k in that list names a text as
 * text_k. The code that defines the texts and the code that makes the calls must therefore walk
 * the same list with the same k. The order of the P1 writes is a contract with the code that reads
 * them back: buffer bytes case by case, or TL0 before TH0.
 */
#include "test_programs.h"

#include <cstddef>
#include <cstdio>
#include <vector>

namespace kavelo::test {
namespace {

std::string c_hex(unsigned byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte & 0xFFU);
    return text;
}

// A51 writes hex as digits and H, a letter first behind a 0.
std::string a51_hex(unsigned byte) {
    char text[8];
    std::snprintf(text, sizeof text, "%02XH", byte & 0xFFU);
    // A number in A51 must begin with a digit, or it would read as a name: 0xF9 becomes 0F9H,
    // while 0x3F stays 3FH. The digits sort below 'A' in ASCII, so one comparison tells the two
    // apart.
    return text[0] >= 'A' ? std::string("0") + text : std::string(text);
}

std::string c_array(const std::string& type, const std::string& name,
                    const std::vector<unsigned>& bytes) {
    std::string text = type + " " + name + "[" + std::to_string(bytes.size()) + "] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // Sixteen bytes to a line; the comma after the last one is allowed in a C initialiser.
        text += (k % 16 == 0 ? "\n    " : " ") + c_hex(bytes[k]) + ",";
    }
    return text + "\n};\n";
}

// A C string literal of `characters`, octal escapes for all but the plain ones.
std::string c_literal(const std::string& characters) {
    std::string text = "\"";
    for (const char c : characters) {
        // Through unsigned char, so that a byte of 0x80 or more does not turn negative where char
        // is signed.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E && c != '"' && c != '\\') {
            text += c;
        } else {
            char escape[8];
            // Three octal digits are the most an escape can take, so a digit that follows is not
            // drawn into it: a line feed before '1' gives \0121, read as \012 and '1'. A hex
            // escape has no such limit.
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            text += escape;
        }
    }
    return text + "\"";
}

std::string c_long(long value) {
    // C reads -2147483648L as a minus applied to 2147483648, which a 32-bit long cannot hold, so
    // the smallest value is written as a sum.
    return value == kLongMin ? "(-2147483647L - 1)" : std::to_string(value) + "L";
}

std::string text_name(std::size_t k) { return "text_" + std::to_string(k); }

// One call in C; text `k` is a literal in code memory or the array text_k.
std::string c_call(const Call& call, std::size_t k) {
    const std::string first = std::to_string(call.value);
    const std::string second = std::to_string(call.second);
    switch (call.routine) {
        case Call::Routine::kPut:
            return "display_put(" + first + ", " + second + ");";
        case Call::Routine::kCode:
            return "display_code(" + first + ", " + second + ");";
        case Call::Routine::kDp:
            return "display_dp(" + first + ", " + second + ");";
        case Call::Routine::kClear:
            return "display_clear();";
        case Call::Routine::kNumber:
            return "display_number(" + c_long(call.value) + ", " + second + ");";
        case Call::Routine::kText:
            // SDCC keeps string literals in code memory, so such a text goes straight into the
            // call. The other memories need an array with a storage class, which c_texts defines
            // under the same k.
            return "display_text(" +
                   (call.memory == Memory::kCode ? c_literal(call.text) : text_name(k)) + ");";
    }
    // Reached only by a value outside the enumerators; the switch returns for each of them.
    return "";
}

// The arrays of the texts kept in data or xdata memory.
std::string c_texts(const std::vector<Call>& calls) {
    std::string text;
    // k counts every call, not only the texts, so the names may have gaps: if calls 1 and 4 are
    // texts in data memory, the arrays are text_1 and text_4.
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const Call& call = calls[k];
        if (call.routine != Call::Routine::kText || call.memory == Memory::kCode) continue;
        const char* space = call.memory == Memory::kData    ? "__data"
                            : call.memory == Memory::kPdata ? "__pdata"
                                                            : "__xdata";
        text.append(space).append(" char ").append(text_name(k)).append("[] = ");
        text.append(c_literal(call.text)).append(";\n");
    }
    return text;
}

std::string c_declarations(const Board& board) {
    // The const char * parameter names no memory space, which makes it a generic pointer in SDCC:
    // one display_text takes texts from code, data, pdata and xdata. The buffer has no storage
    // class here or in c_arrays, so both files must be compiled for the same memory model to agree
    // on where it lies.
    return "#include <8051.h>\n\n"
           "extern volatile unsigned char display_buffer[" +
           std::to_string(board.digits) +
           "];\n"
           "void display_put(unsigned char digit, unsigned char index);\n"
           "void display_code(unsigned char digit, unsigned char segments);\n"
           "void display_dp(unsigned char digit, unsigned char on);\n"
           "void display_clear(void);\n"
           "void display_number(long value, unsigned char decimals);\n"
           "void display_text(const char *text);\n\n";
}

std::vector<Call> all_calls(const Board& board) {
    std::vector<Call> calls;
    for (const Case& c : board.cases) calls.insert(calls.end(), c.calls.begin(), c.calls.end());
    return calls;
}

// One call in A51, the parameters in Keil C51's registers.
std::string a51_call(const Call& call, std::size_t k) {
    // An immediate operand is one byte, so the values are cut to 8 bits: a digit of -1 is passed
    // as #255.
    const std::string first = "#" + std::to_string(call.value & 0xFF);
    const std::string second = "#" + std::to_string(call.second & 0xFFU);
    auto with_two = [&](const char* routine) {
        return "        MOV     R7," + first + "\n        MOV     R5," + second +
               "\n        LCALL   " + routine + "\n";
    };
    switch (call.routine) {
        case Call::Routine::kPut:
            return with_two("display_put");
        case Call::Routine::kCode:
            return with_two("display_code");
        case Call::Routine::kDp:
            return with_two("display_dp");
        case Call::Routine::kClear:
            return "        LCALL   display_clear\n";
        case Call::Routine::kNumber: {
            // The conversion to unsigned gives the two's complement bits, and only the low 32 are
            // used, however wide the host's long is.
            const auto value = static_cast<unsigned long>(call.value);
            std::string text;
            for (unsigned r = 4; r <= 7; ++r) {
                // R4 gets the highest byte and R7 the lowest: -999 is FFFFFC19H, so R4 and R5 get
                // 0FFH, R6 0FCH and R7 19H. That fills R4 to R7, and the decimals go in R3.
                const unsigned byte = (value >> (8 * (7 - r))) & 0xFFU;
                text += "        MOV     R" + std::to_string(r) + ",#" + a51_hex(byte) + "\n";
            }
            return text + "        MOV     R3," + second + "\n        LCALL   display_number\n";
        }
        case Call::Routine::kText:
            // The address alone is enough: whatever call.memory says, a51_data_and_routines puts
            // the text in code memory.
            return "        MOV     DPTR,#" + text_name(k) + "\n        LCALL   display_text\n";
    }
    return "";
}

std::string a51_bytes(const std::string& label, const std::vector<unsigned>& bytes) {
    std::string text = label + ":";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // Each group of 16 opens its own DB line, and a comma goes only between bytes of the same
        // group, so no line ends in one.
        text.append(k % 16 == 0 ? "\n        DB      " : ",").append(a51_hex(bytes[k]));
    }
    return text + "\n";
}

// The arrays, the texts (all in code memory) and the routines after main.
std::string a51_data_and_routines(const Board& board, const std::vector<Call>& calls,
                                  const std::string& routines) {
    std::string text;
    text += a51_bytes("duan_yin", table_bytes(board));
    text += a51_bytes("display_figures", figure_bytes(board));
    text += a51_bytes("display_ascii", ascii_bytes(board));
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (calls[k].routine != Call::Routine::kText) continue;
        std::vector<unsigned> bytes(calls[k].text.begin(), calls[k].text.end());
        // Where char is signed, a character such as 0xE9 widens to FFFFFFE9H; the mask brings it
        // back to one byte.
        for (unsigned& byte : bytes) byte &= 0xFFU;
        // The closing zero must be added by hand here; in the C programs the string literal brings
        // it.
        bytes.push_back(0);
        text += a51_bytes(text_name(k), bytes);
    }
    // END has to come last, as the assembler stops reading there.
    return text + routines + "        END\n";
}

std::vector<Call> calls_of(const std::vector<Timed>& timed) {
    std::vector<Call> calls;
    calls.reserve(timed.size());
    for (const Timed& t : timed) calls.push_back(t.call);
    return calls;
}

std::string a51_start() {
    // The buffer starts at 30H, above the register banks and the bit-addressable bytes, and 8
    // digits reach 37H. The stack pointer is raised before it stores, so the first byte pushed
    // goes to 50H.
    return "display_buffer  DATA    30H\n"
           "        ORG     0\n"
           "        LJMP    main\n"
           "main:   MOV     SP,#4FH\n";
}

}  // namespace

std::string c_arrays(const Board& board, const std::string& code) {
    return "volatile unsigned char display_buffer[" + std::to_string(board.digits) + "];\n" +
           c_array("unsigned char " + code, "duan_yin", table_bytes(board)) +
           c_array("unsigned char " + code, "display_figures", figure_bytes(board)) +
           c_array("unsigned char " + code, "display_ascii", ascii_bytes(board));
}

std::string c_main(const Board& board) {
    const std::vector<Call> calls = all_calls(board);
    std::string text = c_declarations(board) + c_texts(calls) +
                       "\nstatic void show(void)\n{\n    unsigned char i;\n"
                       "    for (i = 0; i < " +
                       std::to_string(board.digits) +
                       "; ++i) {\n        P1 = display_buffer[i];\n    }\n}\n\n"
                       "void main(void)\n{\n";
    // k runs on across the cases while n starts again, so calls[k] is the same call as c.calls[n].
    // The buffer is not reset between cases: a case starts from what the one before it left.
    std::size_t k = 0;
    for (const Case& c : board.cases) {
        for (std::size_t n = 0; n < c.calls.size(); ++n, ++k) {
            text += "    " + c_call(calls[k], k) + "\n";
        }
        text += "    show();\n";
    }
    return text + "    for (;;) {\n    }\n}\n";
}

std::string a51_program(const Board& board, const std::string& routines) {
    const std::vector<Call> calls = all_calls(board);
    std::string text = a51_start();
    std::size_t k = 0;
    for (const Case& c : board.cases) {
        for (std::size_t n = 0; n < c.calls.size(); ++n, ++k) text += a51_call(calls[k], k);
        text += "        LCALL   show\n";
    }
    // The endless jump keeps main from running on into show. The loop in show ends when R0 reaches
    // the address after the last digit, 34H for 4 digits.
    text +=
        "halt:   SJMP    halt\n"
        "show:   MOV     R0,#display_buffer\n"
        "show_next:\n"
        "        MOV     A,@R0\n"
        "        MOV     P1,A\n"
        "        INC     R0\n"
        "        CJNE    R0,#display_buffer+" +
        std::to_string(board.digits) +
        ",show_next\n"
        "        RET\n";
    return text + a51_data_and_routines(board, calls, routines);
}

std::string c_timing_main(const Board& board, const std::vector<Timed>& timed) {
    const std::vector<Call> calls = calls_of(timed);
    // TMOD = 0x01 makes timer 0 a 16-bit timer. The first start and stop have no call between them
    // and give the cost of the timing itself.
    std::string text = c_declarations(board) + c_texts(calls) +
                       "\nstatic void report(void)\n{\n    P1 = TL0;\n    P1 = TH0;\n}\n\n"
                       "void main(void)\n{\n    TMOD = 0x01;\n"
                       "    TH0 = 0;\n    TL0 = 0;\n    TR0 = 1;\n    TR0 = 0;\n    report();\n";
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // The timer is cleared while stopped, and the parameters are loaded after TR0 is set, so
        // their cost is counted. It is stopped again before report(), so TL0 and TH0 belong to the
        // same count.
        text.append("    TH0 = 0;\n    TL0 = 0;\n    TR0 = 1;\n    ")
            .append(c_call(calls[k], k))
            .append("\n    TR0 = 0;\n    report();\n");
    }
    return text + "    for (;;) {\n    }\n}\n";
}

std::string a51_timing_program(const Board& board, const std::vector<Timed>& timed,
                               const std::string& routines) {
    const std::vector<Call> calls = calls_of(timed);
    const std::string start =
        "        MOV     TH0,#0\n        MOV     TL0,#0\n        SETB    TR0\n";
    const std::string stop = "        CLR     TR0\n        LCALL   report\n";
    // `start` and `stop` side by side are the empty timing; the loop then puts one call between
    // them.
    std::string text = a51_start() + "        MOV     TMOD,#1\n" + start + stop;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        text.append(start).append(a51_call(calls[k], k)).append(stop);
    }
    text +=
        "halt:   SJMP    halt\n"
        "report: MOV     P1,TL0\n"
        "        MOV     P1,TH0\n"
        "        RET\n";
    return text + a51_data_and_routines(board, calls, routines);
}

}  // namespace kavelo::test
