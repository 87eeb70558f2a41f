// The login-bonus panel as the floor opens it: today's reward, the stamps of the week,
// the first-time cards of days 3 and 7, the close button and the back key.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/Log.h"
#include "menus/loginbonus/LoginBonusInstall.h"
#include "menus/loginbonus/LoginBonusPanel.h"
#include "menus/loginbonus/LoginBonusRow.h"
#include "ui/UiFixture.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"

namespace {

using uitest::Text;
using Key = Tabula::Languages::rowIds;
using Event = SystemManager::SpecialEvent;

// Plays the login-bonus panel by stepping frames through its fixed timeline: slide in, today's
// stamp, a usable close button, slide out. Open stores the day and shows the panel, which credits
// the reward at once; the first-time cards of days 3 and 7 are granted only when the stamp has
// landed. Closing runs the completion, which counts itself and closes the menus. Tests that open
// the panel repeatedly go through CloseAfterStamps first, so that each opening starts with no
// panel left.
class LoginBonus : public uitest::UiTest {
protected:
    LoginBonus() {
        // Without this hook the floor's ShowLoginBonus would have no panel to build.
        hooks.Add(menus::InstallLoginBonusPanel());
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
    }

    ::SaveData& Save() { return SystemManager::SaveData(); }

    // Opens the panel for a day as the floor does: its completion closes the menus.
    LoginBonusPanel* Open(int day) {
        // The panel takes its day from the save while opening, so the day is written first.
        Save().LoginData.CurrentLoginDay = day;
        DefaultUI::ShowLoginBonus([this] {
            ++completions;
            DefaultUI::CloseMenus();
        });
        return engine::FindObjectOfType<LoginBonusPanel>();
    }
    void StepSeconds(double seconds) { Step(Frames(seconds)); }
    // Lets the panel play to the usable close button, closes it and waits for the slide.
    void CloseAfterStamps(LoginBonusPanel* panel) {
        // The button is still locked at 2.85 seconds and usable at 3.1, as the stamp timing test
        // pins down.
        StepSeconds(3.1);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(panel->btnClose->interactable);
        Tap(panel->btnClose);
        // Covers the closing slide, at whose end the completion runs.
        StepSeconds(1.1);
    }
    // Null counts as not shown, and a node under a hidden parent does too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::GameObject* node) { return node && node->activeInHierarchy(); }
    // Builds the expected card label: the first-time text with the day filled in, a tab, then the
    // card name and its count.
    static std::string BoxLabel(int day) {
        return Text(Key::FirstTime) + Utilities::TextFormat::Items(Text(Key::Days), {std::to_string(day)}) + "\t" +
               Text(Key::BonusCard) + "×1";
    }

