#pragma once
// A CPU image in RGBA bytes (top row first), as read back from the screen, and PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Math.h"

struct SDL_Surface;

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) in pixels from the top-left corner.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    // A copy of a surface in SDL_PIXELFORMAT_RGBA32 (the caller converts other formats).
    static PixelBuffer FromRgbaSurface(SDL_Surface* surface);
    // How many different colours the image holds, counting up to limit.
    std::size_t CountColors(std::size_t limit = 1 << 20) const;
};

// Written to a temporary file beside it, then renamed, so a failed write keeps the old file.
bool SavePng(const PixelBuffer& image, const std::filesystem::path& file, std::string* error = nullptr);
std::optional<PixelBuffer> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
