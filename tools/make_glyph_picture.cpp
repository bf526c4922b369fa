// Writes docs/glyphs.png: every glyph of kavelo-gen's glyph set as a
// seven-segment digit, drawn as the window draws its digit, with the same
// segment images at the places the window description gives the segment
// buttons, each labelled with its character.
// Usage: make-glyph-picture OUTPUT_DIR
#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "glyphs.h"
#include "label_font.h"
#include "png_file.h"
#include "segment_art.h"

#ifndef KAVELO_WINDOW_DESCRIPTION
#error "KAVELO_WINDOW_DESCRIPTION must name window/main_window.json"
#endif

namespace kavelo::tools {
namespace {

// A segment button: where the window puts it, and its shape.
struct SegmentPlace {
    // Coordinates as the window description gives them; the crop offsets later turn them into
    // places within a cell.
    int left = 0;
    int top = 0;
    Shape shape = Shape::dot;
};

// 图形按钮1 .. 图形按钮8 drive the segments a .. dp.
constexpr std::string_view kSegmentButtonPrefix =
    "\xe5\x9b\xbe\xe5\xbd\xa2\xe6\x8c\x89\xe9\x92\xae";

// The start of the name is enough, so hbar_off and hbar_on give the same shape.
Shape shape_of(const std::string& picture) {
    if (picture.starts_with("hbar")) return Shape::hbar;
    if (picture.starts_with("vbar")) return Shape::vbar;
    if (picture.starts_with("dot")) return Shape::dot;
    throw std::runtime_error("a segment button shows no segment image: " + picture);
}

// Entries are filed by button number, so the order of the controls in the JSON does not matter. A
// missing key, an unknown picture or an absent button throws, which main turns into exit code 1.
std::array<SegmentPlace, 8> segment_places() {
    std::ifstream file(KAVELO_WINDOW_DESCRIPTION);
    if (!file) throw std::runtime_error("cannot read " KAVELO_WINDOW_DESCRIPTION);
    const auto description = nlohmann::json::parse(file);
    std::array<SegmentPlace, 8> places;
    std::array<bool, 8> found{};
    for (const auto& control : description.at("controls")) {
        const auto name = control.at("name").get<std::string>();
        if (!name.starts_with(kSegmentButtonPrefix)) continue;
        // The prefix is cut off by its length in bytes, 12 for its four UTF-8 characters.
        // std::stoi throws if no number follows.
        const int number = std::stoi(name.substr(kSegmentButtonPrefix.size()));
        if (number < 1 || number > 8) continue;
        // Button 1 goes to index 0, which is also the number of its bit in the segment code.
        const auto i = static_cast<std::size_t>(number - 1);
        places[i] = {control.at("left").get<int>(), control.at("top").get<int>(),
                     shape_of(control.at("picture").get<std::string>())};
        found[i] = true;
    }
    // Without this check a missing button would be drawn as a dot at 0, 0, the defaults of
    // SegmentPlace.
    for (const bool f : found) {
        if (!f) throw std::runtime_error("the window description lacks a segment button");
    }
    return places;
}

// One cell: the part of the shape box that holds the digit, and the label below.
constexpr int kCropLeft = 36;
constexpr int kCropTop = 30;
constexpr int kCellWidth = 118;
constexpr int kDigitHeight = 180;
constexpr int kLabelScale = 3;
// 180 + 7 * 3 + 12 = 213 pixels; the last 12 are the room under the label, bottom outline
// included.
constexpr int kCellHeight = kDigitHeight + label_font_height * kLabelScale + 12;
constexpr int kColumns = 9;
constexpr Rgb kOutline{192, 192, 192};  // the shape box's outline
constexpr Rgb kInk{0, 0, 0};

// Copies the image's coloured pixels: white is transparent on the buttons.
void paste(RgbImage& canvas, const RgbImage& image, int left, int top) {
    // at() checks no bounds, so the coloured pixels must land on the canvas once the crop offsets
    // are taken off.
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            // A skipped white corner leaves what an earlier segment drew there; where coloured
            // pixels overlap, the later segment wins.
            if (image.at(col, row) != white) canvas.at(left + col, top + row) = image.at(col, row);
        }
    }
}

