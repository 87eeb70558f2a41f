#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

std::uint32_t Big16(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 8 | std::uint8_t(b[at + 1]);
}
std::uint32_t Big32(std::string_view b, std::size_t at) { return Big16(b, at) << 16 | Big16(b, at + 2); }
std::uint32_t Little16(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at + 1])) << 8 | std::uint8_t(b[at]);
}

std::optional<PictureHeader> Sized(PictureFormat format, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return PictureHeader{format, int(width), int(height)};
}

// Walks the markers to the first start-of-frame, which holds the size.
std::optional<PictureHeader> JpegHeader(std::string_view b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = std::uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::uint32_t length = Big16(b, at + 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            return Sized(PictureFormat::Jpeg, Big16(b, at + 7), Big16(b, at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Skips the data sub-blocks that follow an extension or a frame; false when cut short.
bool SkipSubBlocks(std::string_view b, std::size_t& at) {
    while (at < b.size()) {
        const std::size_t length = std::uint8_t(b[at]);
        ++at;
        if (length == 0) return true;
        at += length;
    }
    return false;
}

std::size_t ColourTableBytes(std::uint8_t flags) { return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0; }

// A GIF's decoder makes each frame as large as the frame says, whatever the screen says,
// so every frame's size counts.
std::optional<PictureHeader> GifHeader(std::string_view b) {
    if (b.size() < 13) return std::nullopt;
    std::uint32_t width = Little16(b, 6), height = Little16(b, 8);
    if (width == 0 || height == 0) return std::nullopt;
    std::size_t at = 13 + ColourTableBytes(std::uint8_t(b[10]));
    bool frames = false;
    while (at < b.size()) {
        const std::uint8_t block = std::uint8_t(b[at]);
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {
            at += 2;  // introducer and label
            if (!SkipSubBlocks(b, at)) break;
        } else if (block == 0x2C) {
            if (at + 10 > b.size()) break;
            width = std::max(width, Little16(b, at + 1) + Little16(b, at + 5));
            height = std::max(height, Little16(b, at + 3) + Little16(b, at + 7));
            frames = true;
            at += 10 + ColourTableBytes(std::uint8_t(b[at + 9])) + 1;  // the LZW code size
            if (!SkipSubBlocks(b, at)) break;
        } else {
            break;  // the decoder stops here too
        }
    }
    if (!frames) return std::nullopt;
    return Sized(PictureFormat::Gif, width, height);
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (b.size() >= 24 && b.substr(0, 8) == kPng && b.substr(12, 4) == "IHDR")
        return Sized(PictureFormat::Png, Big32(b, 16), Big32(b, 20));
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) return GifHeader(b);
    if (b.size() >= 4 && std::uint8_t(b[0]) == 0xFF && std::uint8_t(b[1]) == 0xD8) return JpegHeader(b);
    return std::nullopt;
}

}  // namespace engine
