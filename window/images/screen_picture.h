// What a picture button shows on a screen of any DPI. The bytes of a picture
// stay those of its 96-DPI BMP; only the pixels drawn follow the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "bmp_image.h"

namespace kavelo {

// The picture that `bytes` hold, `width` x `height` pixels on the screen:
// - at the BMP's own size, its pixels as they are;
// - one of the six segment images, drawn anew from its shape's outline, so
//   that its edges are as sharp as the screen allows;
// - any other BMP, each pixel repeated (nearest neighbour): never a blend.
// nullopt for bytes that are no readable BMP.
std::optional<BmpImage> picture_at_size(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace kavelo
