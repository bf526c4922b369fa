// The options of the whole display (digit select, --dp, --only, --header,
// --ascii, the board, --scan and the programs): their values, and the checks
// that need the whole line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "args.h"
#include "display_options.h"
#include "language.h"
#include "presets.h"

namespace kavelo::cli {

// What the display options said, before the checks of the whole line. The
// values that depend on the wiring are kept as typed until it is known.
struct DisplayArgs {
    Language language = Language::kEnglish;  // of the refusals
    DisplayOptions options;
    const board::Preset* preset = nullptr;  // --board
    bool list_boards = false;               // --board list
    std::optional<board::WiringKind> wiring;
    std::optional<board::Common> common;
    std::optional<std::string> digit_pins;  // as given
    std::optional<bool> digit_on_high;
    std::optional<std::string> digit_order;
    std::optional<unsigned> segment_port;
    std::optional<unsigned> digit_port;
    std::optional<unsigned> refresh_hz;
    std::optional<std::uint64_t> crystal_hz;
    std::optional<unsigned> cycle;
    std::optional<unsigned> timer;
    std::optional<std::string> latch_enable;
    std::optional<std::string> idle_output;
    std::optional<std::string> enable_pins;
    std::optional<std::string> shift_pins;
    std::optional<board::FirstByte> first_byte;
    bool only_given = false;
    // The figures 0 .. 9 and - of the glyph table, for display_number.
    std::array<unsigned, 11> figures = board::Table().figures;
    // The first option given that only a table takes, and the first that only
    // --scan or only --digits takes, for the messages.
    std::string first_table_option;
    std::string first_scan_option;
    std::string first_digit_option;
    unsigned flags_seen = 0;
};

// Options with a value; each takes the value as typed.
std::optional<UsageError> set_digits(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_pins(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_on(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_select(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_order(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_only(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_common(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_board(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_header(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_segment_port(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_port(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_refresh(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_crystal(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_cycle(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_timer(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_latch_enable(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_idle_output(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_enable_pins(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_shift_pins(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_first_byte(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_demo(DisplayArgs& args, std::string_view value);

// --dp, --scan, --ascii, --flip, --mirror and --self-test: whether `arg` is one of them.
bool is_display_flag(std::string_view arg);
// Sets the flag `arg`; refuses one given twice.
std::optional<UsageError> set_display_flag(DisplayArgs& args, std::string_view arg);

// The checks that need every option, once the glyphs are resolved; lights dp
// in every entry for --dp, turns the entries for --flip and --mirror, and
// moves the options into `options`.
std::optional<UsageError> finish_display_options(DisplayArgs& args, Options& options);

// The lines of --board list.
std::string board_list(Language language);

}  // namespace kavelo::cli
