#include "engine/render/Premultiplied.h"

#include <SDL_endian.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace engine::detail {
namespace {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixels are read as little-endian words");

constexpr std::uint32_t Alpha(std::uint32_t v) { return v >> 24; }

// The straight colour of a word as r, g, b.
void Channels(std::uint32_t v, WordOrder order, std::uint32_t& r, std::uint32_t& g, std::uint32_t& b) {
    const std::uint32_t hi = (v >> 16) & 0xff, mid = (v >> 8) & 0xff, lo = v & 0xff;
    r = order == WordOrder::Argb ? hi : lo;
    g = mid;
    b = order == WordOrder::Argb ? lo : hi;
}

// Smaller pictures come from the heap, where they fit between others.
constexpr std::size_t kOwnPagesFrom = 64u << 10;

void Unmap(pixman_image_t*, void* data) {
    auto* bytes = static_cast<std::size_t*>(data);
    munmap(bytes, *bytes);
}

}  // namespace

pixman_image_t* CreateImage(pixman_format_code_t format, int w, int h, int stride) {
    const std::size_t size = std::size_t(stride) * std::size_t(h);
    if (size < kOwnPagesFrom) return pixman_image_create_bits(format, w, h, nullptr, stride);
    // The mapping's length sits in front of the pixels, on a page of its own (pixel rows
    // stay aligned to the page).
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t length = page + (size + page - 1) / page * page;
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return nullptr;
    *static_cast<std::size_t*>(mapping) = length;
    auto* pixels = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(mapping) + page);
    pixman_image_t* image = pixman_image_create_bits(format, w, h, pixels, stride);
    if (!image) {
        munmap(mapping, length);
        return nullptr;
    }
    pixman_image_set_destroy_function(image, Unmap, mapping);
    return image;
}

std::optional<PremultipliedImage> Premultiply(const std::uint8_t* pixels, int pitch, int w, int h, WordOrder order) {
    bool white = true, opaque = true;
    for (int y = 0; y < h && (white || opaque); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch));
        std::uint32_t notOpaque = 0, notWhite = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = p[x];
            notOpaque |= Alpha(v) ^ 0xffu;
            notWhite |= Alpha(v) != 0 && (v & 0x00ffffffu) != 0x00ffffffu;
        }
        opaque = opaque && notOpaque == 0;
        white = white && notWhite == 0;
    }
    const pixman_format_code_t format = white ? PIXMAN_a8 : opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    // pixman wants an image of at least one pixel; an empty picture becomes one clear pixel.
    const int iw = std::max(w, 1), ih = std::max(h, 1);
    const int stride = white ? (iw + 3) & ~3 : iw * 4;
    pixman_image_t* image = CreateImage(format, iw, ih, stride);
    if (!image) return std::nullopt;
    auto* out = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image));
    if (w == 0 || h == 0) std::memset(out, 0, std::size_t(stride) * std::size_t(ih));
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch));
        std::uint8_t* row = out + std::size_t(y) * std::size_t(stride);
        if (white) {
            for (int x = 0; x < w; ++x) row[x] = std::uint8_t(Alpha(in[x]));
            continue;
        }
        auto* words = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = Alpha(in[x]);
            std::uint32_t r, g, b;
            Channels(in[x], order, r, g, b);
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            words[x] = a << 24 | pre(r) << 16 | pre(g) << 8 | pre(b);
        }
    }
    return PremultipliedImage{image, white, opaque};
}

PixelBuffer Unpremultiply(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const int stride = pixman_image_get_stride(image);
    const pixman_format_code_t format = pixman_image_get_format(image);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
    PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = bits + std::size_t(y) * std::size_t(stride);
        std::uint8_t* out = &pixels.rgba[std::size_t(y) * std::size_t(w) * 4];
        for (int x = 0; x < w; ++x, out += 4) {
            if (format == PIXMAN_a8) {
                out[0] = out[1] = out[2] = 255, out[3] = row[x];
                continue;
            }
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
            const std::uint32_t a = format == PIXMAN_x8r8g8b8 ? 255 : p >> 24;
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 255 && a != 0) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            out[0] = std::uint8_t(r), out[1] = std::uint8_t(g), out[2] = std::uint8_t(b), out[3] = std::uint8_t(a);
        }
    }
    return pixels;
}

// Row by row, the opaque run above each pixel is a histogram; the largest rectangle under
// it is found with a stack of rising heights.
PixelBox LargestOpaqueBox(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const int stride = pixman_image_get_stride(image);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
    std::vector<int> heights(std::size_t(w) + 1, 0);
    std::vector<int> rising;
    rising.reserve(std::size_t(w) + 1);
    PixelBox best;
    std::int64_t bestArea = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < w; ++x) heights[std::size_t(x)] = Alpha(row[x]) == 255 ? heights[std::size_t(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= w; ++x) {
            while (!rising.empty() && heights[std::size_t(rising.back())] >= heights[std::size_t(x)]) {
                const int height = heights[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const std::int64_t area = std::int64_t(height) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - height + 1, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace engine::detail
