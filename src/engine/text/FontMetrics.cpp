#include "engine/text/FontMetrics.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace engine::text {
namespace {
// Texts change while typing; past this many widths the table starts afresh.
constexpr std::size_t kMaxKeptWidths = 50000;
}

int FontMetrics::Width(std::string_view text, int size) {
    if (text.empty()) return 0;
    key_.clear();
    key_.append(reinterpret_cast<const char*>(&size), sizeof size);
    key_ += text;
    if (auto it = widths_.find(std::string_view(key_)); it != widths_.end()) return it->second;
    int width = 0;
    if (TTF_Font* font = Fonts::Get(face_, style_, size)) {
        // The key ends with the text: a terminated copy of it for SDL_ttf.
        if (TTF_SizeUTF8(font, key_.c_str() + sizeof size, &width, nullptr) != 0) width = 0;
    }
    if (widths_.size() >= kMaxKeptWidths) widths_.clear();
    widths_.emplace(key_, width);
    return width;
}

int FontMetrics::Ascent(int size) {
    TTF_Font* font = Fonts::Get(face_, style_, size);
    return font ? TTF_FontAscent(font) : size;
}

int FontMetrics::LineHeight(int size) {
    TTF_Font* font = Fonts::Get(face_, style_, size);
    return font ? TTF_FontLineSkip(font) : size;
}

FontMetrics& FontMetrics::For(FontFace face, FontStyle style) {
    static std::map<std::pair<FontFace, FontStyle>, std::unique_ptr<FontMetrics>> shared;
    auto& slot = shared[{face, style}];
    if (!slot) slot = std::make_unique<FontMetrics>(face, style);
    return *slot;
}

}  // namespace engine::text
