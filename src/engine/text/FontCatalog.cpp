#include "engine/text/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>

#include "engine/Log.h"

namespace engine::text::FontCatalog {
namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;

// Sorted lists, made once per request: fontconfig's ranking of every installed face.
struct Lists {
    std::map<std::tuple<std::string, std::string, bool>, FontSet> sorted;
    // fontconfig's own caches go with the process's last font list.
    ~Lists() {
        sorted.clear();
        if (started) FcFini();
    }
    bool started = false;
};

Lists& Shared() {
    static Lists lists;   // made before fontconfig starts, so it ends after every use
    return lists;
}

bool Ready() {
    static const bool ready = [] {
        Shared().started = true;
        if (FcInit()) return true;
        Log::Error("fontconfig could not be started: no fonts can be found");
        return false;
    }();
    return ready;
}

Pattern RequestPattern(const FontRequest& request) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    // Without the family, the desktop's own sans-serif face for the language.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!request.language.empty())
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(request.language.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

std::optional<FontLocation> Describe(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontLocation location;
    location.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &location.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family)
        location.family = reinterpret_cast<const char*>(family);
    FcBool colour = FcFalse, outline = FcTrue;
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    double pixels = 0;
    if (!outline && FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch && pixels >= 1)
        location.bitmapSize = static_cast<int>(pixels + 0.5);
    location.colour = colour;
    return location;
}

bool HasChar(FcPattern* font, char32_t c) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, c);
}

FcFontSet* SortedFor(const FontRequest& request) {
    auto& slot = Shared().sorted[{request.family, request.language, request.bold}];
    if (!slot) {
        Pattern pattern = RequestPattern(request);
        FcResult result = FcResultNoMatch;
        slot.reset(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
        if (!slot) slot.reset(FcFontSetCreate());
    }
    return slot.get();
}

std::optional<FontLocation> FirstWith(FcFontSet* set, const FontLocation& primary, char32_t c, bool colourOnly) {
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        if (!HasChar(font, c)) continue;
        auto location = Describe(font);
        if (!location || location->SameFace(primary)) continue;
        if (colourOnly && !location->colour) continue;
        return location;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontLocation> Find(const FontRequest& request) {
    if (!Ready()) return std::nullopt;
    Pattern pattern = RequestPattern(request);
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;
    return Describe(match.get());
}

std::optional<FontLocation> FallbackFor(const FontRequest& request, const FontLocation& primary, char32_t c,
                                        bool preferColour) {
    if (!Ready()) return std::nullopt;
    if (preferColour) {
        // fontconfig's "emoji" family lists the emoji faces first.
        FontRequest emoji = request;
        emoji.family = "emoji";
        if (auto found = FirstWith(SortedFor(emoji), primary, c, true)) return found;
    }
    return FirstWith(SortedFor(request), primary, c, false);
}

void Release() { Shared().sorted.clear(); }

}  // namespace engine::text::FontCatalog
