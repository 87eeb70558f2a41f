#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/render/PixmanRenderer.h"
#include "engine/render/Premultiplied.h"
#include "engine/render/SdlRenderers.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextTextureId{1};

Texture::Kind KindOf(const detail::PremultipliedImage& converted) {
    return converted.white ? Texture::Kind::Coverage : converted.opaque ? Texture::Kind::Opaque : Texture::Kind::Translucent;
}

}  // namespace

Texture::Texture(pixman_image_t* image, Kind kind, bool solid)
    : image_(image), width_(pixman_image_get_width(image)), height_(pixman_image_get_height(image)), kind_(kind),
      solid_(solid), id_(g_nextTextureId++) {}

Texture::~Texture() {
    detail::ForgetTexture(id_);
    detail::ForgetPixmanTexture(id_);
    pixman_image_unref(image_);
}

std::shared_ptr<Texture> Texture::Adopt(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!texture && error) *error = SDL_GetError();
    return texture;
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
    if (!surface) return nullptr;
    // Rendered text arrives as ARGB8888 already; anything else is converted once, briefly.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_LockSurface(argb);
    const auto converted = detail::Premultiply(static_cast<const std::uint8_t*>(argb->pixels), argb->pitch, argb->w,
                                               argb->h, detail::WordOrder::Argb);
    SDL_UnlockSurface(argb);
    const int w = argb->w, h = argb->h;
    if (argb != surface) SDL_FreeSurface(argb);
    if (!converted) {
        SDL_SetError("no memory for a %d x %d picture", w, h);
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture(converted->image, KindOf(*converted), converted->white && converted->opaque));
    texture->width_ = w, texture->height_ = h;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(const PixelBuffer& pixels) {
    if (pixels.empty()) return nullptr;
    const auto converted = detail::Premultiply(pixels.rgba.data(), pixels.width * 4, pixels.width, pixels.height,
                                               detail::WordOrder::Abgr);
    if (!converted) return nullptr;
    return std::shared_ptr<Texture>(new Texture(converted->image, KindOf(*converted), converted->white && converted->opaque));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
    return FromPixels(pixels);
}

bool Texture::SetPixels(const PixelBuffer& pixels) {
    if (pixels.empty()) return false;
    const auto converted = detail::Premultiply(pixels.rgba.data(), pixels.width * 4, pixels.width, pixels.height,
                                               detail::WordOrder::Abgr);
    if (!converted) return false;
    pixman_image_unref(image_);
    image_ = converted->image;
    width_ = pixels.width, height_ = pixels.height;
    kind_ = KindOf(*converted);
    solid_ = converted->white && converted->opaque;
    opaqueArea_.reset();
    ++version_;
    return true;
}

std::size_t Texture::bytes() const {
    return std::size_t(pixman_image_get_stride(image_)) * std::size_t(pixman_image_get_height(image_));
}

PixelBuffer Texture::ReadPixels() const {
    if (width_ == 0 || height_ == 0) return PixelBuffer(width_, height_);
    return detail::Unpremultiply(image_);
}

PixelBox Texture::opaqueArea() const {
    if (!opaqueArea_) {
        const PixelBox whole{0, 0, width_, height_};
        switch (kind_) {
            case Kind::Opaque: opaqueArea_ = whole; break;
            case Kind::Coverage: opaqueArea_ = solid_ ? whole : PixelBox{}; break;
            case Kind::Translucent: opaqueArea_ = detail::LargestOpaqueBox(image_); break;
        }
    }
    return *opaqueArea_;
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
