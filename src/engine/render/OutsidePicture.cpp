#include "engine/render/OutsidePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

bool Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

std::optional<PictureHeader> Checked(std::string_view bytes, std::string* why) {
    if (bytes.size() > kMaxOutsidePictureBytes) {
        Refuse(why, "the picture is larger than " + std::to_string(kMaxOutsidePictureBytes) + " bytes");
        return std::nullopt;
    }
    const auto header = ReadPictureHeader(bytes);
    if (!header) {
        Refuse(why, "not a PNG, JPEG or GIF picture");
        return std::nullopt;
    }
    if (header->width > kMaxOutsidePictureSide || header->height > kMaxOutsidePictureSide) {
        Refuse(why, "the picture is " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                        ", over " + std::to_string(kMaxOutsidePictureSide) + " a side");
        return std::nullopt;
    }
    return header;
}

}  // namespace

bool CheckOutsidePicture(std::string_view bytes, std::string* why) { return Checked(bytes, why).has_value(); }

std::shared_ptr<Texture> DecodeOutsidePicture(std::string_view bytes, std::string* why) {
    const auto header = Checked(bytes, why);
    if (!header) return nullptr;
    if (header->format == PictureFormat::Png) {
        // Straight into the memory it is drawn from, as the game's own pictures are.
        std::string reason;
        auto texture = Texture::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &reason);
        if (!texture) Refuse(why, reason);
        return texture;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        Refuse(why, SDL_GetError());
        return nullptr;
    }
    SDL_Surface* decoded = nullptr;
    switch (header->format) {
        case PictureFormat::Png: decoded = IMG_LoadPNG_RW(stream); break;
        case PictureFormat::Jpeg: decoded = IMG_LoadJPG_RW(stream); break;
        case PictureFormat::Gif: decoded = IMG_LoadGIF_RW(stream); break;
    }
    SDL_RWclose(stream);
    if (!decoded) {
        Refuse(why, IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(decoded);
    SDL_FreeSurface(decoded);
    if (!texture) Refuse(why, SDL_GetError());
    return texture;
}

}  // namespace engine
