#pragma once
// Pictures. A Texture keeps its pixels once, in the form the compositor draws from:
// premultiplied a8r8g8b8, x8r8g8b8 when every pixel is opaque (so blending drops to plain
// copies), or a8 coverage when every visible pixel is white (rendered text, tinted at draw
// time); a bundle's picture only from when it is first drawn. A Sprite is a part of a
// texture with a pivot, as widgets and bundles hand them around.
//
// Texture pixel rectangles count from the top-left corner of the picture, y down
// (the picture file's own order).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRegion.h"

struct SDL_Surface;

namespace engine {
namespace detail {
struct PremultipliedImage;
}

class Texture {
public:
    // PNG (or any format SDL2_image reads). Nothing, and the reason in error, on failure.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The same, but a PNG's pixels are decoded only when they are first drawn or read: a
    // screen may hold many pictures it never shows (a long list scrolled away). Its size is
    // known at once; one that then cannot be decoded shows nothing (and says so in the log).
    // For bytes already checked whole, as a bundle's are against its hash: no checksum of the
    // pixel data is computed again.
    static std::shared_ptr<Texture> LoadMemoryWhenShown(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // A PNG file kept as its bytes and decoded when first drawn or read, as above, its
    // checksums checked then; any other file is read at once.
    static std::shared_ptr<Texture> LoadFileWhenShown(const std::filesystem::path& file, std::string* error = nullptr);
    // A PNG only, read by libpng straight into the memory it is drawn from; nothing, and the
    // reason in error, when it is not one or cannot be read.
    static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Copies the surface (any pixel format).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> FromPixels(const PixelBuffer& pixels);
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Memory its pixels take (until they are decoded, its encoded bytes).
    std::size_t bytes() const;
    bool decoded() const { return image_ != nullptr; }
    // Straight-alpha RGBA. Kept premultiplied, so colours under alpha 0 read back black and
    // faint pixels to within the rounding of their alpha.
    PixelBuffer ReadPixels() const;
    // New pixels (any size): drawing shows them from the next frame on. False (and the old
    // pixels kept) when there is no memory for them.
    bool SetPixels(const PixelBuffer& pixels);
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

    enum class Kind : std::uint8_t { Translucent, Opaque, Coverage };
    Kind kind() const {
        Decode();
        return kind_;
    }
    // Coverage that is opaque everywhere: draws as a plain fill of its tint.
    bool solid() const {
        Decode();
        return solid_;
    }
    pixman_image_t* image() const {
        Decode();
        return image_;
    }
    // The largest rectangle of fully opaque pixels (found on first ask); empty when none.
    PixelBox opaqueArea() const;

    std::string name;

private:
    explicit Texture(const detail::PremultipliedImage& pixels);
    Texture(std::string encoded, int width, int height, bool checkedWhole);
    static std::shared_ptr<Texture> Adopt(SDL_Surface* loaded, std::string* error);
    void Decode() const {
        if (!image_) DecodeNow();
    }
    void DecodeNow() const;
    // Its pixels from here on are these, of the kind their conversion found.
    void Take(const detail::PremultipliedImage& pixels) const;

    mutable pixman_image_t* image_;   // null until an encoded picture is decoded
    mutable std::string encoded_;
    bool encodedCheckedWhole_ = false;   // against a hash: no checksum of its own is computed
    int width_;
    int height_;
    mutable Kind kind_;
    mutable bool solid_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
    mutable std::optional<PixelBox> opaqueArea_;
};

class Sprite {
public:
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f});

    std::shared_ptr<Texture> texture;
    Rect rect;                 // pixels of the texture, top-left origin
    Vec2 pivot{0.5f, 0.5f};    // 0..1 of the rect, (0, 0) bottom-left
    std::string name;

    Vec2 size() const { return rect.size(); }
    // rect as 0..1 texture coordinates (top-left origin).
    Rect uv() const;
};

}  // namespace engine
