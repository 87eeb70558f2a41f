#pragma once
// Pictures from outside the game (a page's pictures, the promotion tiles, the icons and the
// share picture): PNG, JPEG or GIF only, at most kMaxOutsidePictureBytes and
// kMaxOutsidePictureSide pixels a side, checked on the header before anything is decoded,
// then decoded by that format's own decoder and no other.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

inline constexpr std::size_t kMaxOutsidePictureBytes = 8u << 20;
inline constexpr int kMaxOutsidePictureSide = 4096;

// True when the bytes may be decoded; false and the reason otherwise.
bool CheckOutsidePicture(std::string_view bytes, std::string* why = nullptr);
// The picture, or null and the reason: refused by the check or not decodable.
std::shared_ptr<Texture> DecodeOutsidePicture(std::string_view bytes, std::string* why = nullptr);

}  // namespace engine
