#include "engine/text/RunCache.h"

#include "engine/render/Texture.h"
#include "engine/text/FaceRuns.h"

namespace engine::text {

RenderedRun::RenderedRun(std::shared_ptr<Texture> texture, std::shared_ptr<Texture> colour)
    : texture_(std::move(texture)), colour_(std::move(colour)) {
    if (texture_) {
        width_ = texture_->width();
        height_ = texture_->height();
    }
}

std::size_t RenderedRun::bytes() const {
    return (texture_ ? texture_->bytes() : 0) + (colour_ ? colour_->bytes() : 0);
}

RunCache& RunCache::Shared() {
    static RunCache cache;
    return cache;
}

std::shared_ptr<RenderedRun> RunCache::Get(FontFace face, FontStyle style, int size, std::string_view text) {
    if (text.empty()) return nullptr;
    std::string key;
    key.reserve(text.size() + 16);
    key += static_cast<char>('0' + static_cast<int>(face));
    key += static_cast<char>('0' + static_cast<int>(style));
    key += std::to_string(size);
    key += '\0';
    key += text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        order_.splice(order_.begin(), order_, it->second.position);
        ++stats_.hits;
        return it->second.run;
    }
    TextPicture rendered = RenderText(face, style, size, text);
    if (!rendered.coverage) return nullptr;
    auto texture = Texture::FromSurface(rendered.coverage.get());
    if (!texture) return nullptr;
    texture->name = std::string(text);
    std::shared_ptr<Texture> colour = rendered.colour ? Texture::FromSurface(rendered.colour.get()) : nullptr;
    if (colour) colour->name = texture->name + " (colour)";
    auto run = std::make_shared<RenderedRun>(std::move(texture), std::move(colour));
    ++stats_.renders;
    order_.push_front(key);
    stats_.bytes += run->bytes();
    entries_.emplace(std::move(key), Entry{run, order_.begin()});
    stats_.entries = entries_.size();
    Trim();
    return run;
}

void RunCache::Trim() {
    while (stats_.bytes > budget_ && order_.size() > 1) {
        auto it = entries_.find(order_.back());
        stats_.bytes -= it->second.run->bytes();
        entries_.erase(it);
        order_.pop_back();
    }
    stats_.entries = entries_.size();
}

void RunCache::Clear() {
    entries_.clear();
    order_.clear();
    stats_ = {};
}

void RunCache::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    Trim();
}

}  // namespace engine::text
