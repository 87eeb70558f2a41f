#include "core/sound/WavInfo.h"

#include <cstdint>

namespace audio {
namespace {

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

}  // namespace

std::optional<double> WavDurationSeconds(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<std::uint32_t> byteRate;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) byteRate = ReadU32(bytes, body + 8);
        if (id == "data") {
            if (!byteRate || *byteRate == 0) return std::nullopt;
            // A truncated file plays what it holds.
            const std::size_t available = bytes.size() - body;
            return double(size < available ? size : available) / double(*byteRate);
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace audio
