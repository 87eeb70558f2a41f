// The special-event presentation on a real shop floor: it waits for a customer change,
// holds the floor's clock through its show, and ends cleanly when the floor is gone.
#include "floor/FloorFixture.h"
#include "floor/show/PresentationInstall.h"
#include "floor/show/ShowIllust.h"
#include "ui/presentation/PresentationHooks.h"

namespace floortest {
namespace {

using Event = SystemManager::SpecialEvent;

class PresentationOnTheFloor : public FloorTest {
protected:
    PresentationOnTheFloor() {
        LoadContent();
        // As the application installs them at start-up.
        hooks.Add(shopfloor::InstallPresentationHooks());
        OpenFloor();
    }

    ShowIllust* WaitForShow() {
        ShowIllust* show = nullptr;
        runtime.StepUntil([&] { return (show = engine::FindObjectOfType<ShowIllust>()) != nullptr; }, Frames(30));
        return show;
    }
    // The player through the birthday show: the caption, then the card's close.
    void PlayThrough(ShowIllust* show) {
        ASSERT_TRUE(runtime.StepUntil([&] { return show->IsCaptionTappable(); }, Frames(5)));
        show->OnClickCloseText();
        ASSERT_TRUE(runtime.StepUntil([&] { return show->IsCloseUsable(); }, Frames(3)));
        show->OnClickIllustClose();
    }
};

TEST_F(PresentationOnTheFloor, BirthdayWaitsForTheChangeAndHoldsTheClockUntilItsEnd) {
    int finished = 0;
    floor->ChangeCustomer(Mode::Normal, nullptr);
    ASSERT_TRUE(floor->Rotation().IsBusy());
    DefaultUI::ShowSpecialEffect(Event::Birthday, nullptr, [&] { ++finished; });
    EXPECT_EQ(Dialogs().size(), 1u);

    ShowIllust* show = WaitForShow();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(floor->Rotation().IsBusy());  // now the presentation's
    const float customerCounter = Table().CustomerChangeTimeCount;
    PlayThrough(show);
    EXPECT_EQ(Table().CustomerChangeTimeCount, customerCounter);  // the clock stood still
    ASSERT_TRUE(runtime.StepUntil([&] { return finished == 1; }, Frames(5)));
    EXPECT_FALSE(floor->Rotation().IsBusy());
}

TEST_F(PresentationOnTheFloor, AFloorGoneMidwayIsLeftAloneAndThePresentationEnds) {
    int finished = 0;
    DefaultUI::ShowSpecialEffect(Event::Birthday, nullptr, [&] { ++finished; });
    ShowIllust* show = WaitForShow();
    ASSERT_NE(show, nullptr);
    engine::Destroy(floor->gameObject());  // the scene changes under the show
    Step();
    ASSERT_EQ(GameLogic::Instance(), nullptr);
    PlayThrough(show);
    ASSERT_TRUE(runtime.StepUntil([&] { return finished == 1; }, Frames(5)));
}

}  // namespace
}  // namespace floortest
