#pragma once
// Pictures. A Texture keeps its pixels on the CPU (an RGBA SDL_Surface) and each renderer
// uploads its own GPU copy on first use, again after MarkChanged. A Sprite is a part of a
// texture with a pivot, as widgets and bundles hand them around.
//
// Texture pixel rectangles count from the top-left corner of the picture, y down
// (the picture file's own order).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Math.h"
#include "engine/render/PixelBuffer.h"

struct SDL_Surface;

namespace engine {

class Texture {
public:
    // PNG (or any format SDL2_image reads). Nothing, and the reason in error, on failure.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Copies the surface (any pixel format).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> FromPixels(const PixelBuffer& pixels);
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const;
    int height() const;
    // RGBA32 pixels; after writing into them call MarkChanged.
    SDL_Surface* surface() const { return surface_; }
    PixelBuffer ReadPixels() const;
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

    std::string name;

private:
    explicit Texture(SDL_Surface* rgbaSurface);
    SDL_Surface* surface_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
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
