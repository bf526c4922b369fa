/*
 * Turns the designer's options into the generator's argument list and renders such a list as one
 * command line. generator_arguments has five helpers append to one shared vector in a fixed order:
 * board, clock, content, language, files. The board and clock helpers compare the options with
 * base_board and write what differs, so the list depends on the preset chosen. The vector holds
 * raw, unquoted values; quotes come in when command_line joins them into text. The order of names
 * from output_file_names matters, because the first becomes the output file and the second the
 * header.
 */
#include "designer_arguments.h"

#include <algorithm>

#include "presets.h"
#include "program_c.h"
#include "timing.h"
#include "wirings.h"

namespace kavelo::designer {
namespace {

using Arguments = std::vector<std::string>;

// kavelo-gen's characters when --chars is not given.
constexpr std::string_view kStandardCharacters = "0123456789AbcdEF";

bool is_assembler(CodeLanguage language) {
    return language == CodeLanguage::kA51 || language == CodeLanguage::kSdas;
}

bool is_program(Content content) {
    return content == Content::kSelfTest || content == Content::kDemo;
}

// A text that display_number cannot show needs the text table.
bool needs_text_table(const DesignerOptions& options) {
    // The self-test is not given options.shown, so whatever text stands there asks for no table.
    if (options.content == Content::kSelfTest) return false;
    return !board::demo_number(options.shown).has_value();
}

// Option and value go in as two elements, so a value with spaces in it is still one argument and
// needs no quoting here.
void add(Arguments& arguments, std::string_view option, std::string value) {
    arguments.emplace_back(option);
    arguments.push_back(std::move(value));
}

bool wiring_has(board::WiringKind kind, unsigned roles) {
    return (board::wiring_of(kind).roles & roles) != 0;
}

void add_board(Arguments& arguments, const DesignerOptions& options) {
    const board::Board base = base_board(options);
    // A name that is no preset counts as none, just as base_board falls back to the plain board
    // for it, so the comparisons below and the board named agree.
    const bool preset = board::preset_named(options.preset) != nullptr;
    if (preset) add(arguments, "--board", options.preset);
    // Without a preset the digit count is written even when it equals the base's, so the list
    // opens with either a board name or a count.
    if (!preset || options.digits != base.digits) {
        add(arguments, "--digits", std::to_string(options.digits));
    }
    if (options.wiring != base.wiring) {
        add(arguments, "--digit-select", std::string(board::wiring_of(options.wiring).name));
    }
    if (options.common != base.common) {
        add(arguments, "--common", options.common == board::Common::kCathode ? "cathode" : "anode");
    }
    // The base's bits are put into the pin box's own form, since options.pins is text as typed and
    // the two are compared as strings.
    const std::string base_pins = digit_list({base.segment_bits.begin(), base.segment_bits.end()});
    if (!options.pins.empty() && options.pins != base_pins) add(arguments, "--pins", options.pins);
    // Wirings with neither role get no select pins, even if the box still holds some from an
    // earlier wiring. Otherwise pins equal to the default are left out: four direct digits with no
    // pins of the base's own default to "0123", so that text adds nothing and "4567" is written.
    if (wiring_has(options.wiring, board::kDigitPinsRole | board::kDecoderRole) &&
        !options.digit_pins.empty() && options.digit_pins != default_digit_pins(options)) {
        add(arguments, "--digit-pins", options.digit_pins);
    }
    if (!options.digit_order.empty() && options.digit_order != default_digit_order(options)) {
        add(arguments, "--digit-order", options.digit_order);
    }
    if (options.flip && !base.flip) arguments.emplace_back("--flip");
    if (options.mirror && !base.mirror) arguments.emplace_back("--mirror");
}

void add_clock(Arguments& arguments, const DesignerOptions& options) {
    const board::Board base = base_board(options);
    // Crystal and refresh are compared as text, not as numbers: a refresh typed as "0100" against
    // a base of 100 is written out, and a bad value also differs and so reaches the generator.
    if (options.crystal != board::megahertz(base.crystal_hz)) {
        add(arguments, "--crystal", options.crystal);
    }
    if (options.cycle != base.cycle) add(arguments, "--cycle", std::to_string(options.cycle));
    if (options.refresh != std::to_string(base.refresh_hz)) {
        add(arguments, "--refresh", options.refresh);
    }
    if (options.timer != base.timer) add(arguments, "--timer", std::to_string(options.timer));
}

// The standard characters and, after them, those of the user's glyphs that
// they lack, so that a new glyph has its entry in the table.
std::string table_characters(const DesignerOptions& options) {
    std::string characters(kStandardCharacters);
    for (const OwnGlyph& glyph : options.glyphs) {
        // The search covers what was appended so far, so a character given by two glyphs is added
        // once. With glyphs for "-" and "A" the result is "0123456789AbcdEF-", as "A" is there
        // already.
        if (!glyph.character.empty() && characters.find(glyph.character) == std::string::npos) {
            characters += glyph.character;
        }
    }
    return characters;
}

void add_content(Arguments& arguments, const DesignerOptions& options) {
    switch (options.content) {
        case Content::kTables:
            break;
        case Content::kScan:
            arguments.emplace_back("--scan");
            break;
        case Content::kSelfTest:
            arguments.emplace_back("--self-test");
            break;
        case Content::kDemo:
            add(arguments, "--demo", options.shown);
            break;
    }
    // The text table goes before a character list: the two options are never written together. The
    // glyphs follow in either case, in the user's order and with repeats kept.
    if (needs_text_table(options)) {
        arguments.emplace_back("--ascii");
    } else if (options.content == Content::kTables &&
               table_characters(options) != kStandardCharacters) {
        add(arguments, "--chars", table_characters(options));
    }
    for (const OwnGlyph& glyph : options.glyphs) {
        add(arguments, "--glyph", glyph.character + "=" + glyph.segments);
    }
}

void add_language(Arguments& arguments, const DesignerOptions& options) {
    // The two SDCC languages share the dialect and the two assemblers share the format, so kSdas
    // gets both options and kKeilC gets neither.
    if (options.language == CodeLanguage::kSdccC || options.language == CodeLanguage::kSdas) {
        add(arguments, "--dialect", "sdcc");
    }
    if (is_assembler(options.language)) add(arguments, "--format", "asm");
}

void add_files(Arguments& arguments, const DesignerOptions& options) {
    const std::vector<std::string> names = output_file_names(options);
    add(arguments, "--encoding", "gbk");
    add(arguments, "--output", names.front());
    if (names.size() > 1) add(arguments, "--header", names[1]);
}

// What needs no quotes in a POSIX shell nor in cmd.exe.
bool plain(char c) {
    // Plain char may be signed, and then bytes from 0x80 up are negative and would fail the
    // comparison below without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return true;  // a character of the text, UTF-8
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-_.,:=/+@").find(c) != std::string_view::npos;
}

}  // namespace

// The content decides before the language: a self-test or demo is main.c alone. Every path returns
// at least one name, which add_files and run_generator rely on when they call front().
std::vector<std::string> output_file_names(const DesignerOptions& options) {
    if (is_program(options.content)) return {"main.c"};
    switch (options.language) {
        case CodeLanguage::kKeilC:
        case CodeLanguage::kSdccC:
            return {"display.c", "display.h"};
        case CodeLanguage::kA51:
            // An A51 module is included by the program, which gives it its vector.
            return {"display.inc"};
        case CodeLanguage::kSdas:
            if (options.content == Content::kScan) return {"display.asm", "display.h"};
            return {"display.asm"};
    }
    // Reached only with a value outside the enumerators; it keeps the list from being empty.
    return {"display.c"};
}

// run_generator passes one such vector both to cli::run and to command_line, so the line shown and
// the run it stands for come from the same arguments.
std::vector<std::string> generator_arguments(const DesignerOptions& options) {
    Arguments arguments;
    add_board(arguments, options);
    add_clock(arguments, options);
    add_content(arguments, options);
    add_language(arguments, options);
    add_files(arguments, options);
    return arguments;
}

std::string quoted_argument(std::string_view argument) {
    // all_of is true for an empty range, so the empty argument is tested apart; it becomes "" in
    // quotes, as unquoted it would vanish from the line and shift the arguments after it.
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), plain)) {
        return std::string(argument);
    }
    // Both read \" as a quote inside double quotes, and backslashes before a
    // quote (or the closing one) in pairs; a lone backslash before anything
    // else is itself in both. A shell would still expand $ and ` there, which a
    // display's text hardly holds and cmd.exe has no escape for.
    std::string quoted = "\"";
    // Backslashes are held back and counted until the next character shows whether they must be
    // doubled.
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 2 * 1 + 1 = 3, read back as a backslash and a
        // literal quote. Before any other character the count stays as it was, so a\b needs no
        // doubling.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled; a single one
    // left there would escape that quote and run the argument into the next.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::string command_line(const std::vector<std::string>& arguments) {
    std::string line = "kavelo-gen";
    for (const std::string& argument : arguments) line += " " + quoted_argument(argument);
    return line;
}

std::string command_line(const DesignerOptions& options) {
    return command_line(generator_arguments(options));
}

}  // namespace kavelo::designer
