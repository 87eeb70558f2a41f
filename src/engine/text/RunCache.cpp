#include "engine/text/RunCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Texture.h"

namespace engine::text {

RenderedRun::RenderedRun(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_) {
        width_ = texture_->width();
        height_ = texture_->height();
    }
}

std::size_t RenderedRun::bytes() const { return texture_ ? texture_->bytes() : 0; }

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
    TTF_Font* font = Fonts::Get(face, style, size);
    if (!font) return nullptr;
    const std::string copy(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    auto texture = Texture::FromSurface(rendered);
    SDL_FreeSurface(rendered);
    if (!texture) return nullptr;
    texture->name = copy;
    auto run = std::make_shared<RenderedRun>(std::move(texture));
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
