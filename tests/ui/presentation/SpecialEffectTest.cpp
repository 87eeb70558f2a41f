// The special-event presentation with a stand-in floor (its busy flag and chat badge) and
// a stand-in show: the please-wait dialog, the curtain passes, the event chat hand-off,
// the camera and banner, and which events are only recorded.
#include <gtest/gtest.h>

#include "core/Utilities/PrefKey.h"
#include "core/Utilities/States.h"
#include "engine/PlayerPrefs.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/menus/MenuFixture.h"

namespace {

using Event = SystemManager::SpecialEvent;
using ui::MenuClass;

// Runs the presentation against hooks the test controls. The floor's busy flag, the shows and the
// finish all write to one log, so a test can check their order as well as their number. A show
// lasts until the test calls showDone.
class SpecialEffectTest : public uitest::MenuTest {
protected:
    SpecialEffectTest() {
        namespace Floor = ui::PresentationHooks;
        using engine::Hooks::Install;
        floorHooks.Add(Install<Floor::IsCharacterChangeWait>([this] { return floorBusy; }));
        // The presentation reads and writes the same floorBusy that the tests set. Only its writes
        // reach the log; a test assigning the flag directly leaves no entry.
        floorHooks.Add(Install<Floor::SetCharacterChangeWait>([this](bool busy) {
            floorBusy = busy;
            log.push_back(busy ? "busy" : "free");
        }));
        floorHooks.Add(Install<Floor::UpdateLineBadge>([this] { ++badgeUpdates; }));
        floorHooks.Add(Install<Floor::ShowIllust>(
            [this](ShowIllustStyle style, engine::RectTransform* parent, Utilities::VoidDelegate done) {
                // Logged as the style's number, which is where entries such as "show 16" come
                // from.
                log.push_back("show " + std::to_string(int(style)));
                showParent = parent;
                // Kept and not called, so the show stays open as long as a test needs. A filled
                // showDone also serves as the sign that the show has begun.
                showDone = std::move(done);
            }));
    }

    // Gives the name of the current pass, with " done" added once it has ended, or an empty string
    // when no track is set. Comparing with plain "in" therefore also checks that the pass is still
    // running.
    static std::string Curtain() {
        const auto* track = DefaultUI::Instance()->animeCurtain->state().GetCurrent(0);
        return track ? track->animation() + (track->finished() ? " done" : "") : "";
    }
    static bool BlackShown() { return DefaultUI::Instance()->blackPanel->activeSelf(); }
    static std::vector<DefaultDialog*> Dialogs() {
        std::vector<DefaultDialog*> open;
        // A dialog that has started to close may still be found, but its isFinishShown is already
        // false, so it is left out.
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown) open.push_back(dialog);
        return open;
    }
    // Returns the entry inside the save data, or null when the event was never recorded. Look it
    // up again after each step that may add entries; do not keep the pointer.
    const UnlockIllust* Unlocked(Event event) {
        for (const auto& entry : SystemManager::SaveData().UnlockIllusts)
            if (entry.IllustID == int(event)) return &entry;
        return nullptr;
    }
    // False has two meanings here: the thread is no longer new, or the event has no thread.
    bool ThreadNew(Event event) {
        for (const auto& item : SystemManager::SaveData().LineData.Items)
            if (item.EventType == "Event" && item.EventValue == int(event)) return item.IsNew;
        return false;
    }
    // Ends the stand-in show and runs the closing curtain pass to its end.
    void EndShow() {
        ASSERT_TRUE(showDone);
        auto done = std::move(showDone);
        done();
        // Works only if the event was given Finish() and finished was 0 beforehand. A count left
        // from an earlier round would end the wait at once.
        ASSERT_TRUE(runtime.StepUntil([&] { return finished > 0; }, Frames(4)));
    }

    Utilities::VoidDelegate Finish() {
        return [this] {
            ++finished;
            log.push_back("finish");
        };
    }

    bool floorBusy = false;
    int badgeUpdates = 0;
    int finished = 0;
    std::vector<std::string> log;
    engine::RectTransform* showParent = nullptr;
    Utilities::VoidDelegate showDone;
    // The hooks last as long as these tokens; clearing them takes the floor and the show away, as
    // the last test does.
    engine::HookTokens floorHooks;  // the floor and the show, as the shop floor fills them
};

