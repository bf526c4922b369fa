// Writes the program icons: OUTPUT_DIR/kavelo.ico and OUTPUT_DIR/kavelo-display.ico
// (16, 24, 32 and 48 pixels in 16 colours, 256 colours and 32-bit with alpha), their
// desktop copies OUTPUT_DIR/icons/hicolor/<N>x<N>/apps/<name>.png, and the maskable
// icon of the web app, OUTPUT_DIR/icons/kavelo-maskable-512.png.
// Usage: make-icon OUTPUT_DIR
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "ico_file.h"
#include "icon_art.h"
#include "png_file.h"

namespace {

namespace kt = kavelo::tools;

constexpr int ico_sizes[] = {16, 24, 32, 48};
constexpr int png_sizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};
constexpr int maskable_size = 512;

void write_png(const kt::RgbaImage& image, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    kt::write_file(path, kt::encode_png(image));
}

// NAME.ico and the hicolor copies NAME.png of one program's icon.
void write_icon(const std::filesystem::path& dir, const std::string& name,
                kt::RgbaImage (*draw)(int)) {
    std::vector<kt::IconImage> images;
    for (int size : ico_sizes) {
        const kt::RgbaImage art = draw(size);
        images.push_back(kt::to_16_colours(art));
        images.push_back(kt::to_256_colours(art));
        images.push_back(kt::to_true_colour(art));
    }
    kt::write_file(dir / (name + ".ico"), kt::encode_ico(images));

    for (int size : png_sizes) {
        std::string n = std::to_string(size);
        const std::string folder = n.append("x").append(std::to_string(size));
        write_png(draw(size), dir / "icons" / "hicolor" / folder / "apps" / (name + ".png"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-icon OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        write_icon(dir, "kavelo", kt::draw_icon);
        write_icon(dir, "kavelo-display", kt::draw_display_icon);
        write_png(kt::draw_maskable_icon(maskable_size),
                  dir / "icons" / ("kavelo-maskable-" + std::to_string(maskable_size) + ".png"));
    } catch (const std::exception& e) {
        std::cerr << "make-icon: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
