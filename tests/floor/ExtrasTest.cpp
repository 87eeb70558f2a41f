// The floor's extras as a player meets them: the badges, the share and video bonuses, the
// cross-promotion list, the purchase grant and the login bonus on coming back.
#include <fstream>

#include "core/Utilities/PrefKey.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "floor/FloorFixture.h"
#include "tables/sheets/Dias.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/promotion/OrvellApps.h"

namespace {

using Index = GameLogic::ButtonIndex;
using floortest::Scene;

// The paid-currency shop as a stand-in that counts its builds and its held-Dia updates.
class CountingShop : public PopupMenuBase {
public:
    // Static, because the shop is built inside a hook and the tests hold no pointer to it. The
    // fixture sets both counters to zero for each test.
    static inline int builds = 0;
    static inline int updates = 0;
    ui::MenuClass menuClass() const override { return ui::MenuClass::DiaItems; }
    void ShowMenu() override { ++builds; }
};

// Prepares sounds, the promotion document and the menu hooks in its constructor, so they are in
// place before a test calls OpenFloor. Tests set their save values first when the floor's start
// has to see them.
class Extras : public floortest::FloorTest {
protected:
    Extras() {
        // Serves one generated clip for each of three bundles and nothing for others. The loop
        // clip lasts a second, so the vibration can be found playing.
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle == "sounds/se") return SoundManager::ClipList{soundtest::Clip(SE::System_OK, 0.02)};
            if (bundle == "sounds/loopse") return SoundManager::ClipList{soundtest::Clip(LoopSE::Phone_Vibration, 1)};
            if (bundle == "sounds/bgm") return SoundManager::ClipList{soundtest::Clip(BGM::Table, 5)};
            return std::nullopt;
        });
        SoundManager::Loading({});
        promotion = folder.path() / "app_pr.json";
        // Starts as an empty object. Tests write other documents to the same path, which the
        // override below keeps pointing at.
        std::ofstream(promotion) << "{}";
        engine::Settings::SetOverride("url.app-pr", "file://" + promotion.string());
        CountingShop::builds = CountingShop::updates = 0;
        namespace T = ui::MenuTemplates;
        using engine::Hooks::Install;
        hooks.Add(Install<T::DiaItemsPrefab>([] {
            engine::GameObject* root = engine::GameObject::Create("DiaItemsTemplate");
            return static_cast<PopupMenuBase*>(root->AddComponent<CountingShop>());
        }));
        hooks.Add(Install<T::UpdateDia>([](PopupMenuBase&) { ++CountingShop::updates; }));
        // Keeps the completion callback instead of calling it, so the panel stays open until the
        // test ends it.
        hooks.Add(Install<T::LoginBonusPanelPref>([this](Utilities::VoidDelegate onCompletion) {
            loginBonusDone = std::move(onCompletion);
            engine::GameObject* panel = engine::GameObject::Create("LoginBonusPanel");
            panel->SetParent(DefaultUI::MenuCanvas()->gameObject(), false);
            return panel;
        }));
    }
    ~Extras() override {
        // Overrides are shared by the whole process; left in place, they would send later tests to
        // this test's own folder.
        engine::Settings::ClearOverrides();
    }

    engine::GameObject* ButtonObject(Index index) const { return floor->Scene().uiButtons[std::size_t(index)]->gameObject(); }
    // Gives the clip name only while the source is playing, so a stopped source that still holds
    // its clip does not count as ringing.
    static std::string LoopingSound() {
        const auto* source = SoundManager::LoopSESource();
        return source && source->isPlaying() ? source->clipName() : "";
    }
    // Lists the titles in child order and skips tiles already marked for destruction, which can
    // still be among the children after the list is rebuilt.
    std::vector<std::string> TileTitles() const {
        std::vector<std::string> titles;
        for (engine::GameObject* child : floor->Scene().prAppsParent->children())
            if (!child->IsDestroyPending())
                if (auto* tile = child->GetComponent<OrvellApps>()) titles.push_back(tile->txtAppTitle.Get()->text());
        return titles;
    }

    std::filesystem::path promotion;
    // Empty until the login panel's hook has run, so it also tells whether the panel was opened.
    Utilities::VoidDelegate loginBonusDone;
};

