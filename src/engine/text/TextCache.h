#pragma once
// Laid-out texts with their rendered runs, shared by every text widget and kept across
// screens and scene loads: a menu opened again finds each of its texts here and neither
// lays out nor renders anything. Runs are rendered when first drawn. Keyed by everything the layout depends on (the face
// among it); colour is applied when drawing, so it is no part of the key. The least
// recently used entries go past a count and a byte budget; a widget still showing one
// keeps it alive through its shared pointer.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RunCache.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

struct TextKey {
    std::string text;
    int fontSize = 0;
    FontStyle style{};
    FontFace face{};
    TextAnchor alignment{};
    bool wrap = true;
    float lineSpacing = 1;
    bool rich = true;
    float width = 0, height = 0;   // of the rectangle
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

class LaidOutText {
public:
    LaidOutText(TextLayout laidOut, FontFace face, FontStyle style);

    const TextLayout& layout() const { return layout_; }
    // The picture of layout().runs[i], rendered on first use, so a text that is laid out
    // but never seen is never rendered (null: nothing to show).
    const std::shared_ptr<RenderedRun>& Run(std::size_t i) const;
    // What its pictures take, estimated from the layout.
    std::size_t bytes() const { return bytes_; }

private:
    TextLayout layout_;
    FontFace face_;
    FontStyle style_;
    std::size_t bytes_ = 0;
    mutable std::vector<std::shared_ptr<RenderedRun>> runs_;
    mutable std::vector<bool> rendered_;
};

struct TextCacheStats {
    std::size_t layouts = 0;   // texts laid out
    std::size_t hits = 0;      // texts answered from the cache
    std::size_t entries = 0;
};

class TextCache {
public:
    static TextCache& Shared();

    // The text laid out and rendered: from the cache, or made by `make` and kept.
    std::shared_ptr<const LaidOutText> Get(const TextKey& key, const std::function<LaidOutText()>& make);

    const TextCacheStats& stats() const { return stats_; }
    void ResetCounters() { stats_.layouts = stats_.hits = 0; }
    void Clear();
    void SetLimits(std::size_t entries, std::size_t bytes);

private:
    using Order = std::list<TextKey>;
    struct Entry {
        std::shared_ptr<const LaidOutText> text;
        Order::iterator position;
    };
    void Trim();

    std::size_t maxEntries_ = 4096;
    std::size_t maxBytes_ = 12u << 20;
    std::size_t bytes_ = 0;
    std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
    Order order_;   // most recently used first
    TextCacheStats stats_;
};

}  // namespace engine::text
