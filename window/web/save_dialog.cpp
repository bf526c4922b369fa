// Saving in the browser: no dialog and no file system; the core hands each
// file over as a download (save_dialog.js).
#include "dom.h"
#include "native_window.h"

namespace kavelo::platform {

bool saves_by_download() { return true; }

std::optional<std::string> choose_save_path(const Text& /*title*/,
                                            const std::string& /*file_name*/) {
    return std::nullopt;
}

bool offer_download(const std::string& file_name, const std::string& bytes) {
    return kv_offer_download(file_name.data(), file_name.size(), bytes.data(), bytes.size()) != 0;
}

}  // namespace kavelo::platform
