#include "table_text.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "gbk_codec.h"
#include "gbk_texts.h"
#include "glyphs.h"
#include "radix.h"
#include "zero_fill.h"

namespace kavelo::cli {

using encoding::gbk_to_utf8;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The comment marker "//" and 定义【共阴数码管段码】数组, 13 characters of two
// columns each, as the window writes them.
constexpr std::size_t kCommentMarkerBytes = 2;
constexpr std::size_t kTitleColumns = 28;
// A label and its blanks take the five columns of an entry "0x3F,".
constexpr std::size_t kEntryColumns = 5;
// sdas8051 drops what follows the 128th byte of a line, so an assembler table
// gets a line of at most 16 entries.
constexpr std::size_t kEntriesPerAsmLine = 16;
// Assembler lines: the directive in the columns 9 .. 16, entries from 17 on.
constexpr std::string_view kAsmIndent = "        ";
constexpr std::size_t kAsmEntryColumn = 16;

struct Codes {
    std::vector<std::string> cathode;  // two uppercase hex digits each
    std::vector<std::string> anode;
};

// The window's mapping (map_segments and the radix conversion) for each entry.
Codes codes_of(std::span<const TableEntry> entries, const PinMap& pins) {
    Codes codes;
    SegmentCodes bits;
    for (const TableEntry& entry : entries) {
        map_segments(pins, segment_string(entry.code), bits);
        codes.cathode.push_back(zero_filled(convert_radix(bits.cathode_bits, 2, 16), 2));
        codes.anode.push_back(zero_filled(convert_radix(bits.anode_bits, 2, 16), 2));
    }
    return codes;
}

// 定义【共阴数码管段码】数组 or 定义【共阳数码管段码】数组, in UTF-8.
std::string title(bool anode) {
    const std::string_view header = anode ? gbk::kAnodeHeader : gbk::kCathodeHeader;
    return gbk_to_utf8(header.substr(kCommentMarkerBytes, kTitleColumns - kCommentMarkerBytes));
}

// Columns a character takes in an editor: two for any but ASCII, as in GBK.
std::size_t columns(std::string_view character) {
    return static_cast<unsigned char>(character[0]) < 0x80 ? 1 : 2;
}

// The characters, each standing above its entry of five columns.
std::string labels(std::span<const TableEntry> entries) {
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        line += entries[i].character;
        if (i + 1 < entries.size()) line.append(kEntryColumns - columns(entries[i].character), ' ');
    }
    return line;
}

std::string joined(std::span<const std::string> hex_pairs, std::string_view prefix,
                   std::string_view suffix) {
    std::string list;
    for (std::size_t i = 0; i < hex_pairs.size(); ++i) {
        if (i != 0) list += ',';
        list.append(prefix).append(hex_pairs[i]).append(suffix);
    }
    return list;
}

// --- C ---------------------------------------------------------------------

// The comment line, the array and its ";".
std::string c_array(const Options& options, bool anode, std::span<const std::string> hex_pairs) {
    const std::string& name = anode ? options.anode_name : options.cathode_name;
    const std::string declarator = name + "[" + std::to_string(hex_pairs.size()) + "]={";
    // Each label stands above the "x" of its entry in the Keil declaration, in
    // every dialect, as the window's comment lines do.
    const std::size_t keil_head = array_type(Dialect::kKeil).size() + declarator.size();
    const std::size_t blanks = keil_head > kTitleColumns ? keil_head + 1 - kTitleColumns : 1;
    std::string text = "//" + title(anode);
    text.append(blanks, ' ').append(labels(options.entries)).append(" ").append(kLineEnd);
    text.append(array_type(options.dialect)).append(declarator);
    text.append(joined(hex_pairs, "0x", "")).append("};");
    return text;
}

std::string c_table(const Options& options, const Codes& codes) {
    return c_array(options, false, codes.cathode) + "\r\n\r\n\r\n" +
           c_array(options, true, codes.anode) + std::string(kLineEnd);
}

// --- assembler -------------------------------------------------------------

struct AsmSyntax {
    std::string_view preamble;     // before the first table
    std::string_view label_colon;  // after a label
    std::string_view byte_directive;
    std::string_view entry_prefix;
    std::string_view entry_suffix;
};

// A51: a label with ":", DB and hex numbers in H that start with a digit.
constexpr AsmSyntax kA51{"", ":", "DB", "0", "H"};
// sdas8051: the code area, global labels with "::", .db and C's hex numbers.
constexpr AsmSyntax kSdas{"        .area CSEG (CODE)\r\n\r\n", "::", ".db", "0x", ""};

std::string asm_array(const AsmSyntax& syntax, const Options& options, bool anode,
                      std::span<const std::string> hex_pairs) {
    const std::string& name = anode ? options.anode_name : options.cathode_name;
    std::string text = ";" + title(anode) + std::string(kLineEnd);
    text.append(name).append(syntax.label_colon).append(kLineEnd);
    const std::span<const TableEntry> entries = options.entries;
    for (std::size_t first = 0; first < hex_pairs.size(); first += kEntriesPerAsmLine) {
        const std::size_t count = std::min(kEntriesPerAsmLine, hex_pairs.size() - first);
        // The labels stand above the first hex digit of their entries.
        text.append(";").append(kAsmEntryColumn, ' ');
        text.append(labels(entries.subspan(first, count))).append(kLineEnd);
        std::string directive(kAsmIndent);
        directive.append(syntax.byte_directive);
        directive.resize(kAsmEntryColumn, ' ');
        text.append(directive);
        text.append(
            joined(hex_pairs.subspan(first, count), syntax.entry_prefix, syntax.entry_suffix));
        text.append(kLineEnd);
    }
    return text;
}

std::string asm_table(const Options& options, const Codes& codes) {
    const AsmSyntax& syntax = options.dialect == Dialect::kSdcc ? kSdas : kA51;
    return std::string(syntax.preamble) + asm_array(syntax, options, false, codes.cathode) +
           std::string(kLineEnd) + asm_array(syntax, options, true, codes.anode);
}

}  // namespace

std::string table_text(const Options& options, const PinMap& pins) {
    const Codes codes = codes_of(options.entries, pins);
    return options.format == Format::kAsm ? asm_table(options, codes) : c_table(options, codes);
}

}  // namespace kavelo::cli
