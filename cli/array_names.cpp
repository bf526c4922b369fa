/*
 * Decides whether a name can stand for an array in the generated text, and whether two names would
 * fall together there. array_name_problem first demands a plain identifier, then splits by format:
 * C output goes through c_keyword and the underscore rule, assembler output through a length limit
 * and asm_word. C words are compared as written, while assembler words are put in lower case
 * first. The word tables are constant and nothing else is kept between calls, so the two public
 * functions can be called in any order.
 */
#include "array_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "assembler_syntax.h"

namespace kavelo::cli {
namespace {

// C's keywords up to C23. Those that start with an underscore are refused
// with every other name reserved at file scope.
constexpr auto kCKeywords = std::to_array<std::string_view>(
    {"alignas",      "alignof",  "auto",          "bool",      "break",
     "case",         "char",     "const",         "constexpr", "continue",
     "default",      "do",       "double",        "else",      "enum",
     "extern",       "false",    "float",         "for",       "goto",
     "if",           "inline",   "int",           "long",      "nullptr",
     "register",     "restrict", "return",        "short",     "signed",
     "sizeof",       "static",   "static_assert", "struct",    "switch",
     "thread_local", "true",     "typedef",       "typeof",    "typeof_unqual",
     "union",        "unsigned", "void",          "volatile",  "while"});

// Keil C51's own keywords, all of them (those with underscores are also
// refused as reserved names).
constexpr auto kKeilKeywords = std::to_array<std::string_view>(
    {"_at_",      "_priority_", "_task_", "alien", "bdata",     "bit",   "code",
     "compact",   "data",       "far",    "idata", "interrupt", "large", "pdata",
     "reentrant", "sbit",       "sfr",    "sfr16", "small",     "using", "xdata"});
// The keywords GCC and Clang add to C in their default (GNU) modes.
constexpr auto kGnuKeywords = std::to_array<std::string_view>({"asm", "typeof"});
// SDCC's storage classes and function attributes, which it also takes
// without the leading underscores unless told to follow the standard strictly.
constexpr auto kSdccKeywords = std::to_array<std::string_view>(
    {"at", "banked", "bit", "code", "critical", "data", "far", "idata", "interrupt", "naked",
     "near", "nonbanked", "pdata", "reentrant", "sbit", "sfr", "sfr16", "sfr32", "using"});

// The 8051's mnemonics and registers, which both assemblers read as an
// instruction or an operand where a label would stand.
constexpr auto k8051Words = std::to_array<std::string_view>(
    {"acall", "add",  "addc", "ajmp", "anl",  "call", "cjne", "clr",  "cpl",  "da",   "dec",
     "div",   "djnz", "inc",  "jb",   "jbc",  "jc",   "jmp",  "jnb",  "jnc",  "jnz",  "jz",
     "lcall", "ljmp", "mov",  "movc", "movx", "mul",  "nop",  "orl",  "pop",  "push", "ret",
     "reti",  "rl",   "rlc",  "rr",   "rrc",  "setb", "sjmp", "subb", "swap", "xch",  "xchd",
     "xrl",   "a",    "ab",   "c",    "dptr", "pc",   "r0",   "r1",   "r2",   "r3",   "r4",
     "r5",    "r6",   "r7",   "acc",  "b",    "psw"});
// A51's directives, operators and the special function registers and bits it
// predefines for the 8051.
constexpr auto kA51Words =
    std::to_array<std::string_view>({"and",    "at",    "bit",         "bitaddressable",
                                     "bseg",   "byte",  "code",        "cseg",
                                     "data",   "db",    "dbit",        "dd",
                                     "ds",     "dseg",  "dw",          "else",
                                     "elseif", "end",   "endif",       "endm",
                                     "eq",     "equ",   "exitm",       "extern",
                                     "extrn",  "ge",    "gt",          "high",
                                     "idata",  "if",    "inblock",     "inpage",
                                     "irp",    "irpc",  "iseg",        "le",
                                     "local",  "low",   "lt",          "macro",
                                     "mod",    "name",  "ne",          "not",
                                     "or",     "org",   "overlayable", "page",
                                     "public", "rept",  "rseg",        "segment",
                                     "set",    "shl",   "shr",         "unit",
                                     "using",  "xdata", "xor",         "xseg",
                                     "p0",     "p1",    "p2",          "p3",
                                     "sp",     "dpl",   "dph",         "pcon",
                                     "tcon",   "tmod",  "tl0",         "tl1",
                                     "th0",    "th1",   "scon",        "sbuf",
                                     "ie",     "ip",    "it0",         "ie0",
                                     "it1",    "ie1",   "tr0",         "tf0",
                                     "tr1",    "tf1",   "ri",          "ti",
                                     "rb8",    "tb8",   "ren",         "sm2",
                                     "sm1",    "sm0",   "ex0",         "et0",
                                     "ex1",    "et1",   "es",          "ea",
                                     "rxd",    "txd",   "int0",        "int1",
                                     "t0",     "t1",    "wr",          "rd",
                                     "px0",    "pt0",   "px1",         "pt1",
                                     "ps",     "p",     "ov",          "rs0",
                                     "rs1",    "f0",    "ac",          "cy"});

// A51 keeps 31 characters of a name; sdas8051 reads lines of at most 128
// bytes, so a label line stays well inside both.
constexpr std::size_t kAsmNameLength = 31;

// Works on a copy, so the caller keeps the spelling it passed in. The lambda takes unsigned char
// because std::tolower is undefined for negative values other than EOF, which a plain char above
// 0x7F may turn into.
std::string lower(std::string_view text) {
    std::string l(text);
    std::transform(l.begin(), l.end(), l.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l;
}

// A linear search that minds the case, so the tables need no sorting. A caller that wants case
// ignored has to lower the word first; that works because the assembler tables are written in
// lower case throughout, and a new entry must be too.
bool listed(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The test for an empty name has to come first, since name[0] is read right after it. A digit
// passes anywhere but in front: "seg7" is an identifier, "7seg" is not.
bool is_identifier(std::string_view name) {
    // The underscore counts as a letter, so "_x" passes here; array_name_problem refuses it later
    // for C output and lets it through for an assembler.
    const auto letter = [](unsigned char c) { return std::isalpha(c) != 0 || c == '_'; };
    return !name.empty() && letter(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(),
                       [&](unsigned char c) { return letter(c) || std::isdigit(c) != 0; });
}

// The standard keywords are refused whatever the dialect, the extensions by compiler: "sbit" is
// refused for kKeil and kSdcc but is an ordinary name for kC. Case counts, so "Code" passes where
// "code" does not.
bool c_keyword(std::string_view name, Dialect dialect) {
    if (listed(kCKeywords, name)) return true;
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a dialect is added. The return below serves a value that matches no case.
    switch (dialect) {
        case Dialect::kKeil:
            return listed(kKeilKeywords, name);
        case Dialect::kSdcc:
            return listed(kSdccKeywords, name);
        case Dialect::kC:
            return listed(kGnuKeywords, name);
    }
    return false;
}

// The 8051 words are refused for any dialect, A51's own words for kKeil alone: "p0" is refused
// there and passes for kSdcc.
bool asm_word(std::string_view name, Dialect dialect) {
    // Lowering happens before either lookup, so "MOV" and "Mov" are refused like "mov", with both
    // assemblers.
    const std::string word = lower(name);
    if (listed(k8051Words, word)) return true;
    return dialect == Dialect::kKeil && listed(kA51Words, word);
}

}  // namespace

// The first test that fails picks the message, so the order of the tests is part of what the user
// sees.
std::optional<Message> array_name_problem(std::string_view name, Format format, Dialect dialect) {
    if (!is_identifier(name)) return Message::kNameNotIdentifier;
    if (format == Format::kC) {
        // Asked before the underscore rule, so that "_at_" is reported as a keyword for kKeil; for
        // another dialect it falls through and is reported as a reserved name.
        if (c_keyword(name, dialect)) return Message::kNameKeyword;
        // Reading name[0] relies on is_identifier having turned away the empty name.
        if (name[0] == '_') return Message::kNameReservedByC;
        return std::nullopt;
    }
    // A name of 31 characters passes and one of 32 is refused. C output returned above, so it has
    // no limit on length here.
    if (name.size() > kAsmNameLength) return Message::kNameTooLongForAsm;
    if (asm_word(name, dialect)) return Message::kNameReservedByAsm;
    return std::nullopt;
}

bool same_symbol(std::string_view a, std::string_view b, Format format, Dialect dialect) {
    // Both conditions are needed: "Seg" and "seg" stay two symbols in C output for any dialect,
    // and become one only where the dialect's assembler folds case.
    if (format == Format::kAsm && board::assembler_syntax(dialect).folds_case) {
        return lower(a) == lower(b);
    }
    return a == b;
}

}  // namespace kavelo::cli
