// The options of the whole display (digit select, --dp, --only, --header,
// --ascii, --scan): their values, and the checks that need the whole line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "args.h"
#include "display_options.h"
#include "language.h"

namespace kavelo::cli {

// What the display options said, before the checks of the whole line.
struct DisplayArgs {
    Language language = Language::kEnglish;  // of the refusals
    DisplayOptions options;
    std::optional<std::string> digit_pins;  // as given
    bool digit_on_given = false;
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
std::optional<UsageError> set_only(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_header(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_segment_port(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_digit_port(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_refresh(DisplayArgs& args, std::string_view value);
std::optional<UsageError> set_crystal(DisplayArgs& args, std::string_view value);

// --dp, --scan and --ascii: whether `arg` is one of them.
bool is_display_flag(std::string_view arg);
// Sets the flag `arg`; refuses one given twice.
std::optional<UsageError> set_display_flag(DisplayArgs& args, std::string_view arg);

// The checks that need every option, once the glyphs are resolved; lights dp
// in every entry for --dp, and moves the options into `options`.
std::optional<UsageError> finish_display_options(DisplayArgs& args, Options& options);

}  // namespace kavelo::cli
