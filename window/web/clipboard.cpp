// The system clipboard in the browser (clipboard.js).
#include "dom.h"
#include "native_window.h"

namespace kavelo::platform {

bool copy_text(const Text& text) { return kv_copy_text(text.data(), text.size()) != 0; }

}  // namespace kavelo::platform
