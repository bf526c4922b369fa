// The program's settings in the browser: the page's local storage, one text
// under the program's name (settings_store.js).
#include <cstdlib>

#include "dom.h"
#include "native_window.h"

namespace kavelo::platform {

std::optional<std::string> load_settings(std::string_view program) {
    std::size_t length = 0;
    char* kept = kv_load_settings(program.data(), program.size(), &length);
    if (kept == nullptr) return std::nullopt;
    std::string text(kept, length);
    std::free(kept);
    return text;
}

bool store_settings(std::string_view program, const std::string& text) {
    return kv_store_settings(program.data(), program.size(), text.data(), text.size()) != 0;
}

}  // namespace kavelo::platform
