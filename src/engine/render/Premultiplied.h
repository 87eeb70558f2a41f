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

// Memory for a picture's pixels, cleared: pages of their own when large, so freeing it
// gives the memory back to the system at once rather than leaving it in the heap. Empty
// when there is none.
struct PixelMemory {
    std::uint8_t* pixels = nullptr;
    void* owner = nullptr;
    pixman_image_destroy_func_t release = nullptr;
};
PixelMemory AllocatePixels(std::size_t bytes);
void ReleasePixels(PixelMemory& memory);
// A pixman image on the memory, which it owns from then on; null (and the memory released)
// when pixman refuses.
pixman_image_t* AdoptPixels(PixelMemory memory, pixman_format_code_t format, int w, int h, int stride);
pixman_image_t* CreateImage(pixman_format_code_t format, int w, int h, int stride);

struct PremultipliedImage {
    pixman_image_t* image = nullptr;
    bool white = false;    // a8: every visible pixel is white
    bool opaque = false;   // every pixel has alpha 255 (x8r8g8b8 unless white)
};

// A picture in the smallest fitting format; nothing when out of memory.
std::optional<PremultipliedImage> Premultiply(const std::uint8_t* pixels, int pitch, int w, int h, WordOrder order);
// The same for a decoder writing straight-alpha words into memory from AllocatePixels (w
// words a row, w, h > 0): each row is premultiplied where it lies once it is written, while
// it is still in the cache, and the picture is made of that memory, with no copy. A white
// picture is copied out to a byte a pixel and the memory released.
class PremultiplyInPlace {
public:
    PremultiplyInPlace(PixelMemory memory, int w, int h, WordOrder order);
    ~PremultiplyInPlace();
    PremultiplyInPlace(const PremultiplyInPlace&) = delete;
    PremultiplyInPlace& operator=(const PremultiplyInPlace&) = delete;

    std::uint8_t* row(int y) const { return memory_.pixels + std::size_t(y) * std::size_t(w_) * 4; }
    // Row y holds its straight-alpha words.
    void Written(int y);
    // Once every row is written; nothing when out of memory.
    std::optional<PremultipliedImage> Finish();

private:
    PixelMemory memory_;
    int w_, h_;
    WordOrder order_;
    bool white_ = true, opaque_ = true;
};

// Straight-alpha RGBA of an a8r8g8b8, x8r8g8b8 or a8 (white) image.
PixelBuffer Unpremultiply(pixman_image_t* image);

// The largest rectangle of pixels with alpha 255 in an a8r8g8b8 image.
PixelBox LargestOpaqueBox(pixman_image_t* image);

}  // namespace engine::detail
