#pragma once
// The size a downloaded picture declares in its header, read before anything is decoded, so
// a small file that would unpack to an enormous bitmap is refused first.
#include <optional>
#include <string_view>

namespace WWWKit {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// PNG, JPEG and GIF headers; nullopt for anything else or a header cut short.
std::optional<PictureSize> DeclaredPictureSize(std::string_view bytes);

// Downloaded pictures larger than these are refused.
inline constexpr std::size_t kMaxPictureBytes = 8u << 20;
inline constexpr int kMaxPictureSide = 4096;

}  // namespace WWWKit
