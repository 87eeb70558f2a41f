// Customer changes: who comes next, the staging's end, event customers and their costs,
// the movie offer that never answers, money milestones and the sibling title's visit.
#include <memory>
#include <optional>

#include "engine/anim/SkeletonData.h"
#include "floor/FloorFixture.h"

namespace floortest {
namespace {

using Event = SystemManager::SpecialEvent;
using engine::Hooks::Install;
using shopfloor::shell::SpecialEffectPresenter;

// Runs the floor's customer change from its trigger to the next seated customer and compares the
// save, the table, the scene and the music with what each kind of change should leave. A test sets
// the save and the counters first, then lets the countdown run out or calls ChangeCustomer,
// because the change reads that state as it goes. FinishChange steps frames until the staging is
// over, while StepUntil stops in the middle of it to look at or alter something. Hooks stand in
// for the movie, the menus and the milestone effects, and last as long as their local tokens.
class Change : public FloorTest {
protected:
    bool IllustRecorded(int id) {
        return std::any_of(Save().UnlockIllusts.begin(), Save().UnlockIllusts.end(),
                           [id](const auto& illust) { return illust.IllustID == id; });
    }
};

TEST_F(Change, WithOneAvailableCustomerTheCountdownSeatsThatCustomerAgain) {
    OpenFloor();
    ASSERT_EQ(Save().AppearanceCustomers().size(), 1u);
    floor->RandomSetProduct();
    // Less than one frame of 1/60 second, about 0.017, so the single Step below uses up the
    // countdown.
    Table().CustomerChangeTimeCount = 0.01f;
    Step();
    EXPECT_TRUE(floor->Rotation().IsBusy());
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(floor->Rotation().Seated()->_CustomerID, 1);
    EXPECT_EQ(Table().CustomerID, 1);
    // The table was cleared and both counters start over.
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Table().TableItems.empty());
    EXPECT_NEAR(Table().CustomerChangeTimeCount, 180.0f, 0.1f);
    // An assertion, because the next line goes through the figure's state and must not run on a
    // missing figure.
    ASSERT_TRUE(floor->SeatedFigure() && floor->SeatedFigure()->HasData());
    EXPECT_EQ(floor->SeatedFigure()->state().GetCurrent(0)->animation(), "animation");
}

TEST_F(Change, ATicketCallSeatsAnEventCustomerWithAFullTableAndSpendsTheTicketAtTheEnd) {
    OpenFloor();
    Save().EventTicket = 1;
    floor->ChangeCustomer(Mode::Event_Ticket, nullptr);
    EXPECT_EQ(Save().EventTicket, 1);  // not at the call
    // Stops inside the staging: the event customer's table is laid and the entrance has not ended.
    // The next two checks hold in this window only.
    ASSERT_TRUE(runtime.StepUntil([&] { return floor->Rotation().IsEventWait(); }));
    EXPECT_EQ(FreeAreas(), 0);
    EXPECT_TRUE(Table().TableItems.empty());  // shown only during the staging

    // The player spends the ticket elsewhere meanwhile: nothing goes below zero.
    Save().EventTicket = 0;
    ASSERT_TRUE(FinishChange());
    // Taking one from the 0 set above without a lower bound would give -1.
    EXPECT_EQ(Save().EventTicket, 0);
    EXPECT_FALSE(floor->Rotation().Seated()->_Enable);
    EXPECT_FALSE(floor->Rotation().IsEventWait());
    EXPECT_TRUE(floor->Scene().eventEffectFrame->activeSelf());
    Step(2);
    EXPECT_EQ(Sounds(true).back(), BGM::Table_Event);

    // It leaves after its ten seconds without caption or exit, and the music returns.
    Step(Frames(10.2));
    // The 10.2 seconds outlast the visitor's ten by 0.2, about 12 frames, so the change running
    // here is the one that takes the visitor away.
    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(floor->Rotation().Seated()->_Enable);
    EXPECT_FALSE(floor->Scene().eventEffectFrame->activeSelf());
    EXPECT_EQ(Sounds(true).back(), BGM::Table);
}

// The entrance's end clears the wait flag, so a figure with a missing, empty or very short "start"
// must still reach that end. If it did not, the floor would stay busy.
TEST_F(Change, TheEventCustomersEntranceClearsTheBusyFlagHoweverShortItsStartIs) {
    const struct {
        const char* name;
        std::optional<float> start;  // the length of "start"; nothing: the figure has none
    } cases[] = {{"no start", std::nullopt}, {"a start of no length", 0.0f}, {"a start of one frame", 1.0f / 60}};
    // The three cases share one floor, so each must end with an ordinary customer seated again
    // before the next ticket call.
    OpenFloor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().EventTicket = 1;
        floor->ChangeCustomer(Mode::Event_Ticket, nullptr);
        // The figure is loaded and the table laid: the entrance is still to come.
        ASSERT_TRUE(runtime.StepUntil([&] { return floor->Rotation().IsEventWait(); }));
        ASSERT_TRUE(floor->SeatedFigure() && floor->SeatedFigure()->HasData());
        // Works on a copy of the loaded skeleton data and hands it to the figure while the
        // entrance is still ahead, so the edited "start" is the one that plays.
        auto data = std::make_shared<engine::anim::SkeletonData>(*floor->SeatedFigure()->data());
        // Tests whether a length is present and not its value: 0.0f takes this branch and gives a
        // "start" of zero seconds, and only nullopt erases the animation.
        if (c.start) data->animations["start"].duration = *c.start;
        else data->animations.erase("start");
        floor->SeatedFigure()->SetData(data);
        // Made anew in each pass, so the message logged for the missing animation cannot count for
        // the two later cases.
        engine::LogCapture log;
        ASSERT_TRUE(FinishChange());
        EXPECT_FALSE(floor->Rotation().IsEventWait());
        EXPECT_TRUE(floor->Scene().eventEffectFrame->activeSelf());
        EXPECT_EQ(log.Contains("no entrance animation"), !c.start);
        // It leaves after its ten seconds, as any event customer.
        Step(Frames(10.2));
        ASSERT_TRUE(FinishChange());
        ASSERT_TRUE(floor->Rotation().Seated()->_Enable);
    }
}

