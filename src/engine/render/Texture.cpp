#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/render/PixmanRenderer.h"
#include "engine/render/SdlRenderers.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextTextureId{1};

SDL_Surface* ToRgba(SDL_Surface* surface) {
    return surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
}

std::shared_ptr<Texture> Adopt(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    auto texture = Texture::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!texture && error) *error = SDL_GetError();
    return texture;
}

}  // namespace

Texture::Texture(SDL_Surface* rgbaSurface) : surface_(rgbaSurface), id_(g_nextTextureId++) {}

Texture::~Texture() {
    detail::ForgetTexture(id_);
    detail::ForgetPixmanTexture(id_);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string* error) {
    auto texture = Adopt(IMG_Load(file.c_str()), error);
    if (texture) texture->name = file.stem().string();
    return texture;
}

std::shared_ptr<Texture> Texture::LoadMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no picture data";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return Adopt(IMG_Load_RW(stream, 1), error);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    SDL_Surface* copy = ToRgba(surface);
    if (!copy) return nullptr;
    return std::shared_ptr<Texture>(new Texture(copy));
}

std::shared_ptr<Texture> Texture::FromPixels(const PixelBuffer& pixels) {
    if (pixels.empty()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch),
                    &pixels.rgba[std::size_t(y) * std::size_t(pixels.width) * 4], std::size_t(pixels.width) * 4);
    SDL_UnlockSurface(surface);
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
    return FromPixels(pixels);
}

int Texture::width() const { return surface_->w; }
int Texture::height() const { return surface_->h; }

PixelBuffer Texture::ReadPixels() const {
    return PixelBuffer::FromRgbaSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Rect whole{0.0f, 0.0f, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = pixelRect;
    sprite->pivot = pivot;
    return sprite;
}

Rect Sprite::uv() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = float(texture->width());
    const float h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
