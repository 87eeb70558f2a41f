// The floor's clock: the two counters, the pause catch-up and the tutorial's mafia hold.
#include "floor/FloorFixture.h"

namespace floortest {
namespace {

class Clock : public FloorTest {
protected:
    // Pauses the application, moves the local clock, resumes.
    void PauseFor(double seconds) {
        runtime->InjectMinimized(true);
        Step();
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds));
        runtime->InjectMinimized(false);
        Step();
    }
};

struct CustomerCase {
    float counter;
    double pause;
    float expected;
};

class CustomerCatchUp : public Clock, public ::testing::WithParamInterface<CustomerCase> {};

TEST_P(CustomerCatchUp, ThePauseShortensTheCustomerCounterDownToItsFloor) {
    OpenFloor();
    Table().CustomerChangeTimeCount = GetParam().counter;
    Table().ProductCallTimeCount = 9.5f;
    PauseFor(GetParam().pause);
    // One frame of the clock ran after the resume.
    EXPECT_NEAR(Table().CustomerChangeTimeCount, GetParam().expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, CustomerCatchUp,
                         ::testing::Values(CustomerCase{25, 60, 20}, CustomerCase{12, 60, 5}, CustomerCase{50, 10, 40},
                                           // The clock set back: the customer stays longer.
                                           CustomerCase{50, -30, 80}));

struct OrderCase {
    float counter;
    double pause;
    int orders;
    float expected;
};

class OrderCatchUp : public Clock, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderCatchUp, OrdersThatFellDueWhilePausedArePlacedAndSaved) {
    OpenFloor();
    Table().CustomerChangeTimeCount = 180;
    Table().ProductCallTimeCount = GetParam().counter;
    floor->ProductsCall(float(GetParam().pause));
    EXPECT_EQ(int(Shown().size()), GetParam().orders);
    EXPECT_EQ(Saved(), Shown());
    EXPECT_NEAR(Table().ProductCallTimeCount, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, OrderCatchUp,
                         ::testing::Values(OrderCase{9.5f, 5, 1, 5}, OrderCase{3, 5, 0, 3}, OrderCase{9, 30, 4, 1},
                                           OrderCase{9, -30, 0, 9},
                                           // A long pause stops once the ten areas are full.
                                           OrderCase{9.5f, 3600, 10, std::fmod(3600.0f, 9.5f)},
                                           // Nine centuries owe more orders than an int counts.
                                           OrderCase{9.5f, 3e10, 10, std::fmod(3e10f, 9.5f)}));

TEST_F(Clock, APauseWritesTheSaveAndTheResumeCatchesUpThroughTheRealPath) {
    OpenFloor();
    Table().CustomerChangeTimeCount = 100;
    Table().ProductCallTimeCount = 9;
    PauseFor(30);
    EXPECT_EQ(Shown().size(), 4u);
    EXPECT_NEAR(Table().ProductCallTimeCount, 1.0f, 0.05f);
    EXPECT_NEAR(Table().CustomerChangeTimeCount, 70.0f, 0.05f);
}

TEST_F(Clock, TheCountersStandStillWhileTheFloorIsBusyOrInTheTutorial) {
    OpenFloor();
    Table().ProductCallTimeCount = 5;
    floor->Rotation().SetBusy(true);
    Step(60);
    EXPECT_FLOAT_EQ(Table().ProductCallTimeCount, 5);
    floor->Rotation().SetBusy(false);
    TutorialManager::SetScene(Scene::Chat);
    Step(60);
    EXPECT_FLOAT_EQ(Table().ProductCallTimeCount, 5);
    TutorialManager::SetScene(Scene::Completed);
    Step(60);
    EXPECT_NEAR(Table().ProductCallTimeCount, 4.0f, 0.02f);
}

class MafiaHold : public Clock, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(MafiaHold, TheEventCustomerStaysUntilThePlayerHasThirtyThousand) {
    OpenFloor();
    Seat(11);  // an event customer, through the tutorial's own seating
    TutorialManager::SetScene(Scene::MafieEvent);
    Save().Money = GetParam();
    Table().CustomerChangeTimeCount = 2;
    Step(Frames(5));
    const bool held = GetParam() < 30'000;
    if (held) {
        EXPECT_FALSE(floor->Rotation().IsBusy());
        EXPECT_NEAR(Table().CustomerChangeTimeCount, 0.5f, 0.02f);
        EXPECT_FALSE(Shown().empty());  // it keeps ordering meanwhile
    } else {
        EXPECT_TRUE(floor->Rotation().IsBusy());  // it leaves; a normal customer follows
        EXPECT_EQ(floor->Rotation().Mode(), Mode::Normal);
    }
}

INSTANTIATE_TEST_SUITE_P(Money, MafiaHold, ::testing::Values(29'999, 30'000));

}  // namespace
}  // namespace floortest
