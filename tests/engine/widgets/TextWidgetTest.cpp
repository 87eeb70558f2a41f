// The text widget on screen: where it draws, colour tags, the outline, the face of the
// interface language, and that an unchanged text is never rendered again.
#include <gtest/gtest.h>

#include "engine/text/RunCache.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

class TextWidgetTest : public testsupport::EngineTest {
protected:
    TextWidgetTest() : canvas(Canvas::Create("Canvas")) {
        GameObject* node = widgettest::Box("Label", canvas->gameObject(), {540, 960}, {600, 300});
        node->GetComponent<Image>()->SetEnabled(false);
        label = node->AddComponent<Text>();
        label->fontSize = 120;
        label->alignment = TextAnchor::MiddleCenter;
    }
    // The bounding box of pixels that are not black, in reference units (y up).
    Rect Inked() {
        const auto pixels = runtime->ReadPixels();
        int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x) {
                const Color c = pixels->At(x, y);
                if (c.r + c.g + c.b < 0.3f) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        if (maxX < 0) return {};
        return {float(minX), float(pixels->height - 1 - maxY), float(maxX - minX + 1), float(maxY - minY + 1)};
    }
    Color At(Vec2 p) { return widgettest::PixelAt(runtime.runtime(), p); }
    // Frames that are drawn (headless frames are drawn only when read).
    void Shown(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            runtime->ReadPixels();
        }
    }

    Canvas* canvas;
    Text* label;
};

TEST_F(TextWidgetTest, CentredTextDrawsInsideItsRectangle) {
    label->SetText("■■");
    Step();
    const Rect ink = Inked();
    ASSERT_GT(ink.width, 150);
    EXPECT_GE(ink.xMin(), 240);
    EXPECT_LE(ink.xMax(), 840);
    EXPECT_NEAR(ink.center().x, 540, 8);
    EXPECT_NEAR(ink.center().y, 960, 30);
}

TEST_F(TextWidgetTest, UnchangedTextIsNotRenderedAgain) {
    label->SetText("ようこそ Salvora２");
    Shown();
    auto& cache = text::RunCache::Shared();
    cache.ResetCounters();
    Shown(10);
    EXPECT_EQ(cache.stats().renders, 0u);
    EXPECT_EQ(cache.stats().hits, 0u) << "a text keeps its own runs between frames";
    label->color = Color{1, 0, 0, 0.5f};   // colour is applied when drawing
    Shown();
    EXPECT_EQ(cache.stats().renders, 0u);
    label->SetText("ようこそ Salvora２!");
    Shown();
    EXPECT_EQ(cache.stats().renders, 1u);
}

TEST_F(TextWidgetTest, ColourTagPaintsItsPartAndLeavesTheRestInTheTextColour) {
    label->fontSize = 160;
    label->SetText("■<color=#ff0000>■</color>");
    Step();
    const Rect ink = Inked();
    EXPECT_TRUE(widgettest::Near(At({ink.xMin() + ink.width * 0.25f, 960}), Color::white()));
    EXPECT_TRUE(widgettest::Near(At({ink.xMin() + ink.width * 0.75f, 960}), Color::red()));
    label->supportRichText = false;
    Step();
    const auto pixels = runtime->ReadPixels();
    int red = 0;
    for (int y = 0; y < pixels->height; y += 2)
        for (int x = 0; x < pixels->width; x += 2) red += widgettest::Near(pixels->At(x, y), Color::red(), 0.1f);
    EXPECT_EQ(red, 0) << "with rich text off the tags are shown as typed, in the text colour";
    EXPECT_GT(Inked().height, ink.height * 1.5f) << "the typed tags take more room";
}

TEST_F(TextWidgetTest, OutlineDrawsTintedCopiesUnderTheText) {
    label->fontSize = 160;
    label->SetText("■");
    Step();
    const Rect plain = Inked();
    auto* outline = label->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::red();
    outline->effectDistance = {6, -6};
    Step();
    const Rect outlined = Inked();
    EXPECT_NEAR(outlined.width, plain.width + 12, 2);
    EXPECT_TRUE(widgettest::Near(At({outlined.xMin() + 2, outlined.center().y}), Color::red())) << "the rim is the effect colour";
    EXPECT_TRUE(widgettest::Near(At(outlined.center()), Color::white())) << "the text itself lies on top";
}

TEST_F(TextWidgetTest, AnEmojiKeepsItsOwnColoursInAnyTextColour) {
    const Color blue{0.2f, 0.4f, 1.0f, 1.0f};
    const auto count = [&](auto&& test) {
        const auto pixels = runtime->ReadPixels();
        int n = 0;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x) n += test(pixels->At(x, y));
        return n;
    };
    const auto yellow = [](const Color& c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.3f; };
    label->SetText("A\xF0\x9F\x98\x80");
    label->color = blue;
    Step();
    EXPECT_GT(count(yellow), 1000) << "the smiling face is yellow, not tinted blue";
    EXPECT_GT(count([&](const Color& c) { return widgettest::Near(c, blue, 0.05f); }), 1000) << "the letter is blue";
    label->color = blue.WithAlpha(0.0f);
    Step();
    EXPECT_EQ(count(yellow), 0) << "a faded-out text fades its emoji too";
}

TEST_F(TextWidgetTest, RingOutlineSpreadsItsCopiesAroundACircle) {
    const auto offsets = Outline::RingOffsets(16, {3, 3});
    ASSERT_EQ(offsets.size(), 16u);
    EXPECT_NEAR(offsets[0].x, 0, 1e-5);
    EXPECT_NEAR(offsets[0].y, 3, 1e-5);
    EXPECT_NEAR(offsets[4].x, 3, 1e-5);
    EXPECT_NEAR(offsets[8].y, -3, 1e-5);
    for (const Vec2& o : offsets) EXPECT_NEAR(o.Length(), 3, 1e-4);
}

TEST_F(TextWidgetTest, FollowsTheInterfaceLanguagesFace) {
    static int language = 22;
    text::Fonts::SetLanguageSource([] { return language; });
    label->SetText("直");
    Shown();
    EXPECT_EQ(label->EffectiveFace(), text::FontFace::Japanese);
    auto& cache = text::RunCache::Shared();
    cache.ResetCounters();
    language = 40;
    Shown();
    EXPECT_EQ(label->EffectiveFace(), text::FontFace::SimplifiedChinese);
    EXPECT_EQ(cache.stats().renders + cache.stats().hits, 1u) << "drawn again in the new face";
    label->face = text::FontFace::TraditionalChinese;
    Shown();
    EXPECT_EQ(label->EffectiveFace(), text::FontFace::TraditionalChinese);
    text::Fonts::SetLanguageSource(nullptr);
}

TEST_F(TextWidgetTest, CanvasSwitchOffHidesAndBringsBack) {
    label->SetText("■");
    Step();
    EXPECT_GT(Inked().width, 0);
    ITextTarget* target = label->gameObject()->GetComponent<ITextTarget>();
    ASSERT_EQ(target, label);
    target->SetCanvasEnabled(false);
    Step();
    EXPECT_EQ(Inked().width, 0);
    target->SetText("■■");
    target->SetCanvasEnabled(true);
    Step();
    EXPECT_GT(Inked().width, 150);
}

}  // namespace
