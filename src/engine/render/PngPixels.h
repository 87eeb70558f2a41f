#pragma once
// A PNG read by libpng straight into the memory its picture keeps, and premultiplied there:
// no surface in between, no copy. Engine-internal.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/render/Premultiplied.h"

namespace engine::detail {

enum class PngBytes {
    AsRead,    // each chunk's CRC is checked
    Checked,   // already checked whole (a bundle's, against its hash): no checksum is
               // computed again
};

// The picture, which must be width x height; nothing, and why, when it cannot be read.
std::optional<PremultipliedImage> DecodePng(std::span<const std::uint8_t> bytes, int width, int height, PngBytes kind,
                                            std::string& why);

// The width and height in a PNG's header, without decoding it; nothing when it is not a
// PNG or a side is 0 or over 16384.
std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes);

}  // namespace engine::detail