TEST_F(Extras, TheTicketAndChatBadgesShowAPositiveCountOnly) {
    OpenFloor();
    // Goes from hidden to a two-digit count, down to one and back to zero, so the badge has to
    // hide again and not only start hidden.
    for (int tickets : {0, 12, 1, 0}) {
        Save().EventTicket = tickets;
        floor->Extras().UpdateEventTicketBadge();
        EXPECT_EQ(floor->Scene().ticketBadgeFrame->activeSelf(), tickets > 0) << tickets;
        if (tickets > 0) EXPECT_EQ(floor->Scene().txtTicketBadgeValue->text(), std::to_string(tickets));
    }
    // The chat badge counts the threads with unread lines: two new, then one read, then none.
    Save().LineData.Items.clear();
    // From here to the end of the test this type hides the fixture's Step function.
    struct Step {
        const char* what;
        std::function<void()> change;
        int shown;  // 0: hidden
    };
    // The rows build on each other: the second adds the two threads that the later rows mark as
    // read by index, so their order matters.
    const Step steps[] = {
        {"no thread", [] {}, 0},
        {"two new threads", [&] { Save().LineData.SetItem("Level", 2); Save().LineData.SetItem("Event", 19); }, 2},
        {"one of them read", [&] { Save().LineData.Items[0].IsNew = false; }, 1},
        {"both read", [&] { Save().LineData.Items[1].IsNew = false; }, 0},
    };
    for (const Step& step : steps) {
        step.change();
        floor->UpdateLineBadge();
        EXPECT_EQ(floor->Scene().lineBadgeFrame->activeSelf(), step.shown > 0) << step.what;
        if (step.shown > 0) EXPECT_EQ(floor->Scene().txtLineBadgeValue->text(), std::to_string(step.shown)) << step.what;
    }
}

TEST_F(Extras, TheSettingsAndDiaButtonsOpenTheirMenusWithTheConfirmationSound) {
    hooks.Add(engine::Hooks::Install<ui::MenuTemplates::SettingsPrefab>([] {
        engine::GameObject* root = engine::GameObject::Create("SettingsTemplate");
        auto* menu = root->AddComponent<CountingShop>();
        return static_cast<PopupMenuBase*>(menu);
    }));
    OpenFloor();
    for (Index index : {Index::Settings, Index::Dia}) {
        // Drops the sounds heard so far, so the count of one below belongs to this press alone.
        ClearSounds();
        const int builds = CountingShop::builds;
        floor->Scene().uiButtons[std::size_t(index)]->Press();
        Step();
        EXPECT_EQ(CountingShop::builds, builds + 1) << int(index);
        const auto sounds = Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SE::System_OK), 1) << int(index);
        // Closes the menu so that the next button is pressed with none open.
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(Extras, AShareGrantsOneTicketADayAndHidesSales) {
    Save().LastShareTime = engine::DateTime::MinValue();
    OpenFloor();
    ASSERT_TRUE(ButtonObject(Index::Sales)->activeSelf());
    // The base for every pass. The granted numbers are totals since this point, so the second
    // success still expects one ticket more, not two.
    const int tickets = Save().EventTicket;
    // A failed share gives nothing; the first that goes out one ticket; a second the same day none.
    for (const auto& [succeeded, granted] : {std::pair{false, 0}, std::pair{true, 1}, std::pair{true, 1}}) {
        floor->Extras().OnClickShare();
        Step();
        auto dialogs = floortest::FloorTest::Dialogs();
        ASSERT_FALSE(dialogs.empty());
        DefaultDialog* dialog = dialogs.back();
        EXPECT_EQ(dialog->shareItems->ShareText(), floortest::Text(floortest::Key::AppDescLink));
        // Reports the share's result directly to the dialog's callback, so no sharing service
        // takes part.
        dialog->ShareCompletion()(succeeded, Utilities::ShareType::Twitter);
        dialog->Dismiss();
        Step(Frames(0.5));
        EXPECT_EQ(Save().EventTicket, tickets + granted) << succeeded;
        EXPECT_EQ(ButtonObject(Index::Sales)->activeSelf(), granted == 0) << succeeded;
    }
    EXPECT_FALSE(ButtonObject(Index::Sales)->activeSelf());
    EXPECT_EQ(floor->Scene().txtTicketBadgeValue->text(), std::to_string(tickets + 1));
}

