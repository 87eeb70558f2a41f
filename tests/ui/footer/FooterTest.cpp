// The footer: the heart meter and its full-meter event, floating hearts (when they come,
// what catching one is worth, how they fly and end), the footer's tutorial steps, its
// buttons and their grey look; and the header's texts.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "support/ScopedLanguage.h"
#include "ui/UiFixture.h"
#include "ui/footer/Footer.h"
#include "ui/footer/HeartItem.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace {

using Scene = TutorialManager::Scene;

class FooterTest : public uitest::UiTest {
protected:
    FooterTest() {
        DefaultUI::SetActiveFooter(true);
        TutorialManager::SetScene(Scene::Completed);
        using engine::Hooks::Install;
        hooks.Add(Install<Footer::ShowGameTutorial>([this] { events.push_back("tutorial"); }));
        // Each opener's template records the opening and makes nothing.
        namespace T = ui::MenuTemplates;
        hooks.Add(Install<T::CustomerItemsPrefab>(Recorder("menu 0")));
        hooks.Add(Install<T::ProductMenuItemsPrefab>(Recorder("menu 1")));
        hooks.Add(Install<T::ShoppingItemsPrefab>(Recorder("menu 2")));
        hooks.Add(Install<T::ShopItemsPrefab>(Recorder("menu 3")));
        Step();
        ClearSounds();
    }
    ui::MenuTemplates::Maker::Function Recorder(std::string event) {
        return [this, event]() -> PopupMenuBase* {
            events.push_back(event);
            return nullptr;
        };
    }
    Footer& Bar() { return *DefaultUI::Footer(); }
    std::vector<HeartItem*> Hearts() {
        std::vector<HeartItem*> hearts;
        for (HeartItem* item : DefaultUI::MenuCanvas()->gameObject()->GetComponentsInChildren<HeartItem>())
            if (!item->gameObject()->IsDestroyPending()) hearts.push_back(item);
        return hearts;
    }
    void TapHeartButton(int times = 1) {
        for (int i = 0; i < times; ++i) Bar().OnClickHeart();
    }
    // Effects start a frame after they are asked for.
    std::vector<std::string> SoundsSoFar() {
        Step();
        return Sounds();
    }
    int fullMeter = 0;
    std::vector<std::string> events;
};

TEST_F(FooterTest, TheMeterEmptiesAtAHundredAndFiresItsEventOnce) {
    struct Case {
        int start, add;
        bool eventSet;
        int meter, events, heartGets;
    };
    const Case cases[] = {
        {50, 1, true, 51, 0, 0},
        {99, 1, true, 0, 1, 1},
        {97, 5, true, 0, 1, 1},    // a caught heart: the rest is not carried over
        {99, 1, false, 0, 0, 0},   // before the shop floor set its event: silently
        {0, 250, true, 0, 1, 1},   // however much arrives, one full meter is one event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        Bar().heartMeter = c.start;
        fullMeter = 0;
        Bar().HeartMeterMaxEvent = c.eventSet ? Utilities::VoidDelegate([this] { ++fullMeter; }) : nullptr;
        ClearSounds();
        Bar().AddHeartMeter(c.add);
        EXPECT_EQ(Bar().heartMeter, c.meter);
        EXPECT_EQ(fullMeter, c.events);
        EXPECT_EQ(Count(SoundsSoFar(), SE::Heart_Get), c.heartGets);
        EXPECT_FLOAT_EQ(Bar().imgHeartMeter->fillAmount, float(c.meter) / 100);
    }
}

TEST_F(FooterTest, EveryFifthTapReleasesAHeartWorthFiveMore) {
    TapHeartButton();
    EXPECT_EQ(SoundsSoFar(), std::vector<std::string>{SE::Heart_Button});
    TapHeartButton(3);
    EXPECT_TRUE(Hearts().empty());
    TapHeartButton();
    ASSERT_EQ(Hearts().size(), 1u);
    Step();
    HeartItem* heart = Hearts()[0];
    int caught = 0;
    Bar().HeartTap = [&] { ++caught; };
    heart->OnClickHeart();
    heart->OnClickHeart();  // a second tap before it is gone counts for nothing
    EXPECT_EQ(Bar().heartMeter, 10);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(Count(SoundsSoFar(), SE::Heart_Get), 1);
    TapHeartButton();  // 11
    EXPECT_EQ(Hearts().size(), 1u);
}

TEST_F(FooterTest, TheTapThatFillsTheMeterAlsoReleasesAHeart) {
    Bar().HeartMeterMaxEvent = [this] { ++fullMeter; };
    Bar().heartMeter = 99;
    TapHeartButton();
    EXPECT_EQ(Bar().heartMeter, 0);
    EXPECT_EQ(fullMeter, 1);
    EXPECT_FLOAT_EQ(Bar().imgHeartMeter->fillAmount, 0);
    EXPECT_EQ(Hearts().size(), 1u);
}