// The parameter says whether the video button is vibrating when the countdown ends.
class TimerEvent : public Change, public ::testing::WithParamInterface<bool> {};

TEST_P(TimerEvent, TheCountdownBringsTheTimedEventCustomerOnlyWhileTheVideoButtonIsStill) {
    // Vibrating: the video bonus is on offer and its button rings.
    const engine::DateTime last = GetParam() ? engine::DateTime::MinValue() : engine::WallClock::Now();
    Save().LastMovieEventTime = Save().LastMovieVibeTime = last;
    OpenFloor();
    Step(Frames(1.1));
    // Confirms the starting point: without the expected button state the mode compared below would
    // say nothing about the rule.
    ASSERT_EQ(floor->Extras().IsMovieShaking(), GetParam());
    Save().LastCustomerEventTime = engine::DateTime::MinValue();  // due
    Table().CustomerChangeTimeCount = 0.01f;
    Step();
    // The timed event is due in both runs, so the button alone decides: vibrating gives a normal
    // change, still gives the timed visitor.
    const Mode expected = GetParam() ? Mode::Normal : Mode::Event_Timer;
    EXPECT_EQ(floor->Rotation().Mode(), expected);
    if (expected == Mode::Event_Timer) {
        CloseGuide();  // the waiter announces the visitor
        ASSERT_TRUE(FinishChange());
        EXPECT_FALSE(floor->Rotation().Seated()->_Enable);
        EXPECT_EQ(Save().LastCustomerEventTime, engine::WallClock::Now());
    } else {
        ASSERT_TRUE(FinishChange());
        EXPECT_TRUE(floor->Rotation().Seated()->_Enable);
    }
}

INSTANTIATE_TEST_SUITE_P(VideoButton, TimerEvent, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Vibrating") : std::string("Still"); });

TEST_F(Change, AMovieInterstitialThatNeverAnswersDoesNotHoldTheChange) {
    OpenFloor();
    Save().LastMovieIntersTime = engine::DateTime::MinValue();
    SystemManager::Ads()->interstitialCounter = 4;  // the next ask is due
    int asked = 0;
    // Counts the request and drops both callbacks, so the change gets neither a success nor a
    // failure from the movie.
    const engine::HookToken movie = Install<shopfloor::shell::MovieInterstitialPresenter>([&](auto, auto) { ++asked; });
    floor->ChangeCustomer(Mode::Normal, nullptr);
    CloseGuide();  // the waiter's question
    ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }));
    Step(40);
    Dialogs().front()->btnYes->Press();
    EXPECT_EQ(asked, 1);
    Step(Frames(5));
    EXPECT_TRUE(floor->Rotation().IsBusy());
    // The change was still busy five seconds after the press and must now end by itself within ten
    // more, so a silent movie costs a bounded wait.
    ASSERT_TRUE(FinishChange(Frames(10)));
    EXPECT_TRUE(Shown().empty());  // the answer it never gave brings no reward
}

