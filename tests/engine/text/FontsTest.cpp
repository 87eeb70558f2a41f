// The real fonts: the right face per language found through fontconfig, the symbols the
// texts use, fallback faces for what a face lacks (emoji), and the run cache that keeps
// unchanged text from being rendered again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/FaceRuns.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Fonts.h"
#include "engine/text/OpenFace.h"
#include "engine/text/RunCache.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace {

TEST(Fonts, FaceFollowsLanguage) {
    const std::pair<int, FontFace> cases[] = {{22, FontFace::Japanese},
                                              {10, FontFace::Japanese},
                                              {40, FontFace::SimplifiedChinese},
                                              {41, FontFace::TraditionalChinese},
                                              {7, FontFace::Japanese}};
    for (auto [language, face] : cases) EXPECT_EQ(FaceForLanguage(language), face) << language;

    Fonts::SetLanguage(41);
    EXPECT_EQ(Fonts::CurrentFace(), FontFace::TraditionalChinese);
    static int language = 40;
    Fonts::SetLanguageSource([] { return language; });
    EXPECT_EQ(Fonts::CurrentFace(), FontFace::SimplifiedChinese) << "a language source decides over the face set";
    language = 10;
    EXPECT_EQ(Fonts::CurrentFace(), FontFace::Japanese);
    Fonts::SetLanguageSource(nullptr);
    Fonts::SetLanguage(22);
}

TEST(Fonts, FontconfigFindsEachLanguagesNotoFace) {
    // Debian's collection files: JP, SC and TC are faces 0, 2 and 3 of each weight's file.
    const std::tuple<FontFace, FontStyle, const char*, const char*, int> cases[] = {
        {FontFace::Japanese, FontStyle::Normal, "Noto Sans CJK JP", "NotoSansCJK-Regular.ttc", 0},
        {FontFace::SimplifiedChinese, FontStyle::Normal, "Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", 2},
        {FontFace::TraditionalChinese, FontStyle::Normal, "Noto Sans CJK TC", "NotoSansCJK-Regular.ttc", 3},
        {FontFace::Japanese, FontStyle::Bold, "Noto Sans CJK JP", "NotoSansCJK-Bold.ttc", 0},
        {FontFace::TraditionalChinese, FontStyle::Bold, "Noto Sans CJK TC", "NotoSansCJK-Bold.ttc", 3},
    };
    for (auto [face, style, family, file, index] : cases) {
        OpenFace* opened = Fonts::Primary(face, style);
        ASSERT_NE(opened, nullptr) << family;
        EXPECT_EQ(opened->location().family, family);
        EXPECT_EQ(opened->location().file.filename(), file) << family;
        EXPECT_EQ(opened->location().index, index) << family;
    }
}

TEST(Fonts, APagesLanguageTagPicksItsFace) {
    const std::pair<const char*, std::optional<FontFace>> cases[] = {
        {"ja", FontFace::Japanese},          {"ja-JP", FontFace::Japanese},
        {"en", FontFace::Japanese},          {"EN_us", FontFace::Japanese},
        {"zh", FontFace::SimplifiedChinese}, {"zh-CN", FontFace::SimplifiedChinese},
        {"zh-Hans-CN", FontFace::SimplifiedChinese},
        {"zh-TW", FontFace::TraditionalChinese}, {"zh_HK", FontFace::TraditionalChinese},
        {"zh-Hant", FontFace::TraditionalChinese},
        {"", std::nullopt},                  {"fr", std::nullopt},
        {"jav", std::nullopt},               {"zhx", std::nullopt},
    };
    for (auto [tag, face] : cases) EXPECT_EQ(FaceForLanguageTag(tag), face) << tag;
}

