/*
 * Turns PNG bytes, SDL surfaces and straight-alpha buffers into premultiplied pixman images, and
 * cuts sprites out of them. A texture starts either with its image or with encoded PNG bytes and a
 * known size; in the second case the first accessor that needs pixels decodes them and frees the
 * bytes. That is why the pixel fields are mutable and const methods can change them. The id stays
 * for life and the version rises with new pixels, which together let renderers keep copies of
 * their own and notice when these are stale.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/PngPixels.h"
#include "engine/render/Premultiplied.h"
#include "engine/render/RecentPictures.h"
#include "engine/render/SdlRenderers.h"

namespace engine {
namespace {

// Ids are counted up and not handed out again, so a renderer's cache entry cannot be mistaken for
// that of a later texture. Being atomic, the counter gives distinct ids to textures made on
// different threads.
std::atomic<std::uint64_t> g_nextTextureId{1};

Texture::Kind KindOf(const detail::PremultipliedImage& converted) {
    // White is tested before opaque: a picture that is both becomes Coverage, and Take marks it
    // solid.
    return converted.white ? Texture::Kind::Coverage : converted.opaque ? Texture::Kind::Opaque : Texture::Kind::Translucent;
}

std::optional<detail::PremultipliedImage> PremultiplyPixels(const PixelBuffer& pixels) {
    return detail::Premultiply(pixels.rgba.data(), pixels.width * 4, pixels.width, pixels.height, detail::WordOrder::Abgr);
}

// Any surface's pixels, premultiplied; nothing (and SDL's error set) without memory.
std::optional<detail::PremultipliedImage> PremultiplySurface(SDL_Surface* surface) {
    // Rendered text arrives as ARGB8888 and a decoded RGBA picture as ABGR8888, both read as
    // they are; anything else is converted once, briefly.
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    // Either the caller's surface itself or a converted copy; only the copy is freed below.
    SDL_Surface* words = direct ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!words) return std::nullopt;
    SDL_LockSurface(words);
    auto converted = detail::Premultiply(static_cast<const std::uint8_t*>(words->pixels), words->pitch, words->w, words->h,
                                         words->format->format == SDL_PIXELFORMAT_ABGR8888 ? detail::WordOrder::Abgr
                                                                                           : detail::WordOrder::Argb);
    SDL_UnlockSurface(words);
    // Set before words is freed, as the message reads its size. Adopt passes this text on as the
    // reason.
    if (!converted) SDL_SetError("no memory for a %d x %d picture", words->w, words->h);
    if (words != surface) SDL_FreeSurface(words);
    return converted;
}

}  // namespace

Texture::Texture(const detail::PremultipliedImage& pixels)
    : image_(nullptr), width_(pixman_image_get_width(pixels.image)), height_(pixman_image_get_height(pixels.image)),
      id_(g_nextTextureId++) {
    Take(pixels);
}

// Takes over the caller's reference to the pixman image without adding one. It does not release an
// image already held, so SetPixels drops the old one first.
void Texture::Take(const detail::PremultipliedImage& pixels) const {
    image_ = pixels.image;
    kind_ = KindOf(pixels);
    solid_ = pixels.white && pixels.opaque;
}

// A null image_ is what marks the texture as not yet decoded. The kind and solid values are
// placeholders until then, and their accessors decode before returning them.
Texture::Texture(std::string encoded, int width, int height, bool checkedWhole)
    : image_(nullptr), encoded_(std::move(encoded)), encodedCheckedWhole_(checkedWhole), width_(width), height_(height),
      kind_(Kind::Translucent), solid_(false), id_(g_nextTextureId++) {}

Texture::~Texture() {
    // Both renderer families cache by id, so their entries are dropped before the image is
    // released.
    detail::ForgetTexture(id_);
    detail::ForgetPixmanTexture(id_);
    if (image_) pixman_image_unref(image_);
}

// Runs once per encoded texture, through Decode. Every path is meant to leave image_ set, so a
// broken picture is logged once and not decoded again at each draw.
void Texture::DecodeNow() const {
    std::string why;
    const auto converted =
        detail::DecodePng({reinterpret_cast<const std::uint8_t*>(encoded_.data()), encoded_.size()}, width_, height_,
                          encodedCheckedWhole_ ? detail::PngBytes::Checked : detail::PngBytes::AsRead, why);
    if (converted) {
        Take(*converted);
    } else {
        Log::Warning("The picture " + name + " cannot be decoded (" + why + "); it shows nothing");
        // Cleared: nothing shows where it is drawn.
        image_ = detail::CreateImage(PIXMAN_a8r8g8b8, width_, height_, width_ * 4);
        // When even the full-size blank cannot be allocated, a single pixel stands in; width_ and
        // height_ keep the size read from the PNG.
        if (!image_) image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, nullptr, 4);
        kind_ = Kind::Translucent;
        solid_ = false;
    }
    // Swapping with an empty string gives the memory back, whereas clear() may keep the capacity.
    std::string().swap(encoded_);
    RecentPictures::Grew();
}

// Takes ownership of the loaded surface and frees it whether or not the conversion works. A null
// surface means SDL_image failed, so the reason comes from there.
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

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto size = detail::PngSize(bytes);
    if (!size) {
        if (error) *error = "not a PNG picture";
        return nullptr;
    }
    std::string why;
    const auto converted = detail::DecodePng(bytes, size->first, size->second, detail::PngBytes::AsRead, why);
    if (!converted) {
        if (error) *error = why;
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(*converted));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string* error) {
    // A PNG is read by libpng; anything else, or a PNG it cannot read, through SDL2_image
    // (which says why).
    const auto bytes = ReadWholeFile(file);
    // FromPng gets no error pointer: its failure only leads to the second attempt, whose reason is
    // the one reported.
    std::shared_ptr<Texture> texture =
        bytes ? FromPng({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}) : nullptr;
    if (!texture) texture = Adopt(IMG_Load(file.c_str()), error);
    // The name is the file name without folder and extension: icons/coin.png gives "coin".
    if (texture) texture->name = file.stem().string();
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFileWhenShown(const std::filesystem::path& file, std::string* error) {
    auto bytes = ReadWholeFile(file);
    const auto size =
        bytes ? detail::PngSize({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}) : std::nullopt;
    // Without a readable PNG size there is nothing to report before decoding, so the file is
    // loaded at once; LoadFile also fills in the error when the file cannot be read.
    if (!size) return LoadFile(file, error);
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(*bytes), size->first, size->second, false));
    texture->name = file.stem().string();
    return texture;
}

std::shared_ptr<Texture> Texture::LoadMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no picture data";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, also on failure. Decoding finishes within this call,
    // so the caller's bytes need not outlive it.
    return Adopt(IMG_Load_RW(stream, 1), error);
}

std::shared_ptr<Texture> Texture::LoadMemoryWhenShown(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto size = detail::PngSize(bytes);
    if (!size) return LoadMemory(bytes, error);
    // The bytes are copied because decoding may come long after the caller's span is gone. The
    // final true makes DecodeNow use the mode for bytes already checked.
    return std::shared_ptr<Texture>(
        new Texture(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), size->first, size->second, true));
}

// The surface stays the caller's, unlike in Adopt, which frees it.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    const auto converted = PremultiplySurface(surface);
    if (!converted) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture(*converted));
    texture->width_ = surface->w, texture->height_ = surface->h;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(const PixelBuffer& pixels) {
    if (pixels.empty()) return nullptr;
    const auto converted = PremultiplyPixels(pixels);
    if (!converted) return nullptr;
    return std::shared_ptr<Texture>(new Texture(*converted));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
    return FromPixels(pixels);
}

// Converts first and touches the texture only once that has worked, so a failure leaves the old
// picture whole.
bool Texture::SetPixels(const PixelBuffer& pixels) {
    if (pixels.empty()) return false;
    const auto converted = PremultiplyPixels(pixels);
    if (!converted) return false;
    if (image_) pixman_image_unref(image_);
    // Encoded bytes still waiting to be decoded are replaced by the new pixels, so they are
    // dropped.
    std::string().swap(encoded_);
    Take(*converted);
    width_ = pixels.width, height_ = pixels.height;
    // The cached box describes the old pixels and has to be found again.
    opaqueArea_.reset();
    // Renderers compare this number with that of their copy; without the step SdlRenderer::Upload
    // would go on returning the old picture.
    ++version_;
    return true;
}

// Answers without decoding. An image 100 x 50 with a stride of 400 bytes counts as 20000.
std::size_t Texture::bytes() const {
    if (!image_) return encoded_.size();
    return std::size_t(pixman_image_get_stride(image_)) * std::size_t(pixman_image_get_height(image_));
}

PixelBuffer Texture::ReadPixels() const {
    if (width_ == 0 || height_ == 0) return PixelBuffer(width_, height_);
    Decode();
    return detail::Unpremultiply(image_);
}

// Scans the pixels only for translucent pictures and keeps the result until SetPixels. Coverage
// that is not solid reports an empty box even if some of its pixels are opaque.
PixelBox Texture::opaqueArea() const {
    if (!opaqueArea_) {
        Decode();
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
    // Measured before the texture pointer is moved away in the next statement.
    const Rect whole{0.0f, 0.0f, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // Read from the parameter before the move below empties it.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = pixelRect;
    sprite->pivot = pivot;
    return sprite;
}

// The part of the texture as fractions: {16, 32, 16, 16} of a 64 x 64 picture gives {0.25, 0.5,
// 0.25, 0.25}. Without a texture, or with one of zero size, the whole 0..1 square is returned,
// which avoids dividing by zero.
Rect Sprite::uv() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = float(texture->width());
    const float h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
