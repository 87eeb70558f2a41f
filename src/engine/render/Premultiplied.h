#pragma once
// Between straight-alpha pixels (files, SDL surfaces, PixelBuffer) and the premultiplied
// pixman images the compositor draws from and into. Engine-internal.
#include <pixman.h>

#include <cstdint>
#include <optional>

#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRegion.h"

namespace engine::detail {

// How a 32-bit pixel word holds its straight-alpha channels.
enum class WordOrder : std::uint8_t {
    Argb,   // SDL_PIXELFORMAT_ARGB8888
    Abgr,   // RGBA bytes on a little-endian machine (SDL_PIXELFORMAT_RGBA32, PixelBuffer)
};

// A pixman image whose pixels (cleared) are pages of their own when large, so freeing it
// gives the memory back to the system at once rather than leaving it in the heap.
pixman_image_t* CreateImage(pixman_format_code_t format, int w, int h, int stride);

struct PremultipliedImage {
    pixman_image_t* image = nullptr;
    bool white = false;    // a8: every visible pixel is white
    bool opaque = false;   // every pixel has alpha 255 (x8r8g8b8 unless white)
};

// A picture in the smallest fitting format; nothing when out of memory.
std::optional<PremultipliedImage> Premultiply(const std::uint8_t* pixels, int pitch, int w, int h, WordOrder order);

// Straight-alpha RGBA of an a8r8g8b8, x8r8g8b8 or a8 (white) image.
PixelBuffer Unpremultiply(pixman_image_t* image);

// The largest rectangle of pixels with alpha 255 in an a8r8g8b8 image.
PixelBox LargestOpaqueBox(pixman_image_t* image);

}  // namespace engine::detail
