// The C dialects kavelo writes, and each one's choices as data: the window's
// table, kavelo-gen's tables and header, and the board's scan module all read
// them here, so that a dialect is described in one place.
#pragma once

#include <string_view>

namespace kavelo {

// Keil: C51 (and A51). SDCC: SDCC's C (and sdas8051). C: standard C, tables only.
enum class Dialect { kKeil, kSdcc, kC };

// How a comment line opens and closes.
struct CommentMarks {
    std::string_view open;
    std::string_view close;  // after the line's last blank
};

// C89's comments, the only ones SDCC's C89 modes (--std-c89, --std-sdcc89)
// know; the scan module keeps to them in every dialect.
inline constexpr CommentMarks kC89Comments{"/*", "*/"};

struct DialectChoices {
    std::string_view name;  // as --dialect takes it
    // The type that starts a declaration in code memory, followed by a blank.
    std::string_view code_type;
    // A byte in the 8051's internal data memory, which the scan routine
    // reaches through R0 and direct addresses whatever the memory model.
    std::string_view data_type;
    CommentMarks comments;  // the comment line above an array
    // The header that names the 8051's registers; "" in standard C.
    std::string_view register_header;
    // The interrupt routine's attribute, its number between the two.
    std::string_view interrupt_open;
    std::string_view interrupt_close;
    // AUXR (0x8E) of 1T 8051s, which the register header lacks.
    std::string_view auxr_declaration;
    // The interrupt routine is written in the compiler's inline assembler, so
    // its cycles are those counted (SDCC's __asm); else in C.
    bool tick_in_assembler = false;
    // The header declares the interrupt routine: SDCC places an interrupt's
    // vector in the file that sees its prototype, the one with main.
    bool interrupt_prototype = false;
};

// Keil C51: "code" and "data", "//" comments (C51 takes them as the window
// writes them), "interrupt n".
inline constexpr DialectChoices kKeilChoices{.name = "keil",
                                             .code_type = "unsigned char code ",
                                             .data_type = "unsigned char data ",
                                             .comments = {"//", ""},
                                             .register_header = "reg51.h",
                                             .interrupt_open = " interrupt ",
                                             .interrupt_close = "",
                                             .auxr_declaration = "sfr AUXR = 0x8E;",
                                             .tick_in_assembler = false,
                                             .interrupt_prototype = false};

// SDCC: its storage classes spelled with underscores, C89 comments, the tick
// a naked routine in inline assembler.
inline constexpr DialectChoices kSdccChoices{.name = "sdcc",
                                             .code_type = "unsigned char __code ",
                                             .data_type = "unsigned char __data ",
                                             .comments = kC89Comments,
                                             .register_header = "8051.h",
                                             .interrupt_open = " __interrupt(",
                                             .interrupt_close = ") __naked",
                                             .auxr_declaration = "__sfr __at(0x8E) AUXR;",
                                             .tick_in_assembler = true,
                                             .interrupt_prototype = true};

// Standard C: no storage class for code memory, so const; "//" from C99 on.
inline constexpr DialectChoices kStandardChoices{.name = "c",
                                                 .code_type = "const unsigned char ",
                                                 .data_type = "",
                                                 .comments = {"//", ""},
                                                 .register_header = "",
                                                 .interrupt_open = "",
                                                 .interrupt_close = "",
                                                 .auxr_declaration = "",
                                                 .tick_in_assembler = false,
                                                 .interrupt_prototype = false};

inline const DialectChoices& dialect_choices(Dialect dialect) {
    switch (dialect) {
        case Dialect::kKeil:
            break;
        case Dialect::kSdcc:
            return kSdccChoices;
        case Dialect::kC:
            return kStandardChoices;
    }
    return kKeilChoices;
}

}  // namespace kavelo
