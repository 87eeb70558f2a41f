// Texts shown once are kept across screens: a screen built again lays out and renders
// nothing, only what the layout depends on (the face among it) makes a new entry, the
// cache stays within its limits, and a text clipped out of sight is not rendered.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/text/RunCache.h"
#include "engine/text/TextCache.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

class TextCacheTest : public testsupport::EngineTest {
protected:
    TextCacheTest() { text::TextCache::Shared().SetLimits(4096, 48u << 20); }
    ~TextCacheTest() override { text::TextCache::Shared().SetLimits(4096, 48u << 20); }

    // A screen of labels, each inside its own box; the canvas is its root.
    std::vector<Text*> Screen(const std::vector<std::string>& texts, GameObject* parent = nullptr) {
        if (!parent) parent = Canvas::Create("Screen")->gameObject();
        std::vector<Text*> labels;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            auto* box = widgettest::Box("Label", parent, {540, 1700.0f - 150.0f * float(i)}, {900, 120});
            box->GetComponent<Image>()->SetEnabled(false);
            auto* label = box->AddComponent<Text>();
            label->fontSize = 60;
            label->SetText(texts[i]);
            labels.push_back(label);
        }
        return labels;
    }
    void Shown() {
        Step();
        runtime->ReadPixels();
    }
    const text::TextCacheStats& stats() { return text::TextCache::Shared().stats(); }
};

const std::vector<std::string> kMenu = {"アイテムショップ", "<size=40>所持金</size> 12,500円", "Rank 3 ▶ Rank 4", "閉じる"};

TEST_F(TextCacheTest, AScreenBuiltAgainLaysOutAndRendersNothing) {
    SceneManager::Register("menu", [] {});
    auto labels = Screen(kMenu);
    Shown();
    SceneManager::LoadScene("menu");   // every object of the screen goes
    Step(2);
    text::TextCache::Shared().ResetCounters();
    text::RunCache::Shared().ResetCounters();

    labels = Screen(kMenu);
    labels[1]->color = Color::red();   // colour is applied when drawing
    Shown();
    EXPECT_EQ(stats().layouts, 0u);
    EXPECT_EQ(stats().hits, kMenu.size());
    EXPECT_EQ(text::RunCache::Shared().stats().renders, 0u);
    EXPECT_FALSE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {540, 1700}), Color::black()) &&
                 widgettest::Near(widgettest::PixelAt(runtime.runtime(), {540, 1550}), Color::black()))
        << "the texts still show";

    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
    };
    const Change changes[] = {
        {"face", [](Text& t) { t.face = text::FontFace::TraditionalChinese; }},
        {"size", [](Text& t) { t.fontSize = 61; }},
        {"weight", [](Text& t) { t.fontStyle = text::FontStyle::Bold; }},
        {"rectangle", [](Text& t) { t.transform().sizeDelta = {800, 120}; }},
        {"alignment", [](Text& t) { t.alignment = TextAnchor::LowerRight; }},
    };
    for (const Change& change : changes) {
        text::TextCache::Shared().ResetCounters();
        change.apply(*labels[0]);
        Shown();
        EXPECT_EQ(stats().layouts, 1u) << change.what << " is part of what a layout depends on";
    }
}

TEST_F(TextCacheTest, StaysWithinItsLimitsAndShownTextsOutliveEviction) {
    text::TextCache::Shared().SetLimits(2, 48u << 20);
    auto labels = Screen(kMenu);
    Shown();
    EXPECT_LE(stats().entries, 2u);
    const Color before = widgettest::PixelAt(runtime.runtime(), {540, 1700});
    labels[3]->SetText("もどる");
    Shown();
    EXPECT_LE(stats().entries, 2u);
    EXPECT_EQ(widgettest::PixelAt(runtime.runtime(), {540, 1700}), before) << "an evicted entry still shows where it is used";
    text::TextCache::Shared().SetLimits(4096, 1);   // byte budget: only the newest entry stays
    EXPECT_LE(stats().entries, 1u);
}

TEST_F(TextCacheTest, TextsClippedOutOfSightAreRenderedOnlyOnceTheyShow) {
    Canvas* canvas = Canvas::Create("Screen");
    auto* view = widgettest::Box("View", canvas->gameObject(), {540, 960}, {1080, 600});
    view->GetComponent<Image>()->color = Color::clear();
    view->AddComponent<RectMask2D>();
    auto* content = GameObject::Create("Content", view);
    content->transform().StretchToParent();
    auto labels = Screen({"見える", "見えない"}, content);
    labels[0]->transform().anchoredPosition = {540, 300};    // inside the view
    labels[1]->transform().anchoredPosition = {540, -900};   // far below it (world y -240)
    auto& runs = text::RunCache::Shared();
    runs.ResetCounters();
    Shown();
    EXPECT_EQ(runs.stats().renders, 1u) << "only the text in sight";
    content->transform().anchoredPosition = {0, 1200};        // scrolled: the second comes to y 960
    Shown();
    EXPECT_EQ(runs.stats().renders, 2u);
    const auto pixels = runtime->ReadPixels();
    bool inked = false;
    for (int x = 300; x < 780 && !inked; ++x)
        for (int y = 1920 - 1 - 1020; y < 1920 - 1 - 900 && !inked; ++y) inked = pixels->At(x, y).r > 0.5f;
    EXPECT_TRUE(inked) << "and is drawn where it now stands";
}

}  // namespace