    // Counts finished closings, so a completion that ran twice shows up as a number too high.
    int completions = 0;
};

// One stored day with the day the panel should make of it; tickets and dia are the amounts added,
// not the totals.
struct DayCase {
    int storedDay;
    int shownDay;
    int tickets;
    int dia;
};

TEST_F(LoginBonus, EachDayCreditsItsRewardAtOnceAndStampsTheDaysBefore) {
    const DayCase cases[] = {
        {1, 1, 1, 0}, {2, 2, 1, 0}, {3, 3, 1, 0}, {4, 4, 0, 1}, {5, 5, 1, 0}, {6, 6, 1, 0}, {7, 7, 0, 1},
        // A stored day outside the week is day 1 of a new cycle.
        {0, 1, 1, 0}, {8, 1, 1, 0}, {-3, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stored day " + std::to_string(c.storedDay));
        // Both balances are reset in each round, so the expected totals are always 10 and 20 plus
        // this case's reward.
        Save().EventTicket = 10;
        Save().Dia = 20;
        engine::LogCapture log;
        LoginBonusPanel* panel = Open(c.storedDay);
        ASSERT_TRUE(panel);
        // Read before any frame has run: the credit does not wait for the stamp or the close.
        EXPECT_EQ(Save().EventTicket, 10 + c.tickets);
        EXPECT_EQ(Save().Dia, 20 + c.dia);
        EXPECT_EQ(panel->currentDay(), c.shownDay);
        // The corrected day is written back to the save, so a stored 8 or -3 becomes 1.
        EXPECT_EQ(Save().LoginData.CurrentLoginDay, c.shownDay);
        // The log line appears only when the stored day had to be changed.
        EXPECT_EQ(log.Contains("outside the week"), c.storedDay != c.shownDay);

        ASSERT_EQ(panel->listBonusRows.size(), 7u);
        for (int day = 1; day <= 7; ++day) {
            // Cells are stored from 0, so day 1 is index 0.
            const LoginBonusRow* row = panel->listBonusRows[std::size_t(day - 1)];
            SCOPED_TRACE("cell " + std::to_string(day));
            EXPECT_EQ(row->txtDay->text(), Utilities::TextFormat::Items(Text(Key::Days), {std::to_string(day)}));
            // Days 4 and 7 give a diamond and the other days a ticket; just one of the two icons
            // may show.
            const bool diamond = day == 4 || day == 7;
            EXPECT_EQ(Shown(row->imgDiamond), diamond);
            EXPECT_EQ(Shown(row->imgEventTicket), !diamond);
            EXPECT_EQ(row->txtBonusType->text(), Text(diamond ? Key::Diamond : Key::EventTicket) + "\n×1");
            EXPECT_EQ(row->txtGet->text(), Text(Key::Get));
            // With day 3 shown, the stamps of cells 1 to 3 are active and those of 4 to 7 are not.
            // Today's is active but not yet visible, as its scale starts at 0.
            EXPECT_EQ(Shown(row->txtGet), day <= c.shownDay) << "earlier days stamped, today's stamp waiting";
        }
        CloseAfterStamps(panel);
        EXPECT_EQ(completions, 1);
        // The counter belongs to the whole test, so it is cleared for the next case.
        completions = 0;
        EXPECT_FALSE(ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel));
        // Checked again after closing, so a second grant by the stamp or the close would be
        // noticed.
        EXPECT_EQ(Save().EventTicket, 10 + c.tickets) << "granted once";
    }
}

TEST_F(LoginBonus, TodaysStampLandsAfterTheSlideAndTheCloseWaitsForIt) {
    LoginBonusPanel* panel = Open(5);
    // Index 4 is the cell of day 5, today's cell in this test.
    engine::GameObject* stamp = panel->listBonusRows[4]->txtGet->gameObject();
    // At 0.95 seconds the contents are within 5 units of their resting height of 100, and the
    // stamp has not started.
    StepSeconds(0.95);
    EXPECT_EQ(stamp->transform().localScale.x, 0) << "invisible until the slide is in";
    EXPECT_NEAR(panel->contentsArea->transform().localPosition().y, 100, 5);
    // Now at 1.05 seconds: the stamp is shrinking from scale 3 and must still be above 1.5.
    StepSeconds(0.1);
    EXPECT_GT(stamp->transform().localScale.x, 1.5f) << "it lands from three times its size";
    // Now at 2.05 seconds, where the stamp rests at exactly its normal size.
    StepSeconds(1.0);
    EXPECT_EQ(stamp->transform().localScale.x, 1);
    // The button is checked on both sides of its change: locked at 2.85 seconds, usable at 3.1.
    StepSeconds(0.8);
    EXPECT_FALSE(panel->btnClose->interactable);
    StepSeconds(0.25);
    EXPECT_TRUE(panel->btnClose->interactable);
}

TEST_F(LoginBonus, DayThreeGrantsCardSeventeenOnceAndTheDaySevenBoxWaitsForItsDay) {
    // Precondition: the check answers Noting once the card has been granted, so a save that
    // already had it would make the later checks meaningless.
    ASSERT_NE(SystemManager::SpecialEventCheck(Event::Driving), Event::Noting);
    LoginBonusPanel* panel = Open(3);
    EXPECT_TRUE(Shown(panel->contentsFirstBonusArea3));
    EXPECT_EQ(panel->txtFirstBonus3->text(), BoxLabel(3));
    EXPECT_TRUE(Shown(panel->contentsFirstBonusArea7));
    EXPECT_EQ(panel->txtFirstBonus7->text(), BoxLabel(7));
    // The grant falls between 1.9 and 2.1 seconds, around the landing of today's stamp. Before it,
    // the event is still pending and the box has no stamp.
    StepSeconds(1.9);
    EXPECT_NE(SystemManager::SpecialEventCheck(Event::Driving), Event::Noting) << "not before today's stamp";
    EXPECT_FALSE(Shown(panel->txtFirstBonusGet3));
    StepSeconds(0.2);
    EXPECT_EQ(SystemManager::SpecialEventCheck(Event::Driving), Event::Noting);
    EXPECT_TRUE(Shown(panel->txtFirstBonusGet3));
    // The day 7 box stays visible but unstamped, and its own event is still pending.
    EXPECT_FALSE(Shown(panel->txtFirstBonusGet7));
    EXPECT_NE(SystemManager::SpecialEventCheck(Event::Illumination), Event::Noting);
    CloseAfterStamps(panel);

    // The next cycle's day 3: card 17 is owned, its box is gone; day 7 grants card 18.
    panel = Open(3);
    // Ownership decides whether a box shows, not the day: the day 3 box is gone even though it is
    // day 3 again.
    EXPECT_FALSE(Shown(panel->contentsFirstBonusArea3));
    EXPECT_TRUE(Shown(panel->contentsFirstBonusArea7));
    CloseAfterStamps(panel);
    panel = Open(7);
    StepSeconds(2.1);
    EXPECT_EQ(SystemManager::SpecialEventCheck(Event::Illumination), Event::Noting);
    EXPECT_TRUE(Shown(panel->txtFirstBonusGet7));
    CloseAfterStamps(panel);
    panel = Open(1);
    EXPECT_FALSE(Shown(panel->contentsFirstBonusArea3));
    EXPECT_FALSE(Shown(panel->contentsFirstBonusArea7));
    // Three panels were closed; the fourth, for day 1, is still open and has not run its
    // completion.
    EXPECT_EQ(completions, 3);
}

TEST_F(LoginBonus, ASecondCloseTapDoesNothing) {
    LoginBonusPanel* panel = Open(2);
    StepSeconds(3.1);
    ClearSounds();
    // The first tap starts the slide; the second tap and the direct handler call both arrive while
    // it runs and must be ignored.
    Tap(panel->btnClose);
    Step();
    Tap(panel->btnClose);
    panel->OnClickClose();
    StepSeconds(1.1);
    // One completion and one sound for three attempts to close.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 1);
}

TEST_F(LoginBonus, TheBackKeyWaitsForTheStampsThenClosesThroughThePanel) {
    Save().EventTicket = 0;
    LoginBonusPanel* panel = Open(1);
    // Half-way through the stamps the close button is still locked, and the back key obeys the
    // same lock.
    StepSeconds(1.5);
    PressBack();
    Step();
    EXPECT_TRUE(ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel)) << "nothing while the stamp lands";
    EXPECT_FALSE(panel->isClosing());
    // 1.5 + 1.6 seconds and the frame between them pass the 3.1 seconds after which closing is
    // allowed.
    StepSeconds(1.6);
    ClearSounds();
    PressBack();
    Step();
    EXPECT_TRUE(panel->isClosing());
    PressBack();   // during the closing slide
    StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 1);
    EXPECT_FALSE(ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel));
    // The save started with 0 tickets, so 1 means that closing by the back key granted nothing
    // more.
    EXPECT_EQ(Save().EventTicket, 1);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
}

}  // namespace