void draw_label(RgbImage& canvas, std::string_view character, int centre, int top) {
    const auto* rows = label_glyph(character);
    if (rows == nullptr) throw std::runtime_error("no label for a glyph of the set");
    // The label is 15 pixels wide and 15 / 2 gives 7, so with centre 59 it takes columns 52 to 66,
    // seven on either side of the centre.
    const int left = centre - label_font_width * kLabelScale / 2;
    for (int row = 0; row < label_font_height; ++row) {
        for (int col = 0; col < label_font_width; ++col) {
            if ((*rows)[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#') {
                continue;
            }
            // Each set font pixel becomes a block of kLabelScale x kLabelScale pixels.
            for (int dy = 0; dy < kLabelScale; ++dy) {
                for (int dx = 0; dx < kLabelScale; ++dx) {
                    canvas.at(left + col * kLabelScale + dx, top + row * kLabelScale + dy) = kInk;
                }
            }
        }
    }
}

// Each cell draws all four of its sides, so the line between two neighbouring cells is two pixels
// wide.
void draw_outline(RgbImage& canvas, int left, int top) {
    for (int col = left; col < left + kCellWidth; ++col) {
        canvas.at(col, top) = kOutline;
        canvas.at(col, top + kCellHeight - 1) = kOutline;
    }
    for (int row = top; row < top + kCellHeight; ++row) {
        canvas.at(left, row) = kOutline;
        canvas.at(left + kCellWidth - 1, row) = kOutline;
    }
}

RgbImage draw_glyph_picture() {
    const auto places = segment_places();
    // Unlit and lit image of each shape, in the order of Shape.
    std::vector<RgbImage> images;
    for (const Shape shape : {Shape::dot, Shape::hbar, Shape::vbar}) {
        for (const bool lit : {false, true}) images.push_back(draw_segment_image(shape, lit));
    }
    const auto image_of = [&](Shape shape, bool lit) -> const RgbImage& {
        // Two images per shape, unlit first: the lit horizontal bar is at 1 * 2 + 1 = 3.
        // Reordering Shape or the loops above would mix up the images.
        return images.at(static_cast<std::size_t>(shape) * 2 + (lit ? 1 : 0));
    };

    const auto glyphs = kavelo::cli::glyph_set();
    // Rounds up, so a partly filled last row gets its full height: 19 glyphs give (19 + 8) / 9 = 3
    // rows.
    const int rows = static_cast<int>((glyphs.size() + kColumns - 1) / kColumns);
    RgbImage canvas(kColumns * kCellWidth, rows * kCellHeight, white);
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        // Cells fill row by row: glyph 10 is in column 1 of row 1, at left 118 and top 213.
        const int left = static_cast<int>(k % kColumns) * kCellWidth;
        const int top = static_cast<int>(k / kColumns) * kCellHeight;
        const auto code = std::get<unsigned>(kavelo::cli::segment_code(glyphs[k].segments));
        for (std::size_t segment = 0; segment < places.size(); ++segment) {
            const SegmentPlace& place = places[segment];
            // Bit 0 belongs to button 1, and so on up to bit 7: code 6, binary 110, lights buttons
            // 2 and 3.
            const bool lit = ((code >> segment) & 1U) != 0;
            paste(canvas, image_of(place.shape, lit), left + place.left - kCropLeft,
                  top + place.top - kCropTop);
        }
        draw_label(canvas, glyphs[k].character, left + kCellWidth / 2, top + kDigitHeight);
        // Drawn after the segments, so the frame stays whole where a segment reaches the cell's
        // border.
        draw_outline(canvas, left, top);
    }
    return canvas;
}

}  // namespace
}  // namespace kavelo::tools

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-glyph-picture OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        // The picture is drawn and encoded before write_file runs, so an error in the window
        // description or a missing label leaves an existing file untouched.
        kavelo::tools::write_file(dir / "glyphs.png",
                                  kavelo::tools::encode_png(kavelo::tools::draw_glyph_picture()));
    } catch (const std::exception& e) {
        std::cerr << "make-glyph-picture: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
