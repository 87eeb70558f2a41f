// What the floor asks of the ad facade and of the menus: the movie interstitial a player
// agreed to watch at a customer change, played by the primary network whatever it
// answers (or never answers), and the paid-currency shop opened when no Dia is left.
#include <gmock/gmock.h>

#include "floor/FloorFixture.h"
#include "core/ads/PrimaryAdUtility.h"
#include "support/ScriptedAds.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"

namespace floortest {
namespace {

class FloorShell : public FloorTest {
protected:
    FloorShell() {
        auto scripted = std::make_unique<testsupport::ScriptedAds>();
        ads = scripted.get();
        platform::SetAds(std::move(scripted));
        SystemManager::PrimaryAds()->Initialize();  // the primary network's messages now come from here
    }
    ~FloorShell() override {
        runtime.End();
        platform::SetAds(nullptr);
    }
    // Presses a button once its dialog has popped up, then lets the next one open.
    void Press(engine::Button* button) {
        Step(Frames(0.6));
        button->Press();
        Step(Frames(0.6));
    }
    DefaultDialog* Newest() {
        const auto open = Dialogs();
        return open.empty() ? nullptr : open.back();
    }
    int TableSize() { return Save().CurrentShop()->_TableSize; }

    testsupport::ScriptedAds* ads = nullptr;
};

TEST_F(FloorShell, AnAgreedMovieInterstitialPlaysThePrimaryVideoAndAnyEndOfItRewards) {
    struct Case {
        const char* name;
        bool ready;
        std::vector<std::string> messages;  // what the network says once the video shows
        double plays;                       // seconds until it ends, then
        std::vector<std::string> end;
        bool fullTable;
    };
    const Case cases[] = {
        {"completed", true, {"DISPLAYEDREWARDED", "VIDEOBEGAN"}, 5, {"REWARDAPPROVEDINFO", "HIDDENREWARDED"}, true},
        {"rejected", true, {"VIDEOBEGAN"}, 3, {"REWARDREJECTED", "HIDDENREWARDED"}, true},
        // Once it plays, the video is waited for however long it is.
        {"longer than the time-out", true, {"DISPLAYEDREWARDED", "VIDEOBEGAN"}, GameLogic::MovieAnswerTimeout + 20,
         {"REWARDAPPROVEDINFO", "HIDDENREWARDED"}, true},
        {"none ready", false, {}, 0, {}, false},
        // A video that never starts does not hold the change; its late answer is dropped.
        {"never starts", true, {}, GameLogic::MovieAnswerTimeout + 2, {"REWARDAPPROVEDINFO", "HIDDENREWARDED"}, false},
        {"never answers", true, {}, 0, {}, false},
    };
    OpenFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().LastMovieIntersTime = engine::DateTime::MinValue();
        SystemManager::Ads()->interstitialCounter = 4;  // the next ask is due
        ads->rewardedReady = c.ready;
        floor->ChangeCustomer(Mode::Normal, nullptr);
        CloseGuide();  // the waiter's question
        ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }));
        ads->calls.clear();
        Press(Newest()->btnYes);
        EXPECT_EQ(ads->Count("primary rewarded"), c.ready ? 1 : 0);
        EXPECT_EQ(ads->Count("primary load rewarded"), c.ready ? 0 : 1);
        for (const std::string& message : c.messages) ads->Emit(message);
        Step(Frames(c.plays));
        for (const std::string& message : c.end) ads->Emit(message);
        ASSERT_TRUE(FinishChange(Frames(GameLogic::MovieAnswerTimeout + 5)));
        EXPECT_EQ(int(Shown().size()), c.fullTable ? TableSize() : 0);
        EXPECT_TRUE(Saved().empty());  // shown only: the change was under way
        // The next customer starts from an empty table.
        floor->ChangeCustomer(Mode::Normal, nullptr);
        ASSERT_TRUE(FinishChange());
    }
}

// A menu that stands in for the paid-currency shop.
class ShopDouble : public PopupMenuBase {
public:
    ui::MenuClass menuClass() const override { return ui::MenuClass::DiaItems; }
};

TEST_F(FloorShell, CallingWithoutTicketsOrDiaEndsInThePaidCurrencyShop) {
    hooks.Add(engine::Hooks::Install<ui::MenuTemplates::DiaItemsPrefab>([]() -> PopupMenuBase* {
        return engine::GameObject::Create("DiaItemsTemplate")->AddComponent<ShopDouble>();
    }));
    OpenFloor();
    Save().EventTicket = 0;
    Save().Dia = 0;
    floor->OnClickPhone();
    Press(Newest()->btnEvents);  // call with a Dia
    Press(Newest()->btnYes);
    DefaultDialog* noDiamonds = Newest();
    ASSERT_TRUE(noDiamonds);
    EXPECT_EQ(noDiamonds->txtTitle->text(), Text(Key::NoDiamonds));
    EXPECT_FALSE(ui::OpenMenuTag::IsOpen(ui::MenuClass::DiaItems));
    Press(noDiamonds->btnYes);
    EXPECT_TRUE(ui::OpenMenuTag::IsOpen(ui::MenuClass::DiaItems));
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
    EXPECT_FALSE(floor->Rotation().IsBusy());
}

}  // namespace
}  // namespace floortest