TEST_F(Extras, InTheSalesTutorialSharingOrClosingAdvancesItOnce) {
    for (bool share : {false, true}) {
        TutorialManager::SetScene(Scene::Sales);
        // The scene is set before the floor first opens; the second pass puts the same floor back
        // to the sales step.
        if (!floor) OpenFloor();
        floor->Extras().OnClickShare();
        Step();
        DefaultDialog* dialog = floortest::FloorTest::Dialogs().back();
        // With a share, both the completion and the press that closes the dialog could advance the
        // tutorial. The check expects one step, so the second must not count.
        if (share) dialog->ShareCompletion()(true, Utilities::ShareType::LINE);
        dialog->btnYes->Press();
        Step(Frames(0.5));
        EXPECT_EQ(int(TutorialManager::GetScene()), int(Scene::Sales) + 1) << (share ? "shared" : "closed");
    }
}

TEST_F(Extras, TheMovieButtonRingsForTenSecondsOrUntilTapped) {
    Save().LastMovieEventTime = engine::DateTime::MinValue();
    Save().LastMovieVibeTime = engine::DateTime::MinValue();
    OpenFloor();
    ASSERT_TRUE(runtime.StepUntil([&] { return ButtonObject(Index::Movie)->activeSelf(); }, Frames(1.5)));
    EXPECT_TRUE(floor->Extras().IsMovieShaking());
    EXPECT_EQ(LoopingSound(), LoopSE::Phone_Vibration);
    Step(Frames(5));
    EXPECT_TRUE(floor->Extras().IsMovieShaking()) << "still ringing half way";
    // Together with the first half this makes 10.1 seconds, just past the ten the button may ring.
    Step(Frames(5.1));
    EXPECT_FALSE(floor->Extras().IsMovieShaking());
    EXPECT_EQ(LoopingSound(), "");
    EXPECT_FLOAT_EQ(ButtonObject(Index::Movie)->transform().localRotation, 0);

    // The shake comes back only once its own interval has passed; a tap stops it at once.
    floor->Extras().CheckMovieEvent();
    // The check has run again, but the last ring is too recent, so 1.1 seconds later the button is
    // still quiet.
    Step(Frames(1.1));
    EXPECT_FALSE(floor->Extras().IsMovieShaking());
    // Only the ring's own time is set back, which is enough to make the button ring again.
    Save().LastMovieVibeTime = engine::DateTime::MinValue();
    floor->Extras().CheckMovieEvent();
    Step(Frames(1.1));
    ASSERT_TRUE(floor->Extras().IsMovieShaking());
    Step(Frames(0.3));
    // No frame is stepped between the tap and the checks, so shake, sound and rotation must all be
    // reset within this call.
    floor->Extras().OnClickMovieAd();
    EXPECT_FALSE(floor->Extras().IsMovieShaking());
    EXPECT_EQ(LoopingSound(), "");
    EXPECT_FLOAT_EQ(ButtonObject(Index::Movie)->transform().localRotation, 0);
}

