// Writes the six segment bitmaps (dot_off.bmp .. vbar_on.bmp) into a folder.
// Usage: make-segment-images OUTPUT_DIR
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "bmp_file.h"
#include "byte_writer.h"
#include "segment_art.h"

int main(int argc, char** argv) {
    // A wrong argument count gives exit code 2, an error while drawing or writing gives 1.
    if (argc != 2) {
        std::cerr << "usage: make-segment-images OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        // The table supplies the shape, state and file name of each image. Files are written one
        // by one, so those finished before an error stay in the folder.
        for (const auto& entry : kavelo::tools::named_segment_images) {
            const auto image = kavelo::tools::draw_segment_image(entry.shape, entry.lit);
            kavelo::tools::write_file(dir / (std::string(entry.name) + ".bmp"),
                                      kavelo::tools::encode_bmp24(image));
        }
    } catch (const std::exception& e) {
        std::cerr << "make-segment-images: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
