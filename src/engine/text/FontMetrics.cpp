#include "engine/text/FontMetrics.h"

#include <map>
#include <memory>

#include "engine/text/FaceRuns.h"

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
    const int width = MeasureText(face_, style_, size, text);
    if (widths_.size() >= kMaxKeptWidths) widths_.clear();
    widths_.emplace(key_, width);
    return width;
}

int FontMetrics::Ascent(int size) { return Fonts::Metrics(face_, style_, size).ascent; }

int FontMetrics::LineHeight(int size) { return Fonts::Metrics(face_, style_, size).lineSkip; }

FontMetrics& FontMetrics::For(FontFace face, FontStyle style) {
    static std::map<std::pair<FontFace, FontStyle>, std::unique_ptr<FontMetrics>> shared;
    auto& slot = shared[{face, style}];
    if (!slot) slot = std::make_unique<FontMetrics>(face, style);
    return *slot;
}

}  // namespace engine::text
