#include "dialect.h"

#include <cstddef>
#include <string_view>

namespace kavelo::cli {
namespace {

constexpr std::string_view kKeilType = "unsigned char code ";

std::string_view array_type(Dialect dialect) {
    switch (dialect) {
        case Dialect::kKeil:
            break;
        case Dialect::kSdcc:
            return "unsigned char __code ";
        case Dialect::kC:
            return "const unsigned char ";
    }
    return kKeilType;
}

}  // namespace

Text table_in_dialect(const Text& keil_table, Dialect dialect) {
    const std::string_view type = array_type(dialect);
    Text table;
    table.reserve(keil_table.size() + 2 * type.size());
    // Declarations start a line; comment lines start with "//". GBK trail
    // bytes are never '\n', so splitting at it is safe in either encoding.
    for (std::size_t start = 0; start < keil_table.size();) {
        const std::size_t newline = keil_table.find('\n', start);
        const std::size_t end = newline == Text::npos ? keil_table.size() : newline + 1;
        std::string_view line(keil_table.data() + start, end - start);
        if (line.starts_with(kKeilType)) {
            table += type;
            line.remove_prefix(kKeilType.size());
        }
        table += line;
        start = end;
    }
    return table;
}

}  // namespace kavelo::cli
