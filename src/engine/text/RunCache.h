#pragma once
// Rendered text runs, kept so that an unchanged text is never rendered twice.
// A run is rendered once in white with its coverage in the alpha channel; colour,
// outline tint and fades are applied when it is drawn, so they cost no re-render.
// The least recently used runs go once the cache passes its byte budget; a text
// that still shows a run keeps it alive through its shared pointer.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/Fonts.h"

namespace engine {
class Texture;
}

namespace engine::text {

class RenderedRun {
public:
    explicit RenderedRun(std::shared_ptr<Texture> texture, std::shared_ptr<Texture> colour = nullptr);

    // White pixels with the glyph coverage as alpha; each renderer uploads it once.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Glyphs with colours of their own (emoji), the same size, drawn over texture() untinted;
    // null for most runs.
    const std::shared_ptr<Texture>& colour() const { return colour_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // What its pictures take (white: a byte a pixel of coverage; the colour layer, four).
    std::size_t bytes() const;

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> colour_;
    int width_ = 0;
    int height_ = 0;
};

struct RunCacheStats {
    std::size_t renders = 0;   // runs rasterised
    std::size_t hits = 0;      // runs answered from the cache
    std::size_t entries = 0;
    std::size_t bytes = 0;
};

class RunCache {
public:
    static RunCache& Shared();

    // The run's picture; null for empty text or when the font is missing.
    std::shared_ptr<RenderedRun> Get(FontFace face, FontStyle style, int size, std::string_view text);

    const RunCacheStats& stats() const { return stats_; }
    void ResetCounters() { stats_.renders = stats_.hits = 0; }
    void Clear();
    void SetBudget(std::size_t bytes);

private:
    using Order = std::list<std::string>;
    struct Entry {
        std::shared_ptr<RenderedRun> run;
        Order::iterator position;
    };
    void Trim();

    std::size_t budget_ = 16u << 20;
    std::unordered_map<std::string, Entry> entries_;
    Order order_;   // most recently used first
    RunCacheStats stats_;
};

}  // namespace engine::text
