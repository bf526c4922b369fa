/*
 * Builds the C header that --header asks for, and separately looks for names that would collide.
 * Both jobs take the arrays from run_arrays and derive the other names through guard and
 * length_macro, so the clash check sees the names the text declares. The text runs from the
 * include guard through the length macros and the extern arrays sized by them to the scan module's
 * declarations, if enabled, and the closing #endif.
 */
#include "header_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "dialect.h"
#include "run_arrays.h"
#include "scan_text.h"

namespace kavelo::cli {
namespace {

constexpr std::string_view kEnd = "\r\n";

std::string line(std::string_view text) { return std::string(text) + std::string(kEnd); }

std::string upper(std::string_view text) {
    std::string u(text);
    std::transform(u.begin(), u.end(), u.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return u;
}

std::string length_macro(std::string_view array) { return upper(array) + "_LEN"; }

// The include guard from the file name: letters and digits kept, the rest _;
// never starting with _ or a digit, which C keeps or forbids.
std::string guard(const std::string& header_path) {
    std::string g;
    for (const unsigned char c : header_include_name(header_path)) {
        // Each byte of a UTF-8 character outside ASCII gives its own _. out/my-table.h becomes
        // MY_TABLE_H, and 7seg.h ends as KAVELO_7SEG_H.
        g += std::isalnum(c) != 0 && c < 0x80 ? static_cast<char>(std::toupper(c)) : '_';
    }
    if (g.empty() || g[0] == '_' || std::isdigit(static_cast<unsigned char>(g[0])) != 0) {
        g = "KAVELO_" + g;
    }
    return g;
}

}  // namespace

std::string header_include_name(const std::string& header_path) {
    const std::size_t slash = header_path.find_last_of("/\\");
    return slash == std::string::npos ? header_path : header_path.substr(slash + 1);
}

std::string header_text(const Options& options) {
    const std::string g = guard(options.display.header);
    std::string text = line("#ifndef " + g) + line("#define " + g) + std::string(kEnd);
    const std::vector<RunArray> arrays = run_arrays(options);
    for (const RunArray& array : arrays) {
        text += line("#define " + length_macro(array.name) + " " + std::to_string(array.length));
    }
    text += std::string(kEnd);
    // The array name follows this type directly, so code_type has to end in its own separator.
    const std::string type(dialect_choices(options.dialect).code_type);
    for (const RunArray& array : arrays) {
        text += line("extern " + type + array.name + "[" + length_macro(array.name) + "];");
    }
    if (options.display.scan.enabled) text += std::string(kEnd) + scan_declarations(options);
    return text + std::string(kEnd) + line("#endif");
}

std::optional<std::string> header_name_clash(const Options& options) {
    const bool header = !options.display.header.empty();
    std::vector<std::string> names;
    if (header) names.push_back(guard(options.display.header));
    for (const RunArray& array : run_arrays(options)) {
        names.push_back(array.name);
        // Upper-casing can merge names C keeps apart: arrays ma and MA both give MA_LEN, which is
        // reported as a clash.
        if (header) names.push_back(length_macro(array.name));
    }
    if (options.display.scan.enabled) {
        for (std::string& name : scan_names(options)) names.push_back(std::move(name));
    }
    // The comparison is case-sensitive, and the earliest name that has a later duplicate is
    // returned.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j]) return names[i];
        }
    }
    return std::nullopt;
}

}  // namespace kavelo::cli