TEST_F(SpecialEffectTest, BirthdayDuringACustomerChangeWaitsBehindAPleaseWaitDialog) {
    floorBusy = true;
    DefaultUI::ShowSpecialEffect(Event::Birthday, nullptr, Finish());
    EXPECT_TRUE(BlackShown());
    ASSERT_EQ(Dialogs().size(), 1u);
    DefaultDialog* wait = Dialogs()[0];
    EXPECT_EQ(wait->txtTitle->text(), uitest::Text(uitest::Key::PleaseWait));
    EXPECT_FALSE(wait->YesNoButton->activeSelf());
    // Recorded at once, the presentation still to come.
    ASSERT_NE(Unlocked(Event::Birthday), nullptr);
    EXPECT_EQ(Unlocked(Event::Birthday)->Status, Utilities::IllustState::New);
    EXPECT_TRUE(ThreadNew(Event::Birthday));
    EXPECT_EQ(badgeUpdates, 1);

    // Two seconds is longer than a whole curtain pass. With the floor still busy the dialog stays
    // and the log is empty, so nothing of the presentation has begun.
    Step(Frames(2));
    EXPECT_TRUE(wait->isFinishShown);
    EXPECT_TRUE(log.empty());

    floorBusy = false;  // the change has ended
    Step();
    EXPECT_FALSE(wait->isFinishShown);  // closing from the first frame it found the floor free
    // The test freed the floor, and the presentation claims it again for itself before the curtain
    // closes, so no customer change can start underneath.
    EXPECT_EQ(log, std::vector<std::string>{"busy"});
    EXPECT_EQ(Curtain(), "in");
    // The closing pass takes one second. A frame later the curtain is opening again and the show
    // has already been started behind it.
    Step(Frames(1.0) + 1);
    EXPECT_EQ(Curtain(), "out");
    EXPECT_EQ(log, (std::vector<std::string>{"busy", "show 16"}));
    EXPECT_EQ(showParent, DefaultUI::DefaultCanvas());

    EndShow();
    // The floor is freed before the caller's finish runs, so a finish that looks at the floor
    // finds it free.
    EXPECT_EQ(log, (std::vector<std::string>{"busy", "show 16", "free", "finish"}));
    EXPECT_FALSE(BlackShown());
    EXPECT_EQ(finished, 1);
}

TEST_F(SpecialEffectTest, BirthdayOnAFreeFloorGoesStraightToTheCurtain) {
    // Both callbacks may be null.
    DefaultUI::ShowSpecialEffect(Event::Birthday, nullptr, nullptr);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Curtain(), "in");
    // It began as false, so the presentation set it, within the call and without a frame passing.
    EXPECT_TRUE(floorBusy);
}

TEST_F(SpecialEffectTest, CompleteOverAMenuTurnsTheEffectCameraOnForTheShowOnly) {
    DefaultUI::ShowChat();
    // The open chat list has switched the camera off. The show needs it on, and afterwards it must
    // go back to off because the list is still open.
    ASSERT_FALSE(EffectCameraOn());
    DefaultUI::ShowSpecialEffect(Event::Complete, nullptr, Finish());
    EXPECT_TRUE(EffectCameraOn());
    EXPECT_EQ(banner.shown, std::optional<bool>(false));
    ASSERT_TRUE(runtime.StepUntil([&] { return bool(showDone); }, Frames(2)));
    EXPECT_TRUE(EffectCameraOn());
    // Taken while the show runs, so any banner call made by the ending would raise the count.
    const int shows = banner.shows;
    EndShow();
    EXPECT_FALSE(EffectCameraOn());
    EXPECT_EQ(banner.shows, shows);  // the banner stays hidden
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
}

TEST_F(SpecialEffectTest, TheVisitPlaysTheEventChatFirstAndShowsOnlyAfterItsFinish) {
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, 1);
    SystemManager::SaveData().NextReviewAppealLevel = 0;
    floorBusy = true;  // no waiting for the visit
    DefaultUI::ShowSpecialEffect(Event::Salvora_Tevri, nullptr, Finish());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(BlackShown());
    // Nothing is visible right after the call: the chat list comes only when the one-second
    // curtain pass is over.
    EXPECT_FALSE(uitest::MenuTest::Open(MenuClass::ChatItems));
    Step(Frames(1.0) + 1);
    uitest::TestMenu* chat = Open(MenuClass::ChatItems);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->finish);
    Step(Frames(3));
    EXPECT_FALSE(showDone);  // the show waits for the chat

    // Finishing the chat does three things: it closes the list, brings the review prompt and lets
    // the show start within two frames.
    chat->finish();
    EXPECT_FALSE(Open(MenuClass::ChatItems));
    EXPECT_EQ(ReviewPrompts(), 1);
    Step(2);
    ASSERT_TRUE(showDone);
    EXPECT_EQ(log.back(), "show 20");
    EndShow();
    EXPECT_FALSE(floorBusy);
}

