#include "table_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "digit_select.h"
#include "gbk_codec.h"
#include "gbk_texts.h"
#include "glyphs.h"
#include "header_text.h"
#include "radix.h"
#include "scan_module.h"
#include "zero_fill.h"

namespace kavelo::cli {

using encoding::gbk_to_utf8;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The comment marker "//" (or "/*") and 定义【共阴数码管段码】数组, 13
// characters of two columns each, as the window writes them.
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

// One array of the output: its comment title, name, labels and entries.
struct Array {
    std::string title;  // UTF-8, without the comment marker
    std::size_t title_columns = kTitleColumns;
    std::string name;
    std::vector<TableEntry> labels;      // the characters above the entries
    std::vector<std::string> hex_pairs;  // two uppercase hex digits each
};

// 定义【共阴数码管段码】数组 or 定义【共阳数码管段码】数组, in UTF-8.
std::string title(bool anode) {
    const std::string_view header = anode ? gbk::kAnodeHeader : gbk::kCathodeHeader;
    return gbk_to_utf8(header.substr(kCommentMarkerBytes, kTitleColumns - kCommentMarkerBytes));
}

// The digit-select table's title, 12 characters of two columns.
constexpr std::string_view kDigitTitle = "定义【数码管位选码】数组";
constexpr std::size_t kDigitTitleColumns = kCommentMarkerBytes + 24;

std::string hex_pair(unsigned code) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[(code >> 4) & 0xFU], kDigits[code & 0xFU]};
}

// The window's mapping (map_segments and the radix conversion) for each entry:
// the cathode array and the anode array.
std::array<Array, 2> segment_arrays(const Options& options, const PinMap& pins) {
    std::array<Array, 2> arrays;
    SegmentCodes bits;
    for (const TableEntry& entry : options.entries) {
        map_segments(pins, segment_string(entry.code), bits);
        arrays[0].hex_pairs.push_back(zero_filled(convert_radix(bits.cathode_bits, 2, 16), 2));
        arrays[1].hex_pairs.push_back(zero_filled(convert_radix(bits.anode_bits, 2, 16), 2));
    }
    arrays[0].title = title(false);
    arrays[0].name = options.cathode_name;
    arrays[1].title = title(true);
    arrays[1].name = options.anode_name;
    for (Array& array : arrays) array.labels = options.entries;
    return arrays;
}

Array digit_array(const DigitOptions& digits) {
    Array array;
    array.title = kDigitTitle;
    array.title_columns = kDigitTitleColumns;
    array.name = digits.name;
    const std::vector<unsigned> codes = digit_select_codes(digits);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        array.labels.push_back({std::to_string(i + 1), 0});
        array.hex_pairs.push_back(hex_pair(codes[i]));
    }
    return array;
}

// The arrays the options ask for, in order: cathode, anode, digit select.
std::vector<Array> arrays_of(const Options& options, const PinMap& pins) {
    const DisplayOptions& display = options.display;
    auto segments = segment_arrays(options, pins);
    std::vector<Array> arrays;
    if (writes_cathode(display)) arrays.push_back(std::move(segments[0]));
    if (writes_anode(display)) arrays.push_back(std::move(segments[1]));
    if (display.digits.count != 0) arrays.push_back(digit_array(display.digits));
    return arrays;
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
std::string c_array(const Options& options, const Array& array) {
    const std::string declarator =
        array.name + "[" + std::to_string(array.hex_pairs.size()) + "]={";
    // Each label stands above the "x" of its entry in the Keil declaration, in
    // every dialect, as the window's comment lines do.
    const std::size_t keil_head = array_type(Dialect::kKeil).size() + declarator.size();
    const std::size_t blanks =
        keil_head > array.title_columns ? keil_head + 1 - array.title_columns : 1;
    const CommentMarks marks = comment_marks(options.dialect);
    std::string text = std::string(marks.open) + array.title;
    text.append(blanks, ' ').append(labels(array.labels)).append(" ").append(marks.close);
    text.append(kLineEnd);
    text.append(array_type(options.dialect)).append(declarator);
    text.append(joined(array.hex_pairs, "0x", "")).append("};");
    return text;
}

std::string c_table(const Options& options, std::span<const Array> arrays) {
    std::string text = scan_includes(options);
    if (!options.display.header.empty()) {
        text.append("#include \"").append(header_include_name(options.display.header));
        text.append("\"").append(kLineEnd);
    }
    if (!text.empty()) text.append(kLineEnd);
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        if (i != 0) text.append("\r\n\r\n\r\n");
        text.append(c_array(options, arrays[i]));
    }
    return text + std::string(kLineEnd);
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

std::string asm_array(const AsmSyntax& syntax, const Array& array) {
    std::string text = ";" + array.title + std::string(kLineEnd);
    text.append(array.name).append(syntax.label_colon).append(kLineEnd);
    const std::span<const TableEntry> entries = array.labels;
    const std::span<const std::string> hex_pairs = array.hex_pairs;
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

std::string asm_table(const Options& options, std::span<const Array> arrays) {
    const AsmSyntax& syntax = options.dialect == Dialect::kSdcc ? kSdas : kA51;
    std::string text(syntax.preamble);
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        if (i != 0) text.append(kLineEnd);
        text.append(asm_array(syntax, arrays[i]));
    }
    return text;
}

}  // namespace

std::string table_text(const Options& options, const PinMap& pins) {
    const std::vector<Array> arrays = arrays_of(options, pins);
    if (options.format == Format::kAsm) return asm_table(options, arrays);
    std::string text = c_table(options, arrays);
    if (options.display.scan.enabled) text += scan_routines(options);
    return text;
}

}  // namespace kavelo::cli
