// The rewarded video from the Movie button to the ticket, over scripted ad networks: only
// a view that earned its reward grants, whichever network played it.
#include "floor/FloorFixture.h"
#include "support/ScriptedAds.h"

namespace {

// The networks are in place before the manager starts, as at launch.
struct ScriptedNetworks {
    testsupport::ScriptedAds* ads = nullptr;
    ScriptedNetworks() {
        auto scripted = std::make_unique<testsupport::ScriptedAds>();
        ads = scripted.get();
        platform::SetAds(std::move(scripted));
    }
    ~ScriptedNetworks() { platform::SetAds(nullptr); }
};

class MovieBonus : public ScriptedNetworks, public floortest::FloorTest {
protected:
    // Taps Movie, reads the waiter's line away and says Yes to the video.
    void WatchVideo() {
        floor->Extras().OnClickMovieAd();
        CloseGuide();
        ASSERT_TRUE(runtime.StepUntil([] { return !floortest::FloorTest::Dialogs().empty(); }, Frames(1)));
        DefaultDialog* question = floortest::FloorTest::Dialogs().back();
        EXPECT_EQ(question->txtTitle->text(), floortest::Text(floortest::Key::MovieMessage));
        question->btnYes->Press();
        Step(Frames(0.6));
    }
};

TEST_F(MovieBonus, OnlyAViewThatEarnedItsRewardGivesATicket) {
    struct Case {
        const char* what;
        bool primary;  // else the secondary network's movie plays
        std::vector<std::string> messages;
        std::vector<int> statuses;
        int tickets;
    };
    const Case cases[] = {
        {"primary, rewarded", true, {"VIDEOBEGAN", "REWARDAPPROVEDINFO", "HIDDENREWARDED"}, {}, 1},
        {"primary, rejected", true, {"VIDEOBEGAN", "REWARDREJECTED", "HIDDENREWARDED"}, {}, 0},
        {"primary, closed early", true, {"USERCLOSEDEARLY", "HIDDENREWARDED"}, {}, 0},
        {"secondary, finished", false, {}, {int(MovieAdStatus::StartPlaying), int(MovieAdStatus::FinishedPlaying)}, 1},
        {"secondary, closed", false, {}, {int(MovieAdStatus::StartPlaying), int(MovieAdStatus::AdClose)}, 0},
    };
    OpenFloor();
    for (const auto& c : cases) {
        Save().LastMovieEventTime = engine::DateTime::MinValue();
        ads->rewardedReady = c.primary;
        ads->moviePrepared = !c.primary;
        const int tickets = Save().EventTicket;
        WatchVideo();
        for (const auto& message : c.messages) ads->Emit(message);
        for (int status : c.statuses) ads->EmitMovieStatus(status);
        Step(Frames(0.6));
        EXPECT_EQ(Save().EventTicket, tickets + c.tickets) << c.what;
        EXPECT_EQ(Save().LastMovieEventTime != engine::DateTime::MinValue(), c.tickets > 0) << c.what;
        for (DefaultDialog* dialog : floortest::FloorTest::Dialogs()) dialog->Dismiss();
        Step(Frames(0.6));
    }
}

TEST_F(MovieBonus, NoAndNoVideoGrantNothing) {
    OpenFloor();
    const int tickets = Save().EventTicket;
    floor->Extras().OnClickMovieAd();
    CloseGuide();
    ASSERT_TRUE(runtime.StepUntil([] { return !floortest::FloorTest::Dialogs().empty(); }, Frames(1)));
    floortest::FloorTest::Dialogs().back()->btnNo->Press();
    Step(Frames(0.6));
    WatchVideo();  // neither network has a video
    Step(Frames(0.6));
    EXPECT_EQ(Save().EventTicket, tickets);
    EXPECT_EQ(ads->Count("primary rewarded") + ads->Count("secondary movie"), 0);
}

}  // namespace
