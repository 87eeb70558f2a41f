// The floor tutorial, scene by scene, driven through the guide's pages and the floor's
// own controls.
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/scene/SceneManager.h"
#include "floor/FloorFixture.h"
#include "tables/sheets/Tutorials.h"
#include "ui/footer/Footer.h"

namespace floortest {
namespace {

class Tutorial : public FloorTest {
protected:
    // Opens the floor in that tutorial scene, as a launch into the floor tutorial does.
    void OpenIn(Scene scene) {
        TutorialManager::SetScene(scene);
        OpenFloor();
    }
    static int Pages(Scene scene) {
        int pages = 0;
        for (const auto& row : Tabula::Tutorials::Instance().Rows) pages += row._Scene == int(scene);
        return pages;
    }
    // Taps through every page of the current scene, as a player reads them.
    void ReadPages() {
        MessageBox* box = DefaultUI::Instance()->messageBox.Get();
        ASSERT_TRUE(runtime.StepUntil([&] { return box->isActiveAndEnabled(); }, 600));
        const int pages = Pages(TutorialManager::GetScene());
        ASSERT_GT(pages, 0);
        for (int page = 0; page < pages; ++page) {
            Step(10);
            box->OnClickNext();  // the whole page at once
            Step(3);
            box->OnClickNext();  // the next page, or the finishing step
            Step();
        }
    }
    static bool GuideShown() {
        engine::GameObject* guide = DefaultUI::BoyCanvas();
        return guide && guide->activeSelf();
    }
    static std::vector<engine::GameObject*> Lit() {
        std::vector<engine::GameObject*> lit;
        for (auto& ref : DefaultUI::spotLightObjects)
            if (engine::GameObject* object = ref.Get()) lit.push_back(object);
        return lit;
    }
    static std::string StoredScene() { return engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene, ""); }
    engine::Button* FloorButton(GameLogic::ButtonIndex index) { return floor->Scene().uiButtons[std::size_t(index)]; }
};

TEST_F(Tutorial, FirstSceneSetsThreeOrdersAndCollectingTheLitOneMovesOn) {
    OpenIn(Scene::GameIntro);
    EXPECT_TRUE(Saved().empty());
    ReadPages();
    EXPECT_EQ(Saved().size(), 3u);
    EXPECT_FALSE(GuideShown());
    const auto lit = Lit();
    ASSERT_EQ(lit.size(), 1u);
    auto* item = lit[0]->GetComponent<ProductItem>();
    ASSERT_TRUE(item) << "the lit object is an order on the table";

    Swipe(item->areaIndex);
    Step();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::TableProduct);
    // 11 only talks; its end leads on to the heart button.
    Step(Frames(0.6));
    ReadPages();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Heart);
}

TEST_F(Tutorial, OnlyACaughtFloatingHeartEndsTheHeartTapScene) {
    OpenIn(Scene::HeartTap);
    ReadPages();
    ::Footer* footer = DefaultUI::Footer();
    ASSERT_EQ(Lit().size(), 1u);
    EXPECT_FALSE(GuideShown());

    for (int tap = 0; tap < 4; ++tap) footer->OnClickHeart();  // no floating heart yet
    Step(Frames(1));
    EXPECT_EQ(TutorialManager::GetScene(), Scene::HeartTap);

    struct Case {
        const char* what;
        Scene scene;
        bool busy;
        Scene after;
    };
    for (const Case& c : {Case{"busy floor", Scene::HeartTap, true, Scene::HeartTap},
                          Case{"another scene", Scene::Heart, false, Scene::Heart},
                          Case{"caught in scene 13", Scene::HeartTap, false, Scene::EffectHeart}}) {
        TutorialManager::SetScene(c.scene);
        floor->Rotation().SetBusy(c.busy);
        floor->Tutorial().HeartTap();
        floor->Rotation().SetBusy(false);
        EXPECT_EQ(TutorialManager::GetScene(), c.after) << c.what;
    }
    // Half a second later 14 talks, then goes on to the phone.
    Step(Frames(0.6));
    ReadPages();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Phone);
}

TEST_F(Tutorial, PhoneSceneGrantsOneTicketThatSeatsTheEventCustomer) {
    OpenIn(Scene::Phone);
    Save().EventTicket = 0;
    EXPECT_FALSE(FloorButton(GameLogic::ButtonIndex::Phone)->interactable);
    ReadPages();
    EXPECT_EQ(Save().EventTicket, 1);
    EXPECT_TRUE(FloorButton(GameLogic::ButtonIndex::Phone)->interactable);
    EXPECT_TRUE(GuideShown()) << "the guide stays over the phone";
    ASSERT_EQ(Lit().size(), 1u);

    floor->OnClickPhone();
    ASSERT_EQ(Dialogs().size(), 1u);
    Step(Frames(0.6));
    Dialogs().back()->btnYes->Press();
    ASSERT_TRUE(runtime.StepUntil([&] { return Save().EventTicket == 0; }, 600));
    EXPECT_EQ(floor->Rotation().Mode(), Mode::Event_Ticket);
}