TEST_F(Extras, AFinishedVideoGivesOneTicketAndTheButtonReturnsAfterItsInterval) {
    Save().LastMovieEventTime = engine::DateTime::MinValue();
    OpenFloor();
    ASSERT_TRUE(runtime.StepUntil([&] { return ButtonObject(Index::Movie)->activeSelf(); }, Frames(1.5)));
    const int tickets = Save().EventTicket;
    // Calls the reward directly, as if a video had just been watched to its end.
    floor->Extras().MovieSuccess();
    Step(Frames(0.6));
    EXPECT_EQ(Save().EventTicket, tickets + 1);
    EXPECT_FALSE(ButtonObject(Index::Movie)->activeSelf());
    ASSERT_FALSE(floortest::FloorTest::Dialogs().empty());
    EXPECT_EQ(floortest::FloorTest::Dialogs().back()->txtTitle->text(), floortest::Text(floortest::Key::MoveReward));

    floor->Extras().CheckMovieEvent();
    Step(Frames(1.5));
    EXPECT_FALSE(ButtonObject(Index::Movie)->activeSelf()) << "too soon";
    // Moves the clock past the video's interval without waiting; the same check that was too soon
    // before now brings the button back.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(30));
    floor->Extras().CheckMovieEvent();
    Step(Frames(1.5));
    EXPECT_TRUE(ButtonObject(Index::Movie)->activeSelf());
}

TEST_F(Extras, TheCrossPromotionListShowsOnlyWhatItsDocumentAllows) {
    struct Case {
        const char* document;
        bool shown;
        std::vector<std::string> titles;
    };
    // The flags must be the string "1"; the number 1 counts as off, for the list and for an entry.
    // In the third document A passes, the second title is left out, B has a number, the entry
    // without a title gives an untitled tile, and C, after the bare 5, gives none. The last row
    // relies on the row before it, which leaves the list shown and empty.
    const Case cases[] = {
        {R"({"is_show": 1, "Android": [{"is_show": "1", "title": "A"}]})", false, {}},
        {R"({"is_show": "0", "Android": [{"is_show": "1", "title": "A"}]})", false, {}},
        {R"({"is_show": "1", "Android": [{"is_show": "1", "title": "A"}, {"is_show": "1", "title": "Salvora２"},
             {"is_show": 1, "title": "B"}, {"is_show": "1"}, 5, {"is_show": "1", "title": "C"}]})",
         true, {"A", ""}},
        {R"({"is_show": "1", "iOS": [{"is_show": "1", "title": "A"}]})", true, {}},
        {R"(["is_show", "1"])", true, {}},  // no object: the list stays as the last one left it
    };
    OpenFloor();
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the document is complete on
        // disk before the list is fetched.
        std::ofstream(promotion) << c.document;
        floor->Extras().ShowPRApps();
        Step(5);
        EXPECT_EQ(floor->Scene().prAppsParent->activeSelf(), c.shown) << c.document;
        if (c.shown) EXPECT_EQ(TileTitles(), c.titles) << c.document;
    }
}

// Offline, the generated list and its icons come from the content folder.
TEST_F(Extras, TheOfflinePromotionTilesShowTheIconsBesideTheirList) {
    engine::Settings::ClearOverride("url.app-pr");
    OpenFloor();
    Step(5);
    ASSERT_TRUE(floor->Scene().prAppsParent->activeSelf());
    EXPECT_EQ(TileTitles(), (std::vector<std::string>{"Salvora", "Orvell Games"}));
    // Adds one for each live tile whose icon is enabled and has a sprite, so a tile without its
    // picture lowers the sum.
    int icons = 0;
    for (engine::GameObject* child : floor->Scene().prAppsParent->children())
        if (auto* tile = child->GetComponent<OrvellApps>(); tile && !child->IsDestroyPending())
            icons += tile->imgAppIcon.Get()->enabled() && tile->imgAppIcon.Get()->sprite;
    EXPECT_EQ(icons, 2);
}

TEST_F(Extras, ThePromotionListHidesItselfSilentlyWhenItCannotBeFetched) {
    // Begins with a list that does show, so that hiding after the failed fetch is a visible
    // change.
    std::ofstream(promotion) << R"({"is_show": "1", "Android": [{"is_show": "1", "title": "A"}]})";
    OpenFloor();
    Step(5);
    ASSERT_TRUE(floor->Scene().prAppsParent->activeSelf());
    engine::Settings::SetOverride("url.app-pr", "file://" + (folder.path() / "missing.json").string());
    floor->Extras().ShowPRApps();
    Step(5);
    EXPECT_FALSE(floor->Scene().prAppsParent->activeSelf());
    // Silent means that no error dialog comes up in front of the player.
    EXPECT_TRUE(floortest::FloorTest::Dialogs().empty());
}