TEST(Fonts, EveryFaceHasTheSymbolsTheTextsUse) {
    const std::string symbols = "♡▼▲▶〜／【】「」２？！。、ー…円个們";
    for (FontFace face : {FontFace::Japanese, FontFace::SimplifiedChinese, FontFace::TraditionalChinese}) {
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
            TTF_Font* font = Fonts::Get(face, style, 32);
            ASSERT_NE(font, nullptr);
            for (char32_t c : engine::utf8::Decode(symbols))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << "face " << static_cast<int>(face) << " lacks U+" << std::hex
                                                            << static_cast<unsigned>(c);
        }
    }
}

// Pixels of a run, for comparing two faces.
std::vector<std::uint8_t> Alpha(const RenderedRun& run) {
    std::vector<std::uint8_t> alpha;
    const auto pixels = run.texture()->ReadPixels();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) alpha.push_back(pixels.At(x, y).A8());
    return alpha;
}

TEST(Fonts, JapaneseAndChineseFacesDrawSharedIdeographsTheirOwnWay) {
    // These ideographs have distinct regional forms; one face for all would draw them alike.
    auto& cache = RunCache::Shared();
    const auto jp = cache.Get(FontFace::Japanese, FontStyle::Normal, 48, "直骨写");
    const auto sc = cache.Get(FontFace::SimplifiedChinese, FontStyle::Normal, 48, "直骨写");
    const auto tc = cache.Get(FontFace::TraditionalChinese, FontStyle::Normal, 48, "直骨写");
    ASSERT_TRUE(jp && sc && tc);
    EXPECT_NE(Alpha(*jp), Alpha(*sc));
    EXPECT_NE(Alpha(*sc), Alpha(*tc));
}

TEST(Fonts, MetricsGrowWithSize) {
    auto& metrics = FontMetrics::For(FontFace::Japanese, FontStyle::Normal);
    EXPECT_GT(metrics.Width("Salvora", 40), metrics.Width("Salvora", 20));
    EXPECT_NEAR(metrics.Width("漢", 40), 40, 2) << "an ideograph is one em wide";
    EXPECT_GT(metrics.LineHeight(40), metrics.Ascent(40));
    EXPECT_EQ(metrics.Width("", 40), 0);
}

TEST(RunCache, RendersEachRunOnce) {
    RunCache cache;
    const auto first = cache.Get(FontFace::Japanese, FontStyle::Normal, 30, "ようこそ");
    const auto again = cache.Get(FontFace::Japanese, FontStyle::Normal, 30, "ようこそ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(cache.stats().renders, 1u);
    EXPECT_EQ(cache.stats().hits, 1u);
    // Size, weight and face are part of the key.
    EXPECT_NE(cache.Get(FontFace::Japanese, FontStyle::Normal, 31, "ようこそ"), first);
    EXPECT_NE(cache.Get(FontFace::Japanese, FontStyle::Bold, 30, "ようこそ"), first);
    EXPECT_NE(cache.Get(FontFace::SimplifiedChinese, FontStyle::Normal, 30, "ようこそ"), first);
    EXPECT_EQ(cache.stats().renders, 4u);
    EXPECT_EQ(cache.Get(FontFace::Japanese, FontStyle::Normal, 30, ""), nullptr);
}

TEST(RunCache, EvictsLeastRecentlyUsedWithinBudgetButKeepsRunsInUse) {
    RunCache cache;
    const auto held = cache.Get(FontFace::Japanese, FontStyle::Normal, 30, "held");
    cache.Get(FontFace::Japanese, FontStyle::Normal, 30, "other");
    cache.SetBudget(held->bytes() + 1);
    EXPECT_EQ(cache.stats().entries, 1u);
    // The evicted run is still drawable by whoever holds it.
    EXPECT_NE(held->texture(), nullptr);
    EXPECT_GT(held->width(), 0);
    cache.Get(FontFace::Japanese, FontStyle::Normal, 30, "held");
    EXPECT_EQ(cache.stats().renders, 3u) << "the evicted run is rendered again on demand";
}

TEST(RunCache, RunIsWhiteWithCoverageInAlpha) {
    RunCache cache;
    const auto run = cache.Get(FontFace::Japanese, FontStyle::Bold, 40, "■");
    ASSERT_NE(run, nullptr);
    const auto pixels = run->texture()->ReadPixels();
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), engine::Color::white())
        << "colour is applied when drawing, so the run is white";
}

}  // namespace

