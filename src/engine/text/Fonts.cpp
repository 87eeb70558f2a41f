#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/text/OpenFace.h"

namespace engine::text {
namespace {

struct Registry {
    FontFace current = FontFace::Japanese;
    Fonts::LanguageSource source = nullptr;
    // One mapping per file: the three CJK faces share one collection file per weight.
    std::map<std::filesystem::path, std::shared_ptr<const MappedFile>> files;
    std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<OpenFace>> faces;
    std::set<std::pair<std::filesystem::path, int>> unreadable;
    OpenFace* primary[3][2] = {};   // by face and weight, once found
    std::set<std::pair<FontFace, FontStyle>> missing;
    std::set<std::string> standIns;   // families said to be missing
    // Fallbacks by face, weight, colour preference and character (null: none has it).
    std::map<std::tuple<FontFace, FontStyle, bool>, std::unordered_map<char32_t, OpenFace*>> fallbacks;
    std::unordered_map<std::uint64_t, FaceMetrics> metrics;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

bool StartTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    static bool said = false;
    if (!said) Log::Error(std::string("Could not start the font renderer: ") + TTF_GetError());
    said = true;
    return false;
}

OpenFace* OpenLocation(const FontLocation& location) {
    auto& registry = Shared();
    const auto key = std::make_pair(location.file, location.index);
    if (auto it = registry.faces.find(key); it != registry.faces.end()) return it->second.get();
    if (registry.unreadable.count(key) || !StartTtf()) return nullptr;
    std::string error;
    auto& file = registry.files[location.file];
    if (!file) file = MappedFile::Open(location.file, &error);
    std::unique_ptr<OpenFace> face = file ? OpenFace::Open(location, file, &error) : nullptr;
    if (!face) {
        registry.unreadable.insert(key);
        Log::Error("Could not open font face: " + error);
        return nullptr;
    }
    return (registry.faces[key] = std::move(face)).get();
}

std::uint64_t MetricsKey(FontFace face, FontStyle style, int size) {
    return (std::uint64_t(face) << 40) | (std::uint64_t(style) << 32) | std::uint32_t(size);
}

}  // namespace

FontFace FaceForLanguage(int languageNumber) {
    if (languageNumber == 40) return FontFace::SimplifiedChinese;
    if (languageNumber == 41) return FontFace::TraditionalChinese;
    return FontFace::Japanese;
}

std::optional<FontFace> FaceForLanguageTag(std::string_view tag) {
    std::string lower;
    for (char c : tag) lower += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    const auto is = [&](std::string_view language) {
        return lower == language || (lower.size() > language.size() && lower.compare(0, language.size(), language) == 0 &&
                                     lower[language.size()] == '-');
    };
    if (is("ja") || is("en")) return FontFace::Japanese;
    if (!is("zh")) return std::nullopt;
    // Traditional script by its tag, or by the regions that write it.
    for (std::string_view traditional : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"})
        if (is(traditional)) return FontFace::TraditionalChinese;
    return FontFace::SimplifiedChinese;
}

FontRequest RequestFor(FontFace face, FontStyle style) {
    const bool bold = style == FontStyle::Bold;
    switch (face) {
        case FontFace::SimplifiedChinese: return {"Noto Sans CJK SC", "zh-cn", bold};
        case FontFace::TraditionalChinese: return {"Noto Sans CJK TC", "zh-tw", bold};
        case FontFace::Japanese: break;
    }
    return {"Noto Sans CJK JP", "ja", bold};
}

namespace Fonts {

FontFace CurrentFace() {
    const auto& registry = Shared();
    return registry.source ? FaceForLanguage(registry.source()) : registry.current;
}

void SetCurrentFace(FontFace face) { Shared().current = face; }

void SetLanguage(int languageNumber) { SetCurrentFace(FaceForLanguage(languageNumber)); }

void SetLanguageSource(LanguageSource source) { Shared().source = source; }

OpenFace* Primary(FontFace face, FontStyle style) {
    auto& registry = Shared();
    OpenFace*& slot = registry.primary[int(face)][int(style)];
    if (slot) return slot;
    const auto key = std::make_pair(face, style);
    if (registry.missing.count(key)) return nullptr;
    const FontRequest request = RequestFor(face, style);
    const auto location = FontCatalog::Find(request);
    OpenFace* opened = location ? OpenLocation(*location) : nullptr;
    if (!opened) {
        registry.missing.insert(key);
        Log::Error("No font for " + request.family + " (install fonts-noto-cjk)");
        return nullptr;
    }
    if (location->family != request.family && registry.standIns.insert(request.family).second)
        Log::Warning(request.family + " is not installed (fonts-noto-cjk); " + location->family + " stands in");
    return slot = opened;
}

TTF_Font* Get(FontFace face, FontStyle style, int pixelSize) {
    OpenFace* opened = Primary(face, style);
    return opened ? opened->At(std::clamp(pixelSize, 1, 1000)) : nullptr;
}

FaceMetrics Metrics(FontFace face, FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& kept = Shared().metrics;
    const auto key = MetricsKey(face, style, pixelSize);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    TTF_Font* font = Get(face, style, pixelSize);
    // Without a font, a guess that keeps layout going.
    FaceMetrics metrics{pixelSize, pixelSize / 4, pixelSize + pixelSize / 4, pixelSize + pixelSize / 4};
    if (font)
        metrics = {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontHeight(font), TTF_FontLineSkip(font)};
    return kept[key] = metrics;
}

OpenFace* FallbackFor(FontFace face, FontStyle style, char32_t c, bool preferColour) {
    auto& registry = Shared();
    auto& known = registry.fallbacks[{face, style, preferColour}];
    if (auto it = known.find(c); it != known.end()) return it->second;
    OpenFace* primary = Primary(face, style);
    OpenFace* found = nullptr;
    if (primary) {
        const auto location = FontCatalog::FallbackFor(RequestFor(face, style), primary->location(), c, preferColour);
        if (location) found = OpenLocation(*location);
        // fontconfig's character list may claim a glyph the face does not draw.
        if (found && !found->Has(c)) found = nullptr;
    }
    return known[c] = found;
}

void CloseAll() {
    auto& registry = Shared();
    for (auto& weights : registry.primary) std::fill(std::begin(weights), std::end(weights), nullptr);
    registry.missing.clear();
    registry.fallbacks.clear();
    registry.metrics.clear();
    registry.faces.clear();
    registry.unreadable.clear();
    registry.files.clear();
    FontCatalog::Release();
}

}  // namespace Fonts
}  // namespace engine::text
