// Writes the constants that cross from the C++ side to the page's scripts
// (control kinds, flags, background kinds, alignments) as an Emscripten JS
// library. It is compiled against description.h and run at build time, so
// the values are the compiler's own, whatever the header's layout; each
// name below is checked by a switch that must cover every enumerator.
//
// Usage: node js_constants.js OUTPUT.js
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "description.h"

namespace {

using kavelo::Background;
using kavelo::ControlFlag;
using kavelo::ControlKind;
using kavelo::HAlign;

const char* name(ControlKind kind) {
    switch (kind) {
        case ControlKind::window:
            return "window";
        case ControlKind::group_box:
            return "group_box";
        case ControlKind::label:
            return "label";
        case ControlKind::trans_label:
            return "trans_label";
        case ControlKind::edit_box:
            return "edit_box";
        case ControlKind::button:
            return "button";
        case ControlKind::picture_button:
            return "picture_button";
        case ControlKind::combo_box:
            return "combo_box";
        case ControlKind::shape_box:
            return "shape_box";
    }
    return nullptr;
}

const char* name(ControlFlag flag) {
    switch (flag) {
        case kavelo::flag_visible:
            return "flag_visible";
        case kavelo::flag_disabled:
            return "flag_disabled";
        case kavelo::flag_focus:
            return "flag_focus";
    }
    return nullptr;
}

const char* name(Background::Kind kind) {
    switch (kind) {
        case Background::Kind::face:
            return "face";
        case Background::Kind::none:
            return "none";
        case Background::Kind::colour:
            return "colour";
    }
    return nullptr;
}

const char* name(HAlign align) {
    switch (align) {
        case HAlign::left:
            return "left";
        case HAlign::centre:
            return "centre";
        case HAlign::right:
            return "right";
    }
    return nullptr;
}

// Every value an enumerator of these may have: small counts and single bits.
std::vector<int> candidates() {
    std::vector<int> values;
    values.reserve(64 + 25);
    for (int v = 0; v < 64; ++v) values.push_back(v);
    for (int bit = 6; bit < 31; ++bit) values.push_back(1 << bit);
    return values;
}

template <typename Enum>
std::string object(const char* js_name) {
    std::string items;
    for (const int v : candidates()) {
        const char* n = name(static_cast<Enum>(v));
        if (n == nullptr) continue;
        if (!items.empty()) items += ", ";
        items += std::string(n) + ": " + std::to_string(v);
    }
    return std::string("    ") + js_name + ": {" + items + "},\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: js_constants OUTPUT.js\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made at build time from window/description.h by js_constants.cpp; do not edit.\n"
        << "mergeInto(LibraryManager.library, {\n"
        << "  $KVC: {\n"
        << object<ControlKind>("ControlKind") << object<ControlFlag>("ControlFlag")
        << object<Background::Kind>("BackgroundKind") << object<HAlign>("HAlign") << "  },\n"
        << "});\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "js_constants: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