TEST_F(FooterTest, TapsAndCaughtHeartsInOneFrameFillTheMeterOnce) {
    Bar().HeartMeterMaxEvent = [this] { ++fullMeter; };
    Bar().heartMeter = 94;
    TapHeartButton();  // 95: a heart
    Step();
    HeartItem* heart = Hearts().at(0);
    TapHeartButton(4);  // 99
    heart->OnClickHeart();  // 104: full
    heart->OnClickHeart();
    TapHeartButton();
    Step();
    EXPECT_EQ(fullMeter, 1);
    EXPECT_EQ(Bar().heartMeter, 1);
}

TEST_F(FooterTest, AFloatingHeartFliesUpGrowingAndIsGoneAfterSixSeconds) {
    TapHeartButton(5);
    HeartItem* heart = Hearts().at(0);
    const auto& t = heart->transform();
    EXPECT_EQ(heart->transform().parent(), DefaultUI::MenuCanvas());
    EXPECT_EQ(t.localScale.x, 0);
    EXPECT_LE(std::abs(t.localPosition().x), 200);
    EXPECT_LE(std::abs(t.localPosition().y), 50);
    Step();  // it starts a tenth of its size and grows from there
    EXPECT_GE(t.localScale.x, 0.1f);
    EXPECT_LT(t.localScale.x, 0.3f);
    engine::WeakRef<engine::GameObject> ref(heart->gameObject());
    Step(Frames(5.0) + 1);
    EXPECT_NEAR(t.localPosition().y, HeartItem::kFlightTop, 0.5);
    EXPECT_NEAR(t.localScale.x, 1, 0.01);
    EXPECT_TRUE(ref);
    Step(Frames(1.0) + 1);
    EXPECT_FALSE(ref);
}

TEST_F(FooterTest, ACaughtHeartHidesBurstsAndIsGoneASecondLater) {
    TapHeartButton(5);
    Step(Frames(0.5));
    HeartItem* heart = Hearts().at(0);
    engine::WeakRef<engine::GameObject> ref(heart->gameObject());
    heart->OnClickHeart();
    EXPECT_FALSE(heart->image->enabled());
    EXPECT_GT(heart->particle->ParticleCount(), 0u);
    Step(Frames(1.0) + 1);
    EXPECT_FALSE(ref);
}

TEST_F(FooterTest, AHeartIsCaughtWhereTheFingerLands) {
    TapHeartButton(5);
    Step(Frames(1.0));
    HeartItem* heart = Hearts().at(0);
    runtime.Press((heart->transform().GetWorldCorners()[0] + heart->transform().GetWorldCorners()[2]) * 0.5f);
    EXPECT_TRUE(heart->IsCaught());
    EXPECT_EQ(Bar().heartMeter, 10);
}

TEST_F(FooterTest, ALiftedCopyOfTheHeartButtonTapsTheFooter) {
    DefaultUI::SetActiveBlack(true);
    DefaultUI::SpotlightUI(Bar().btnHeart.Get(), uitest::Text(uitest::Key::TapHeart), true, true);
    Step();
    Tap(DefaultUI::spotLightObjects.at(0).Get());
    EXPECT_EQ(Bar().heartMeter, 1);
}

TEST_F(FooterTest, TheFirstHeartTapOfTheHeartStepMovesTheTutorialOn) {
    TutorialManager::SetScene(Scene::Heart);
    TapHeartButton();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::HeartTap);
    auto* button = Bar().menuButtons[Footer::kHeart]->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    Step(Frames(0.5) - 2);
    EXPECT_TRUE(events.empty());
    Step(3);
    EXPECT_EQ(events, std::vector<std::string>{"tutorial"});
}

TEST_F(FooterTest, TheFirstHeartOfTheHeartTapStepIsPointedOutOnce) {
    TutorialManager::SetScene(Scene::HeartTap);
    TapHeartButton(5);
    ASSERT_NE(engine::GameObject::Find("HertTapArea"), nullptr);
    ASSERT_EQ(DefaultUI::spotLightObjects.size(), 1u);
    engine::GameObject* label = DefaultUI::spotLightObjects[0]->FindChild("SpotlightUI_TEXT");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "\xE2\x96\xB2\n" + uitest::Text(uitest::Key::TapTheFloatingHeart));
    TapHeartButton(5);
    EXPECT_EQ(DefaultUI::spotLightObjects.size(), 1u);
}

