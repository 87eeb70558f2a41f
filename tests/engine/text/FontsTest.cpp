// The real fonts: the right face per language, the symbols the texts use, and
// the run cache that keeps unchanged text from being rendered again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Texture.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Fonts.h"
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
    EXPECT_EQ(CollectionIndex(FontFace::Japanese), 0);
    EXPECT_EQ(CollectionIndex(FontFace::SimplifiedChinese), 2);
    EXPECT_EQ(CollectionIndex(FontFace::TraditionalChinese), 3);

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