TEST_F(Extras, TheOneTimePackIsMarkedBoughtWithTheShopOpenOrClosed) {
    const auto* special = Tabula::Dias::Instance().GetRow(Tabula::Dias::rowIds::ID_7);
    const auto* plain = Tabula::Dias::Instance().GetRow(Tabula::Dias::rowIds::ID_1);
    ASSERT_TRUE(special && plain);
    OpenFloor();
    for (bool shopOpen : {false, true}) {
        // The purchase below sets this flag, so each pass clears it first; otherwise the second
        // would pass without proving anything.
        SystemManager::SetIsFirstDiaItemPurcharse(false);
        if (shopOpen) DefaultUI::ShowDiaItems();
        Step();
        // Read after the shop has opened, so its first build is not counted and only a rebuild
        // caused by the purchase is.
        const int builds = CountingShop::builds;
        const int dia = Save().Dia;
        floor->Extras().PurchaseSuccess(SystemManager::GetIdentifier(special->_Identifier, false));
        Step(Frames(0.6));
        EXPECT_TRUE(SystemManager::IsFirstDiaItemPurcharse()) << (shopOpen ? "open" : "closed");
        EXPECT_EQ(Save().Dia, dia + special->_Count);
        EXPECT_EQ(CountingShop::builds, builds + (shopOpen ? 1 : 0)) << "the open shop drops the pack";
        ASSERT_FALSE(floortest::FloorTest::Dialogs().empty());
        floortest::FloorTest::Dialogs().back()->Dismiss();
        Step(Frames(0.6));
    }
    floor->Extras().PurchaseSuccess(SystemManager::GetIdentifier(plain->_Identifier, false));
    Step();
    // The shop from the last pass is still open and takes this update. A total of one also shows
    // that the two pack purchases did not use this path.
    EXPECT_EQ(CountingShop::updates, 1) << "a later pack only shows the held amount again";
}

TEST_F(Extras, AnUnknownProductGrantsNothing) {
    OpenFloor();
    const int dia = Save().Dia;
    engine::LogCapture log;
    floor->Extras().PurchaseSuccess("jp.example.unknown");
    Step(Frames(0.6));
    EXPECT_EQ(Save().Dia, dia);
    EXPECT_TRUE(floortest::FloorTest::Dialogs().empty());
    // The log names the product, which is the only trace an ungranted purchase leaves here.
    EXPECT_TRUE(log.Contains("jp.example.unknown"));
}

TEST_F(Extras, ALoginBonusDueOnResumeOpensItsPanelBeforeTheResumeGoesOn) {
    OpenFloor();
    if (loginBonusDone) {  // the first day's bonus at the scene start
        loginBonusDone();
        // Emptied after use, so that a callback found after the resume can only come from a new
        // panel.
        loginBonusDone = nullptr;
        Step();
    }
    // Hidden by hand while a share bonus is due: the button's return then marks the moment the
    // resume goes on.
    ButtonObject(Index::Sales)->SetActive(false);
    Save().LastShareTime = engine::DateTime::MinValue();  // a share bonus is due again

    runtime->InjectMinimized(true);
    Step();
    // A whole day passes while the application is minimized, which makes the next login bonus due.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(24));
    runtime->InjectMinimized(false);
    Step();
    ASSERT_TRUE(loginBonusDone);
    EXPECT_TRUE(ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel));
    EXPECT_TRUE(floor->Rotation().IsBusy()) << "the clock stands still under the panel";
    EXPECT_FALSE(ButtonObject(Index::Sales)->activeSelf()) << "the resume waits for the panel";

    loginBonusDone();
    // Ending the panel must both free the floor and let the rest of the resume run, which the
    // button's return shows.
    Step(2);
    EXPECT_FALSE(floor->Rotation().IsBusy());
    EXPECT_TRUE(ButtonObject(Index::Sales)->activeSelf());
    EXPECT_FALSE(ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel));
}

}  // namespace
