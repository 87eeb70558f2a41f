// The phone and its chain of dialogs.
#include "floor/FloorFixture.h"

namespace floortest {
namespace {

// Each dialog in the chain is fetched with Newest() and answered with Press(). A pointer fetched
// before a press still means the dialog just answered, so a test must call Newest() again to see
// what the press led to.
class Phone : public FloorTest {
protected:
    // Gives null when no dialog is open.
    DefaultDialog* Newest() {
        const auto open = Dialogs();
        return open.empty() ? nullptr : open.back();
    }
    // A null dialog counts as not saying it, so asserting on Says() also proves the dialog exists
    // before its members are used. The match is on a part of the title, because the call's title
    // holds more than the key's text.
    bool Says(DefaultDialog* dialog, Key key) { return dialog && dialog->txtTitle->text().find(Text(key)) != std::string::npos; }
    // Presses a button once the dialog has popped up, then lets the next one open.
    void Press(engine::Button* button) {
        Step(Frames(0.6));
        button->Press();
        Step(Frames(0.6));
    }
};

TEST_F(Phone, WithNoTicketAndNoDiaEveryRoadEndsAtTheDiaShopQuestion) {
    OpenFloor();
    Save().EventTicket = 0;
    Save().Dia = 0;

    floor->OnClickPhone();
    DefaultDialog* call = Newest();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->dialogStyle, DialogStyle::Events);
    EXPECT_TRUE(Says(call, Key::DastrelCalling));
    EXPECT_NE(call->txtTitle->text().find("<size=54> 0 </size>"), std::string::npos);

    Press(call->btnYes);
    DefaultDialog* noItems = Newest();
    ASSERT_TRUE(Says(noItems, Key::NoItems));
    EXPECT_EQ(noItems->dialogStyle, DialogStyle::YesNo);
    Press(noItems->btnYes);
    DefaultDialog* noDiamonds = Newest();
    ASSERT_TRUE(noDiamonds);
    EXPECT_EQ(noDiamonds->txtTitle->text(), Text(Key::NoDiamonds));
    Press(noDiamonds->btnYes);
    EXPECT_TRUE(Dialogs().empty());

    // The third button: the Dia call, whose Yes ends the same way.
    floor->OnClickPhone();
    Press(Newest()->btnEvents);
    DefaultDialog* diaCall = Newest();
    ASSERT_TRUE(Says(diaCall, Key::DastrelCallingDiamond));
    Press(diaCall->btnYes);
    EXPECT_EQ(Newest()->txtTitle->text(), Text(Key::NoDiamonds));
    // Neither road got as far as starting a customer change.
    EXPECT_FALSE(floor->Rotation().IsBusy());
}

TEST_F(Phone, YesAfterAChangeBeganMeanwhileDoesNothing) {
    OpenFloor();
    Save().EventTicket = 2;
    floor->OnClickPhone();
    DefaultDialog* call = Newest();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->dialogStyle, DialogStyle::YesNo);
    // The change begins while the dialog is still open, so the Yes below is given to a busy floor.
    // Had it counted, the mode would turn into an event one and a ticket would go.
    floor->ChangeCustomer(Mode::Normal, nullptr);
    Press(call->btnYes);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(floor->Rotation().Mode(), Mode::Normal);
    EXPECT_EQ(Save().EventTicket, 2);

    // A phone tapped during a change is ignored outright.
    floor->ChangeCustomer(Mode::Normal, nullptr);
    floor->OnClickPhone();
    Step();
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(Phone, ADiaCallSpendsOneDiaWhenTheEventCustomerArrivesAndNeverGoesBelowZero) {
    const struct {
        const char* name;
        int duringChange;  // -1: untouched; otherwise the Dia left once the player spent some elsewhere
        int after;
    } cases[] = {{"kept", -1, 2}, {"spent elsewhere meanwhile", 0, 0}};
    OpenFloor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().Dia = 3;
        floor->OnClickPhone();
        Press(Newest()->btnEvents);
        Press(Newest()->btnYes);
        EXPECT_TRUE(floor->Rotation().IsBusy());
        // The Yes only starts the change. The price is taken when the customer arrives, so all 3
        // Dia are still there.
        EXPECT_EQ(Save().Dia, 3);
        // Kept: 3 stays until the arrival takes one, leaving 2. Spent elsewhere: the balance drops
        // to 0 during the change, and the arrival leaves it at 0, not -1.
        if (c.duringChange >= 0) Save().Dia = c.duringChange;
        ASSERT_TRUE(FinishChange());
        EXPECT_EQ(Save().Dia, c.after);
        EXPECT_EQ(floor->Rotation().Mode(), Mode::Event_Dia);
        EXPECT_FALSE(floor->Rotation().Seated()->_Enable);
        // The event customer leaves after its ten seconds.
        Step(Frames(10.2));
        // An ordinary customer, with _Enable true, must be seated again and the floor idle before
        // the next case taps the phone.
        ASSERT_TRUE(FinishChange());
        ASSERT_TRUE(floor->Rotation().Seated()->_Enable);
    }
}

TEST_F(Phone, InThePhoneTutorialOneOkDialogSeatsTheEventCustomerOnTheGrantedTicket) {
    OpenFloor();
    TutorialManager::SetScene(Scene::Phone);
    Save().EventTicket = 1;
    floor->OnClickPhone();
    DefaultDialog* call = Newest();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->dialogStyle, DialogStyle::OK);
    // The tap itself moves the scene on and disables the phone, before the dialog is answered.
    EXPECT_EQ(TutorialManager::GetScene(), Scene::MafieEvent);
    EXPECT_FALSE(floor->Scene().uiButtons[std::size_t(GameLogic::ButtonIndex::Phone)]->interactable);
    Press(call->btnYes);
    EXPECT_EQ(floor->Rotation().Mode(), Mode::Event_Ticket);
    // The mode is already the event one, but the ticket is spent later, so the test steps until it
    // has gone.
    ASSERT_TRUE(runtime.StepUntil([&] { return Save().EventTicket == 0; }, 600));
    EXPECT_FALSE(floor->Rotation().Seated()->_Enable);
}

}  // namespace
}  // namespace floortest
