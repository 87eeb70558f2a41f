#pragma once
// What a picture file declares in its header (format and size), read before anything is
// decoded, so that a small file which would unpack to an enormous bitmap, or a format the
// game never asks for, is refused first.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class PictureFormat { Png, Jpeg, Gif };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int width = 0;   // for a GIF, the largest of its screen and of every frame in it
    int height = 0;
};

// PNG, JPEG and GIF headers; nullopt for anything else or a header cut short.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace engine