TEST_F(Change, BothMilestonesDueComeAtTwoNormalChangesInTurn) {
    OpenFloor();
    // Passes both the 100 million and the 300 million mark at once, so the order of the two shows
    // is up to the floor.
    Save().Money = 300'000'000;
    Save().AppealLevel = 10;
    std::vector<Event> shown;
    const engine::HookToken effects = Install<SpecialEffectPresenter>([&](Event event, auto provisional, auto finish) {
        shown.push_back(event);
        // Both callbacks are called at once, provisional before finish, so the effect takes no
        // time and the change can go on.
        provisional();
        finish();
    });
    floor->ChangeCustomer(Mode::Normal, nullptr);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(shown, std::vector<Event>{Event::TargetAmount_100000000});
    EXPECT_TRUE(IllustRecorded(21));
    // The second picture is still missing, so the higher milestone was put off and not recorded
    // silently with the first.
    EXPECT_FALSE(IllustRecorded(22));
    EXPECT_TRUE(floor->Scene().charactersArea->activeSelf());

    floor->ChangeCustomer(Mode::Normal, nullptr);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(shown, (std::vector<Event>{Event::TargetAmount_100000000, Event::TargetAmount_300000000}));
    floor->ChangeCustomer(Mode::Normal, nullptr);
    ASSERT_TRUE(FinishChange());
    // A third change with the same money adds nothing: a milestone that has been shown does not
    // come again.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Change, AMilestoneWaitsForTheMenusToCloseWithTheClockStopped) {
    OpenFloor();
    // Exactly the first mark, so the test also fixes that reaching the amount is enough.
    Save().Money = 100'000'000;
    Save().AppealLevel = 10;
    bool menuOpen = true;
    // Captures the flag by reference, so setting it to false further down closes the menus for the
    // floor without a new hook.
    const engine::HookToken menus = Install<core::hooks::IsOpenMenus>([&] { return menuOpen; });
    int shows = 0;
    const engine::HookToken effects = Install<SpecialEffectPresenter>([&](Event, auto provisional, auto finish) {
        ++shows;
        provisional();
        finish();
    });
    floor->ChangeCustomer(Mode::Normal, nullptr);
    Step(Frames(15));
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(floor->Rotation().IsBusy());
    const float counter = Table().ProductCallTimeCount;
    // Thirty frames are half a second; a running clock would lower the counter by 0.5.
    Step(30);
    EXPECT_FLOAT_EQ(Table().ProductCallTimeCount, counter);

    menuOpen = false;
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(shows, 1);
}

TEST_F(Change, TheSiblingTitleReportedDuringAChangeSeatsItsHeroineAfterIt) {
    OpenFloor();
    std::vector<Event> shown;
    const engine::HookToken effects = Install<SpecialEffectPresenter>([&](Event event, auto provisional, auto finish) {
        shown.push_back(event);
        // The callbacks may be empty for this event, and calling an empty one would fail.
        if (provisional) provisional();
        if (finish) finish();
    });
    floor->ChangeCustomer(Mode::Normal, nullptr);
    Step(10);
    ASSERT_TRUE(engine::Hooks::Installed<SystemManager::Salvora1InstalledEvent>());
    engine::Hooks::Call<SystemManager::Salvora1InstalledEvent>();
    // The picture is recorded within the call itself, while the visit has to wait for the running
    // change.
    EXPECT_TRUE(IllustRecorded(20));

    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(floor->Rotation().Seated()->_CustomerID, 1);  // the running change ends first
    // The second change must start by itself within five frames of the first one's end, with no
    // countdown and no further call.
    ASSERT_TRUE(runtime.StepUntil([&] { return floor->Rotation().IsBusy(); }, 5));
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(floor->Rotation().Seated()->_CustomerID, 10);
    Step(2);
    EXPECT_EQ(shown, std::vector<Event>{Event::Salvora_Tevri});
}

}  // namespace
}  // namespace floortest
