#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_set>

namespace engine {

Color PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void PixelBuffer::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    p[0] = color.R8();
    p[1] = color.G8();
    p[2] = color.B8();
    p[3] = color.A8();
}

std::size_t PixelBuffer::CountColors(std::size_t limit) const {
    std::unordered_set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size() && seen.size() < limit; i += 4) {
        std::uint32_t value;
        std::memcpy(&value, &rgba[i], 4);
        seen.insert(value);
    }
    return seen.size();
}

bool SavePng(const PixelBuffer& image, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (image.empty() || image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4)
        return fail("empty image");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".tmp";
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        std::filesystem::remove(temporary, ec);
        return fail(std::string("cannot write ") + file.string() + ": " + IMG_GetError());
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return fail("cannot write " + file.string() + ": " + ec.message());
    }
    return true;
}

PixelBuffer PixelBuffer::FromRgbaSurface(SDL_Surface* surface) {
    PixelBuffer pixels(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&pixels.rgba[std::size_t(y) * std::size_t(surface->w) * 4],
                    static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch),
                    std::size_t(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return pixels;
}

std::optional<PixelBuffer> LoadPng(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    PixelBuffer image = PixelBuffer::FromRgbaSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
