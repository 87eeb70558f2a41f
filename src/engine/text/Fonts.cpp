#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine::text {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/fonts/opentype/noto";

struct FontKey {
    FontFace face;
    FontStyle style;
    int size;
    auto operator<=>(const FontKey&) const = default;
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct State {
    FontFace current = FontFace::Japanese;
    Fonts::LanguageSource source = nullptr;
    // The collections stay in memory once read; every size opens over the same bytes.
    std::map<FontStyle, std::shared_ptr<std::vector<unsigned char>>> files;
    std::map<FontStyle, bool> failed;
    std::map<FontKey, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    // Every open font by face, weight and size: layout asks for one per measured piece.
    std::vector<TTF_Font*> quick = std::vector<TTF_Font*>(3 * 2 * 1001, nullptr);
};

std::size_t QuickIndex(FontFace face, FontStyle style, int size) {
    return (std::size_t(face) * 2 + std::size_t(style)) * 1001 + std::size_t(size);
}

State& Shared() {
    static State state;
    return state;
}

const std::vector<unsigned char>* FileBytes(FontStyle style) {
    auto& state = Shared();
    if (auto it = state.files.find(style); it != state.files.end()) return it->second.get();
    if (state.failed[style]) return nullptr;
    const auto path = FontFile(style);
    const auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->empty()) {
        state.failed[style] = true;
        Log::Error("Font not found: " + path.string() + " (install fonts-noto-cjk)");
        return nullptr;
    }
    auto data = std::make_shared<std::vector<unsigned char>>(bytes->begin(), bytes->end());
    return (state.files[style] = std::move(data)).get();
}

}  // namespace

int CollectionIndex(FontFace face) {
    switch (face) {
        case FontFace::SimplifiedChinese: return 2;
        case FontFace::TraditionalChinese: return 3;
        case FontFace::Japanese: break;
    }
    return 0;
}

FontFace FaceForLanguage(int languageNumber) {
    if (languageNumber == 40) return FontFace::SimplifiedChinese;
    if (languageNumber == 41) return FontFace::TraditionalChinese;
    return FontFace::Japanese;
}

std::filesystem::path FontFile(FontStyle style) {
    return kFontFolder / (style == FontStyle::Bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
}

namespace Fonts {

FontFace CurrentFace() {
    const auto& state = Shared();
    return state.source ? FaceForLanguage(state.source()) : state.current;
}

void SetCurrentFace(FontFace face) { Shared().current = face; }

void SetLanguage(int languageNumber) { SetCurrentFace(FaceForLanguage(languageNumber)); }

void SetLanguageSource(LanguageSource source) { Shared().source = source; }

TTF_Font* Get(FontFace face, FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& state = Shared();
    if (TTF_Font* font = state.quick[QuickIndex(face, style, pixelSize)]) return font;
    const FontKey key{face, style, pixelSize};
    if (auto it = state.fonts.find(key); it != state.fonts.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Could not start the font renderer: ") + TTF_GetError());
        return nullptr;
    }
    const auto* bytes = FileBytes(style);
    if (!bytes) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = TTF_OpenFontIndexRW(stream, 1, pixelSize, CollectionIndex(face));
    if (!font) {
        Log::Error(std::string("Could not open font face: ") + TTF_GetError());
        return nullptr;
    }
    state.fonts.emplace(key, font);
    state.quick[QuickIndex(face, style, pixelSize)] = font;
    return font;
}

void CloseAll() {
    auto& state = Shared();
    std::fill(state.quick.begin(), state.quick.end(), nullptr);
    state.fonts.clear();
}

}  // namespace Fonts
}  // namespace engine::text
