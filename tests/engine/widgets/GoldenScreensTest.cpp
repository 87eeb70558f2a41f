// Screens built from the widgets, drawn headless and compared with the goldens in
// tests/goldens/ (SALVORA_UPDATE_GOLDENS=1 writes them anew; see support/GoldenImage.h).
#include <gtest/gtest.h>

#include "engine/widgets/Widgets.h"
#include "support/EngineFixture.h"
#include "support/GoldenImage.h"

using namespace engine;

namespace {

// The change caption's outline: sixteen copies around a circle.
class RingOutline : public Outline {
public:
    std::vector<Vec2> CopyOffsets() const override { return RingOffsets(16, effectDistance); }
};

class GoldenScreens : public testsupport::EngineTest {
protected:
    GoldenScreens() {
        canvas = Canvas::Create("Canvas");
        GameObject* background = GameObject::Create("Background", canvas->gameObject());
        background->transform().StretchToParent();
        background->AddComponent<Image>()->color = Color::FromBytes(30, 36, 64);
    }
    // A node whose rectangle is (x, y, w, h) in reference units, y up from the bottom.
    GameObject* Place(const char* name, GameObject* parent, Rect r) {
        GameObject* node = GameObject::Create(name, parent);
        auto& t = node->transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        t.anchoredPosition = r.min();
        t.sizeDelta = r.size();
        return node;
    }
    Image* Panel(const char* name, Rect r, Color colour) {
        auto* image = Place(name, canvas->gameObject(), r)->AddComponent<Image>();
        image->color = colour;
        return image;
    }
    Text* Label(GameObject* parent, const std::string& markup, int size, std::optional<text::FontFace> face = {}) {
        GameObject* node = GameObject::Create("Label", parent);
        node->transform().StretchToParent();
        auto* label = node->AddComponent<Text>();
        label->SetText(markup);
        label->fontSize = size;
        label->face = face;
        label->alignment = TextAnchor::MiddleCenter;
        return label;
    }
    ::testing::AssertionResult Matches(const std::string& golden) {
        Step(2);
        const auto pixels = runtime->ReadPixels();
        if (!pixels) return ::testing::AssertionFailure() << "nothing drawn";
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        return testsupport::MatchesGolden(*pixels, golden, tolerance);
    }
    Canvas* canvas;
};

TEST_F(GoldenScreens, RichTextInAllFourLanguages) {
    struct Block {
        text::FontFace face;
        const char* markup;
    };
    const Block blocks[] = {
        {text::FontFace::Japanese,
         "アプリのレビューをお願いします！<size=40>\nレビューしていただけると、\nダイヤを１つプレゼント！</size>\n"
         "<size=44>♡ ▼ ▲ ▶ 〜 ／ 【店長】「ようこそ」</size>"},
        {text::FontFace::Japanese,
         "Do you want to play video ads?\n<color=#ff6600><size=40>If you play the video,\nYou can start with the "
         "product full at the table!</size></color>\n<size=34>Rank 3</size> ▶ <size=56>Rank 4</size>"},
        {text::FontFace::SimplifiedChinese,
         "要播放视频广告吗？\n<color=#ff6600><size=40>如果您播放视频广告的话，\n就可以在桌上满是商品的状态下开始！\n</size></color>"
         "<size=40><color=#ffaa99>直骨写</color></size>"},
        {text::FontFace::TraditionalChinese,
         "店鋪改裝完成！<size=42>\n桌子上可以放置的最大商品數和可以\n進貨的商品種類都增加了！</size>。<size=40>直骨寫</size>"},
    };
    for (int i = 0; i < 4; ++i) {
        Image* panel = Panel("Panel", {40, 1460.0f - 470 * i, 1000, 440}, Color::FromBytes(58, 66, 110));
        Label(panel->gameObject(), blocks[i].markup, 48, blocks[i].face);
    }
    EXPECT_TRUE(Matches("widgets_rich_text"));
}

TEST_F(GoldenScreens, ButtonsMetersAndOutlinedCaption) {
    // An enabled and a disabled (grey) button with their labels; the face is a picture,
    // so white shows it as drawn and grey darkens it.
    const char* labels[] = {"OK", "購入する"};
    const auto picture = Sprite::Create(Texture::Solid(8, 8, Color::FromBytes(232, 93, 138)));
    for (int i = 0; i < 2; ++i) {
        Image* face = Panel("Button", {90.0f + 480 * i, 1580, 420, 160}, Color::white());
        face->sprite = picture;
        auto* button = face->gameObject()->AddComponent<Button>();
        Label(face->gameObject(), labels[i], 60);
        button->SetInteractableLook(i == 0);
    }
    // The heart meter: a bar filled from the left, and a round meter filled clockwise from the top.
    Panel("MeterTrack", {90, 1300, 900, 90}, Color::FromBytes(20, 22, 40));
    Image* bar = Panel("MeterFill", {90, 1300, 900, 90}, Color::FromBytes(242, 193, 78));
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.62f;
    Panel("DialTrack", {340, 700, 400, 400}, Color::FromBytes(20, 22, 40));
    Image* dial = Panel("DialFill", {340, 700, 400, 400}, Color::FromBytes(59, 179, 166));
    dial->type = Image::Type::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = 2;
    dial->fillAmount = 0.3f;
    // The change caption with its ring outline, and a plain outlined label.
    GameObject* captionArea = Place("Caption", canvas->gameObject(), {40, 360, 1000, 240});
    Text* caption = Label(captionArea, "Change!", 140);
    caption->fontStyle = text::FontStyle::Bold;
    auto* ring = caption->gameObject()->AddComponent<RingOutline>();
    ring->effectColor = Color::black();
    ring->effectDistance = {5, 5};
    GameObject* noteArea = Place("Note", canvas->gameObject(), {40, 120, 1000, 160});
    Text* note = Label(noteArea, "お客様が来店しました", 64);
    note->color = Color::FromBytes(255, 244, 224);
    auto* outline = note->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::FromBytes(168, 52, 96);
    outline->effectDistance = {3, -3};
    EXPECT_TRUE(Matches("widgets_controls"));
}

}  // namespace
