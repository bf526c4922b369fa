/*
 * Wraps the strict encoder for tests, turning its empty optional into an exception that names the
 * refused text.
 */
#include "gbk.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "gbk_codec.h"

namespace kavelo::test {

std::string gbk(std::string_view utf8) {
    std::optional<std::string> bytes = encoding::utf8_to_gbk(utf8);
    if (!bytes) throw std::invalid_argument("no GBK form: " + std::string(utf8));
    return std::move(*bytes);
}

}  // namespace kavelo::test