TEST_F(SpecialEffectTest, TheVisitGoesOnWhenItsChatListClosesAnyOtherWay) {
    struct Case {
        const char* name;
        bool listOpenBefore;  // a chat list the player had open serves as the event's
    };
    for (const Case& c : {Case{"closed by the back key", false}, Case{"list already open", true}}) {
        SCOPED_TRACE(c.name);
        // Both rows share one fixture. A leftover showDone would look like a show that had
        // started, and a leftover finished would let EndShow return before the closing pass had
        // ended.
        showDone = nullptr;
        finished = 0;
        if (c.listOpenBefore) DefaultUI::ShowChat();
        DefaultUI::ShowSpecialEffect(Event::Salvora_Tevri, nullptr, Finish());
        Step(Frames(1.0) + 2);
        // One list in both rows: when the player's own is open, the event takes it over and opens
        // no second one.
        EXPECT_EQ(OpenCount(MenuClass::ChatItems), 1);
        EXPECT_FALSE(showDone);
        // The back key closes the list without its finish being called by the test, and the show
        // must follow all the same.
        PressBack();
        Step(2);
        ASSERT_TRUE(showDone);
        EndShow();
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(floorBusy);
        Step();
    }
}

TEST_F(SpecialEffectTest, MoneyGoalsRunProvisionalThenTheirShowThenFinishWithoutCurtainOrFlag) {
    struct Case {
        Event event;
        const char* show;
    };
    for (const Case& c : {Case{Event::TargetAmount_100000000, "show 21"}, Case{Event::TargetAmount_300000000, "show 22"}}) {
        SCOPED_TRACE(c.show);
        log.clear();
        finished = 0;
        // Compared with its earlier value and not with an empty string, so the check holds
        // whatever track the curtain already had.
        const std::string curtainBefore = Curtain();
        DefaultUI::ShowSpecialEffect(c.event, [this] { log.push_back("provisional"); }, Finish());
        // No frame passes between the call and this check: the provisional callback and the show
        // both run inside ShowSpecialEffect, in that order.
        EXPECT_EQ(log, (std::vector<std::string>{"provisional", c.show}));
        ASSERT_TRUE(showDone);
        showDone();
        EXPECT_EQ(log, (std::vector<std::string>{"provisional", c.show, "finish"}));
        EXPECT_EQ(Curtain(), curtainBefore);
        EXPECT_FALSE(floorBusy);
        EXPECT_EQ(Unlocked(c.event), nullptr);  // the caller unlocked it
    }
}

TEST_F(SpecialEffectTest, LoginBonusEventsAreOnlyRecorded) {
    for (Event event : {Event::Driving, Event::Illumination}) {
        SCOPED_TRACE(int(event));
        DefaultUI::ShowSpecialEffect(event, [this] { log.push_back("provisional"); }, Finish());
        ASSERT_NE(Unlocked(event), nullptr);
        EXPECT_EQ(Unlocked(event)->Status, Utilities::IllustState::New);
        EXPECT_TRUE(ThreadNew(event));
        // Half a second more than a curtain pass, so a presentation that had been started would
        // have reached its show by now. Neither callback runs for these events.
        Step(Frames(1.5));
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(showDone);
        EXPECT_FALSE(floorBusy);
    }
    EXPECT_EQ(badgeUpdates, 2);
}

TEST_F(SpecialEffectTest, WithoutAFloorOrAShowThePresentationStillEnds) {
    // With the hooks gone nobody reports a busy floor or hands back a done callback, so the
    // presentation must reach the caller's finish by itself and take the black panel away.
    floorHooks.Clear();
    DefaultUI::ShowSpecialEffect(Event::Birthday, nullptr, Finish());
    ASSERT_TRUE(runtime.StepUntil([&] { return finished == 1; }, Frames(6)));
    EXPECT_FALSE(BlackShown());
}

}  // namespace
