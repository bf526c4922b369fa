// What a picture button shows on a screen of any DPI. The bytes of a picture
// stay those of its 96-DPI BMP; only the pixels drawn follow the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "bmp_image.h"
#include "picture_shape.h"

namespace kavelo {

// The picture that `bytes` hold, `width` x `height` pixels on the screen:
// - at the BMP's own size, its pixels as they are;
// - one of the six segment images, drawn anew from its shape's outline, so
//   that its edges are as sharp as the screen allows;
// - any other BMP, each pixel repeated (nearest neighbour): never a blend.
// nullopt for bytes that are no readable BMP.
std::optional<BmpImage> picture_at_size(std::span<const std::uint8_t> bytes, int width, int height);

// The most device pixels per pixel a picture is drawn at; past it the
// screen's own scaling takes over (the cost grows with the square, and eyes
// resolve no more).
inline constexpr double kMaxPictureRatio = 8.0;

// What a picture button shows on a screen of some device pixels per pixel,
// and which of its pixels take the mouse: one rule for every back end.
struct ScreenPicture {
    BmpImage image;        // the picture in device pixels
    double ratio = 1.0;    // device pixels per pixel that `image` is drawn at
    PictureShape shown;    // the pixels of `image` that are painted
    PictureShape clicked;  // the button's own pixels that take the mouse
};

// The picture of `bytes` for a screen of `ratio` device pixels per pixel,
// `transparent` (0x00RRGGBB) cut away:
// - the ratio capped at kMaxPictureRatio; one that is no positive number
//   counts as 1;
// - at a ratio whose size (each side rounded to the nearest pixel) is the
//   picture's own, or when the picture cannot be drawn at that size, its
//   own pixels at ratio 1, for the screen to scale;
// - otherwise picture_at_size() at that size, painted from the button's
//   corner at the capped ratio; a button pixel takes the mouse when any
//   painted device pixel lies over it.
// nullopt for bytes that are no readable BMP.
std::optional<ScreenPicture> screen_picture(std::span<const std::uint8_t> bytes,
                                            std::uint32_t transparent, double ratio);

}  // namespace kavelo
