#pragma once
// TextMetrics of a real font face and weight, with the widths it has measured kept.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

class FontMetrics final : public TextMetrics {
public:
    FontMetrics(FontFace face, FontStyle style) : face_(face), style_(style) {}

    int Width(std::string_view text, int size) override;
    int Ascent(int size) override;
    int LineHeight(int size) override;

    // The metrics object of a face and weight, shared by every text.
    static FontMetrics& For(FontFace face, FontStyle style);

private:
    FontFace face_;
    FontStyle style_;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> widths_;   // key: size, '\0', text
    std::string key_;   // reused for lookups
};

}  // namespace engine::text