TEST_F(FooterTest, TheItemButtonOfTheAppealStepDisablesTheBarThenShowsTheStepAndTheShop) {
    TutorialManager::SetScene(Scene::AppealUpIntro);
    Bar().OnClickItems();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::AppealUping);
    for (const auto& node : Bar().menuButtons) EXPECT_FALSE(node->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(events.empty());
    Step(Frames(0.1) + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial", "menu 2"}));
}

TEST_F(FooterTest, EachMenuButtonPlaysTheOkSoundAndOpensItsMenu) {
    const std::pair<int, std::string> buttons[] = {
        {Footer::kCustomers, "menu 0"}, {Footer::kMenus, "menu 1"}, {Footer::kItems, "menu 2"}, {Footer::kShops, "menu 3"}};
    for (const auto& [index, menu] : buttons) {
        events.clear();
        ClearSounds();
        Tap(Bar().menuButtons[std::size_t(index)].Get());
        EXPECT_EQ(events, std::vector<std::string>{menu}) << index;
        EXPECT_EQ(SoundsSoFar(), std::vector<std::string>{SE::System_OK}) << index;
    }
    Tap(Bar().menuButtons[Footer::kHeart].Get());
    EXPECT_EQ(Bar().heartMeter, 1);
}

TEST_F(FooterTest, DisabledButtonsTurnGreyAndTakeNoTaps) {
    Bar().EnableButtons(false);
    engine::GameObject* shop = Bar().menuButtons[Footer::kShops].Get();
    for (auto* graphic : shop->GetComponentsInChildren<engine::Graphic>()) EXPECT_EQ(graphic->color, engine::Button::kDisabledGrey);
    events.clear();
    Tap(shop);
    EXPECT_TRUE(events.empty());
    Bar().EnableButton(true, Footer::kShops);
    for (auto* graphic : shop->GetComponentsInChildren<engine::Graphic>()) EXPECT_EQ(graphic->color, engine::Color::white());
    EXPECT_FALSE(Bar().menuButtons[Footer::kItems]->GetComponent<engine::Button>()->interactable);
    Tap(shop);
    EXPECT_EQ(events, std::vector<std::string>{"menu 3"});
}

TEST_F(FooterTest, BadgesComeAndGoPerButton) {
    for (int index = 0; index < 5; ++index) EXPECT_FALSE(Bar().IsBadgeShown(index)) << index;
    Bar().SetBadge(Footer::kCustomers, true);
    EXPECT_TRUE(Bar().IsBadgeShown(Footer::kCustomers));
    EXPECT_FALSE(Bar().IsBadgeShown(Footer::kMenus));
    Bar().SetBadge(Footer::kCustomers, false);
    EXPECT_FALSE(Bar().IsBadgeShown(Footer::kCustomers));
    Bar().SetBadge(7, true);  // no such button: only logged
}

TEST_F(FooterTest, TheMeterOutlivesSceneLoadsAndMenus) {
    Bar().AddHeartMeter(42);
    DefaultUI::SetActiveFooter(false);
    DefaultUI::SetActiveFooter(true);
    EXPECT_EQ(Bar().heartMeter, 42);
    Bar().HeartMeterReset();
    EXPECT_EQ(Bar().heartMeter, 0);
    EXPECT_FLOAT_EQ(Bar().imgHeartMeter->fillAmount, 0);
}

TEST_F(FooterTest, TheHeaderShowsAmountsInFullWithCommas) {
    struct Case {
        uitest::Language language;
        std::int64_t money;
        std::int32_t dia, level;
    };
    const Case cases[] = {{uitest::Language::Japanase, 1234567, 0, 1},
                          {uitest::Language::English, 12345678901234, 1250, 10}};
    auto* canvas = engine::Canvas::Create("GameCanvas", nullptr, 0);
    Header* header = ui::BuildHeader(canvas->gameObject());
    for (const Case& c : cases) {
        testsupport::ScopedLanguage language(c.language);
        auto& save = SystemManager::SaveData();
        save.Money = c.money;
        save.Dia = c.dia;
        save.AppealLevel = c.level;
        header->UpdateState();
        using uitest::Key, uitest::Text;
        const std::string money = c.money == 1234567 ? "1,234,567" : "12,345,678,901,234";
        EXPECT_EQ(header->txtMoney->text(), money + Text(Key::Yen));
        EXPECT_EQ(header->txtDia->text(), (c.dia == 0 ? "0" : "1,250") + Text(Key::Piece));
        std::string level = Text(Key::StatusCharmLevelMax);
        level.replace(level.find("{0}"), 3, std::to_string(c.level));
        EXPECT_EQ(header->txtLevel->text(), level);
    }
}

}  // namespace
