// Code page 936's double-byte codes in the browser build, from the browser's
// own GBK decoder (kv_gbk_table, window/web/gbk.js), as the page encodes what
// the user types. Its two-byte codes are those of Python's gbk codec, which
// makes the table of the other builds, but for the user-defined areas, which
// it maps to private-use characters and the code page leaves undefined: the
// page leaves those out.
#include "gbk_table.h"

extern "C" void kv_gbk_table(char16_t* out, std::size_t count);

namespace kavelo::encoding::detail {

const GbkTable& gbk_to_unicode() {
    static const GbkTable table = [] {
        GbkTable t{};
        kv_gbk_table(t.data(), t.size());
        return t;
    }();
    return table;
}

}  // namespace kavelo::encoding::detail
