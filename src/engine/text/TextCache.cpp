#include "engine/text/TextCache.h"

namespace engine::text {

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::size_t(key.fontSize));
    mix(std::size_t(key.style) << 8 | std::size_t(key.face) << 4 | std::size_t(key.alignment) << 12 |
        std::size_t(key.wrap) << 20 | std::size_t(key.rich) << 21);
    mix(std::hash<float>()(key.lineSpacing));
    mix(std::hash<float>()(key.width));
    mix(std::hash<float>()(key.height));
    return h;
}

LaidOutText::LaidOutText(TextLayout laidOut, FontFace face, FontStyle style)
    : layout_(std::move(laidOut)), face_(face), style_(style), runs_(layout_.runs.size()), rendered_(layout_.runs.size()) {
    // A run's picture is about its advance wide and one and a half times its size tall, a
    // byte a pixel (coverage).
    for (const auto& run : layout_.runs)
        bytes_ += std::size_t(run.width + 4) * std::size_t(run.size * 3 / 2 + 4);
}

const std::shared_ptr<RenderedRun>& LaidOutText::Run(std::size_t i) const {
    if (!rendered_[i]) {
        rendered_[i] = true;
        const LayoutRun& run = layout_.runs[i];
        runs_[i] = RunCache::Shared().Get(face_, style_, run.size, run.text);
    }
    return runs_[i];
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

std::shared_ptr<const LaidOutText> TextCache::Get(const TextKey& key, const std::function<LaidOutText()>& make) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        order_.splice(order_.begin(), order_, it->second.position);
        ++stats_.hits;
        return it->second.text;
    }
    auto text = std::make_shared<LaidOutText>(make());
    ++stats_.layouts;
    order_.push_front(key);
    bytes_ += text->bytes();
    entries_.emplace(key, Entry{text, order_.begin()});
    Trim();
    return text;
}

void TextCache::Trim() {
    while ((entries_.size() > maxEntries_ || bytes_ > maxBytes_) && order_.size() > 1) {
        auto it = entries_.find(order_.back());
        bytes_ -= it->second.text->bytes();
        entries_.erase(it);
        order_.pop_back();
    }
    stats_.entries = entries_.size();
}

void TextCache::Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
    stats_ = {};
}

void TextCache::SetLimits(std::size_t entries, std::size_t bytes) {
    maxEntries_ = entries;
    maxBytes_ = bytes;
    Trim();
}

}  // namespace engine::text
