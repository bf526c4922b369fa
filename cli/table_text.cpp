#include "table_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "assembler_syntax.h"
#include "c_array.h"
#include "dialect.h"
#include "gbk_codec.h"
#include "gbk_texts.h"
#include "generated_text.h"
#include "glyphs.h"
#include "header_text.h"
#include "module_comments.h"
#include "radix.h"
#include "run_arrays.h"
#include "scan_text.h"
#include "zero_fill.h"

namespace kavelo::cli {

using encoding::gbk_to_utf8;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// sdas8051 drops what follows the 128th byte of a line, so an assembler table
// gets a line of at most 16 entries.
constexpr std::size_t kEntriesPerAsmLine = 16;
// Assembler lines: the directive in the columns 9 .. 16, entries from 17 on.
constexpr std::string_view kAsmIndent = "        ";
constexpr std::size_t kAsmEntryColumn = 16;

// One array of the output: its comment title, name, labels and entries, and
// in assembler a second comment line under the title.
struct Table {
    CArray array;
    std::string note;
};

// The digit-select table's title, 12 characters of two columns.
constexpr std::string_view kDigitTitle = "定义【数码管位选码】数组";
constexpr std::size_t kDigitTitleColumns = 2 + 24;

std::string hex_pair(unsigned code) { return board::hex_byte(code).substr(2); }

std::vector<std::string> characters(std::span<const TableEntry> entries) {
    std::vector<std::string> list;
    for (const TableEntry& entry : entries) list.push_back(entry.character);
    return list;
}

// The window's mapping (map_segments and the radix conversion) for each
// entry, in the cathode array or the anode array.
Table segment_table(const Options& options, const PinMap& pins, const RunArray& run) {
    const bool anode = run.kind == ArrayKind::kAnode;
    Table table;
    table.array.title = gbk_to_utf8(anode ? gbk::kAnodeTitle : gbk::kCathodeTitle);
    table.array.title_columns = gbk::kTitleColumns;
    table.array.name = run.name;
    table.array.labels = characters(options.entries);
    SegmentCodes bits;
    for (const TableEntry& entry : options.entries) {
        map_segments(pins, segment_string(entry.code), bits);
        Text& port_bits = anode ? bits.anode_bits : bits.cathode_bits;
        table.array.hex_pairs.push_back(zero_filled(convert_radix(port_bits, 2, 16), 2));
    }
    return table;
}

Table digit_table(const DisplayOptions& display, const RunArray& run) {
    Table table;
    table.array.title = kDigitTitle;
    table.array.title_columns = kDigitTitleColumns;
    table.array.name = run.name;
    const std::vector<unsigned> codes = board::select_bytes(display.board);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        table.array.labels.push_back(std::to_string(i + 1));
        table.array.hex_pairs.push_back(hex_pair(codes[i]));
    }
    return table;
}

// The arrays of the run, in its order.
std::vector<Table> tables_of(const Options& options, const PinMap& pins) {
    std::vector<Table> tables;
    for (const RunArray& run : run_arrays(options)) {
        tables.push_back(run.kind == ArrayKind::kDigitSelect ? digit_table(options.display, run)
                                                             : segment_table(options, pins, run));
    }
    return tables;
}

// The figures of display_number, 0 to 9 and the minus sign, which the
// assembler module has among its tables.
Table figures_table(const Options& options) {
    Table table;
    const board::Said said = board::figures_said();
    table.array.title = said.english;
    table.note = said.chinese;
    table.array.name = std::string(board::kFiguresName);
    const std::vector<unsigned> bytes = scan_figures(options);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        table.array.labels.push_back(i < 10 ? std::to_string(i) : "-");
        table.array.hex_pairs.push_back(hex_pair(bytes[i]));
    }
    return table;
}

// --- C ---------------------------------------------------------------------

std::string c_table(const Options& options, std::span<const Table> tables) {
    const DialectChoices& dialect = dialect_choices(options.dialect);
    // The scan module compiles as C89, which has no // comments, whatever the dialect.
    const CommentMarks marks = options.display.scan.enabled ? kC89Comments : dialect.comments;
    std::string text = scan_includes(options);
    if (!options.display.header.empty()) {
        text.append("#include \"").append(header_include_name(options.display.header));
        text.append("\"").append(kLineEnd);
    }
    if (!text.empty()) text.append(kLineEnd);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i != 0) text.append("\r\n\r\n\r\n");
        text.append(c_array_text(tables[i].array, dialect.code_type, marks));
    }
    return text + std::string(kLineEnd);
}

// --- assembler -------------------------------------------------------------

// The tables in the dialect's assembler; in the module, under the names its
// C side gives them (SDCC's leading underscore).
std::string asm_array(const board::AssemblerSyntax& syntax, bool module, const Table& table) {
    const CArray& array = table.array;
    std::string text = ";" + array.title + std::string(kLineEnd);
    if (!table.note.empty()) text.append(";").append(table.note).append(kLineEnd);
    if (module) text.append(syntax.symbol_prefix);
    text.append(array.name).append(syntax.global_suffix).append(kLineEnd);
    const std::span<const std::string> labels = array.labels;
    const std::span<const std::string> hex_pairs = array.hex_pairs;
    for (std::size_t first = 0; first < hex_pairs.size(); first += kEntriesPerAsmLine) {
        const std::size_t count = std::min(kEntriesPerAsmLine, hex_pairs.size() - first);
        // The labels stand above the first hex digit of their entries.
        text.append(";").append(kAsmEntryColumn, ' ');
        text.append(entry_labels(labels.subspan(first, count))).append(kLineEnd);
        std::string directive(kAsmIndent);
        directive.append(syntax.byte_directive);
        directive.resize(kAsmEntryColumn, ' ');
        text.append(directive);
        for (std::size_t i = first; i < first + count; ++i) {
            if (i != first) text.append(syntax.byte_separator);
            text.append(syntax.hex_prefix).append(hex_pairs[i]).append(syntax.hex_suffix);
        }
        text.append(kLineEnd);
    }
    return text;
}

std::string asm_table(const board::AssemblerSyntax& syntax, bool module,
                      std::span<const Table> tables) {
    std::string text;
    // Alone, the tables open the code area a relocatable assembler needs; in
    // the module, they stand in the one it opened.
    if (!module && !syntax.code_area.empty()) {
        text.append(kAsmIndent).append(syntax.code_area).append(kLineEnd).append(kLineEnd);
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i != 0) text.append(kLineEnd);
        text.append(asm_array(syntax, module, tables[i]));
    }
    return text;
}

}  // namespace

std::string table_text(const Options& options, const PinMap& pins) {
    std::vector<Table> tables = tables_of(options, pins);
    if (options.format == Format::kAsm) {
        const board::AssemblerSyntax& syntax = board::assembler_syntax(options.dialect);
        if (!options.display.scan.enabled) return asm_table(syntax, false, tables);
        tables.push_back(figures_table(options));
        return scan_module_asm(options, asm_table(syntax, true, tables));
    }
    std::string text = c_table(options, tables);
    if (options.display.scan.enabled) text += scan_routines(options);
    return text;
}

}  // namespace kavelo::cli