// Disabled for the tutorial, a floor button greys only its face: its symbol and badge keep
// their colours, and the lit phone (enabled, and its copy) shows its symbol on its face.
TEST_F(Tutorial, FloorButtonsKeepTheirSymbolsEnabledOrNot) {
    const auto colours = [](engine::Button* button) {
        std::vector<engine::Color> seen;
        for (auto* graphic : button->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) seen.push_back(graphic->color);
        return seen;
    };
    std::vector<std::vector<engine::Color>> built;
    OpenIn(Scene::Phone);
    Save().EventTicket = 0;
    floor->Extras().EnableButtons(true);
    for (engine::Button* button : floor->Scene().uiButtons) built.push_back(colours(button));
    floor->Extras().EnableButtons(false);
    ReadPages();  // the phone is enabled and lit
    for (std::size_t i = 0; i < floor->Scene().uiButtons.size(); ++i) {
        engine::Button* button = floor->Scene().uiButtons[i];
        const bool phone = i == std::size_t(GameLogic::ButtonIndex::Phone);
        SCOPED_TRACE(button->gameObject()->name());
        EXPECT_EQ(button->interactable, phone);
        const auto now = colours(button);
        ASSERT_EQ(now.size(), built[i].size());
        EXPECT_EQ(now[0], phone ? engine::Color::white() : engine::Button::kDisabledGrey) << "the face";
        for (std::size_t g = 1; g < now.size(); ++g) EXPECT_EQ(now[g], built[i][g]) << "graphic " << g;
    }
    ASSERT_EQ(Lit().size(), 1u);
    const auto* symbol = Lit()[0]->FindChild("Symbol");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetComponent<engine::Text>()->color, engine::Color::white());
}

// Scene 16 is reached through the phone; the event customer is held until 30,000.
class MafiaScene : public Tutorial, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(MafiaScene, TheEventCustomerLeavesOnlyOnceThePlayerHasThirtyThousand) {
    OpenIn(Scene::Phone);
    ReadPages();
    floor->OnClickPhone();
    Step(Frames(0.6));
    Dialogs().back()->btnYes->Press();
    ReadPages();  // scene 16 talks once the curtain has opened on the event customer
    ASSERT_EQ(TutorialManager::GetScene(), Scene::MafieEvent);
    ASSERT_TRUE(runtime.StepUntil([&] { return !floor->Rotation().IsBusy(); }, 600));
    const Tabula::CustomersRow* eventCustomer = floor->Rotation().Seated();
    ASSERT_FALSE(eventCustomer->_Enable);

    Save().Money = GetParam();
    Step(Frames(14));  // past the event customer's normal 10 s
    const bool leaves = GetParam() >= 30'000;
    if (!leaves) {
        EXPECT_EQ(floor->Rotation().Seated(), eventCustomer);
        EXPECT_EQ(TutorialManager::GetScene(), Scene::MafieEvent);
    } else {
        ASSERT_TRUE(FinishChange());
        EXPECT_NE(floor->Rotation().Seated(), eventCustomer);
        EXPECT_EQ(TutorialManager::GetScene(), Scene::AppealUpIntro);
    }
}

INSTANTIATE_TEST_SUITE_P(Money, MafiaScene, ::testing::Values(0, 29'999, 30'000, 1'000'000));

TEST_F(Tutorial, NextCustomerSceneSeatsAnotherCustomerThenSkipsTheShopToSales) {
    // Product 3 stocked: customers 1 and 2 are both available.
    Utilities::ExtendObject::LevelUp(Product(3));
    TutorialManager::SetScene(Scene::NextCustomer);
    OpenFloor();
    Seat(1);
    ASSERT_EQ(TutorialManager::GetScene(), Scene::Sales) << "a heroine entrance in the tutorial advances it, past the shop";
    TutorialManager::SetScene(Scene::NextCustomer);
    floor->ShowTutorial();
    ReadPages();
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(floor->Rotation().Seated()->_CustomerID, 2);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Sales);
    EXPECT_EQ(StoredScene(), "Sales");
    // 28's own pages then point at the share button.
    ReadPages();
    EXPECT_TRUE(FloorButton(GameLogic::ButtonIndex::Sales)->interactable);
    EXPECT_EQ(Lit().size(), 1u);
}

TEST_F(Tutorial, EverySkippedShopScenePreparesSales) {
    OpenIn(Scene::Completed);
    for (Scene skipped : {Scene::Shops, Scene::ShopUpgrade, Scene::ShopUpgraded}) {
        TutorialManager::SetScene(skipped);
        floor->ShowTutorial();
        EXPECT_EQ(TutorialManager::GetScene(), Scene::Sales) << TutorialManager::SceneName(skipped);
    }
}

TEST_F(Tutorial, OutroStoresCompletedBeforeTheCurtainAndEndsOnAFreshNormalFloor) {
    engine::SceneManager::Register("game", [] { shopfloor::BuildGameScene(); });
    // No maker's server here: the information page cannot be had.
    engine::Settings::SetOverride("url.information-json", "file://" + folder.path().string() + "/missing.json");
    // The player closes the network error dialog.
    const engine::HookToken errorDialog =
        engine::Hooks::Install<core::hooks::ShowNetworkErrorDialog>([](SystemManager::NetworkErrorDialog dialog) {
            if (dialog.yes) dialog.yes();
        });
    OpenIn(Scene::Outro);
    engine::WeakRef<GameLogic> tutorialFloor(floor);
    ReadPages();
    EXPECT_EQ(StoredScene(), "Completed");
    EXPECT_TRUE(TutorialManager::IsFinished());
    EXPECT_FALSE(GuideShown());
    EXPECT_FALSE(FadeManager::IsFading()) << "the curtain closes first";
    for (engine::Button* button : floor->Scene().uiButtons) EXPECT_TRUE(button->interactable);

    const auto freshFloor = [&] { return !tutorialFloor && GameLogic::Instance(); };
    ASSERT_TRUE(runtime.StepUntil(freshFloor, 60 * 60));
    floor = GameLogic::Instance();
    ASSERT_TRUE(runtime.StepUntil([&] { return floor->IsResumeFinished(); }, 600));
    EXPECT_FALSE(GuideShown());
    EXPECT_TRUE(DefaultUI::Footer()->gameObject()->activeInHierarchy());
    engine::SceneManager::Unregister("game");
    engine::Settings::ClearOverrides();
}

}  // namespace
}  // namespace floortest