namespace fallback {

// Which face draws each piece: "" for the text's own face, else the fallback's family.
std::vector<std::pair<std::string, std::string>> Pieces(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pieces;
    for (const FacePiece& piece : SplitByFace(FontFace::Japanese, FontStyle::Normal, text))
        pieces.emplace_back(std::string(text.substr(piece.begin, piece.end - piece.begin)),
                            piece.face ? piece.face->location().family : "");
    return pieces;
}

using PieceList = std::vector<std::pair<std::string, std::string>>;

TEST(FaceFallback, CharactersTheFaceLacksGoToAFaceFontconfigNamesWithTheirMarks) {
    const std::string emoji = "Noto Color Emoji";
    const std::pair<const char*, PieceList> cases[] = {
        {"Salvora２ お店", {{"Salvora２ お店", ""}}},
        {"Kai😀!", {{"Kai", ""}, {"😀", emoji}, {"!", ""}}},
        {"👍🏽", {{"👍🏽", emoji}}},                                      // skin tone
        {"👩‍🍳Mai", {{"👩‍🍳", emoji}, {"Mai", ""}}},                     // joined sequence
        {"1️⃣", {{"1️⃣", emoji}}},                                         // keycap asks for emoji
        {"\xF4\x8F\xBF\xBD", {{"\xF4\x8F\xBF\xBD", ""}}},                 // no face has it: the box
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Pieces(text), expected) << text;
}

// Pixels whose colour is clearly not grey (an emoji's yellow face is).
int Coloured(const engine::Texture& texture) {
    const auto pixels = texture.ReadPixels();
    int coloured = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const engine::Color c = pixels.At(x, y);
            coloured += c.a > 0.5f && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
        }
    return coloured;
}

TEST(FaceFallback, AnEmojiDrawsInItsColoursAtTheTextsSizeNotAsTheMissingGlyphBox) {
    RunCache cache;
    const auto withEmoji = cache.Get(FontFace::Japanese, FontStyle::Normal, 40, "A😀B");
    const auto withBox = cache.Get(FontFace::Japanese, FontStyle::Normal, 40, "A\xF4\x8F\xBF\xBD" "B");
    ASSERT_TRUE(withEmoji && withBox);
    ASSERT_NE(withEmoji->colour(), nullptr) << "the emoji has a colour layer";
    EXPECT_GT(Coloured(*withEmoji->colour()), 300);
    EXPECT_EQ(withBox->colour(), nullptr);
    EXPECT_NE(Alpha(*withEmoji), Alpha(*withBox)) << "no box where the emoji is";
    // The picture strike (109 px) is scaled to the 40 px text: about one em wide, one line high.
    auto& metrics = FontMetrics::For(FontFace::Japanese, FontStyle::Normal);
    const int letters = metrics.Width("AB", 40);
    EXPECT_NEAR(metrics.Width("A😀B", 40) - letters, 50, 12);
    EXPECT_EQ(withEmoji->width(), metrics.Width("A😀B", 40)) << "measured as drawn";
    EXPECT_EQ(withEmoji->height(), withBox->height());
}

TEST(FaceFallback, TextTheFaceHasDrawsAsTheFaceAloneDrawsIt) {
    RunCache cache;
    const auto run = cache.Get(FontFace::Japanese, FontStyle::Normal, 36, "お店 Salvora");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->colour(), nullptr);
    TTF_Font* font = Fonts::Get(FontFace::Japanese, FontStyle::Normal, 36);
    SDL_Surface* direct = TTF_RenderUTF8_Blended(font, "お店 Salvora", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(direct, nullptr);
    const auto own = engine::Texture::FromSurface(direct);
    SDL_FreeSurface(direct);
    EXPECT_EQ(Alpha(*run), Alpha(RenderedRun(own)));
}

}  // namespace fallback
