// The tip and text-advertisement panels as their openers show them: rotation through the
// table, the not-today check box, the close button and the article link.
#include <gtest/gtest.h>

#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "engine/loop/Application.h"
#include "menus/notices/NoticePanels.h"
#include "menus/notices/TextADPanel.h"
#include "menus/notices/TipsViewPanel.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Tips.h"
#include "ui/UiFixture.h"

namespace {

// Opens the tip and text-advertisement panels through DefaultUI and checks what they show, what
// they store and when their close callback runs. The clock is fixed, because the check box keeps a
// panel away by date, and the URL opener is replaced by one that records addresses. NextTip and
// NextTextAD each do one full round of opening, reading and closing, so repeated calls walk
// through the rotation. The closes counter is shared by all callbacks and shows whether a step
// continued exactly once.
class NoticePanels : public uitest::UiTest {
protected:
    NoticePanels() {
        engine::WallClock::Set(engine::DateTime(2026, 12, 29, 10, 0, 0));
        hooks.Add(menus::InstallNoticePanels());
        // Records the address and reports success, so no browser opens; the opener it replaces is
        // kept for the destructor.
        previousOpener = engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The recording opener captures this fixture, so leaving it installed would let a later call
    // reach a destroyed object. The fixed clock is dropped here as well.
    ~NoticePanels() override {
        engine::Application::SetUrlOpener(previousOpener);
        engine::WallClock::UseSystemClock();
    }
    // Answers null when no panel of that type is open, which is how the tests see that none was
    // shown.
    template <class T>
    static T* Shown() {
        return engine::FindObjectOfType<T>();
    }
    // Opens the tip step and answers the tip it shows (empty when it showed none).
    std::string NextTip() {
        DefaultUI::ShowTips([this] { ++closes; });
        TipsViewPanel* panel = Shown<TipsViewPanel>();
        if (!panel) return "";
        // The text is copied before closing, since the panel is gone after the next frame.
        std::string text = panel->txtValue->text();
        panel->OnClickClose();
        Step();
        return text;
    }
    // Works like NextTip and also hands out the panel's address if a pointer is given; that string
    // is left untouched when no panel opens.
    std::string NextTextAD(std::string* url = nullptr) {
        DefaultUI::ShowTextAD([this] { ++closes; });
        TextADPanel* panel = Shown<TextADPanel>();
        if (!panel) return "";
        std::string text = panel->txtValue->text();
        if (url) *url = panel->url;
        panel->OnClickClose();
        Step();
        return text;
    }
    // Builds the table key from the number, so Tip(1) reads TipsID_1; ids start at 1.
    static std::string Tip(int id) { return TabulaStringLocalize::GetLocalize("TipsID_" + std::to_string(id)); }

    engine::Application::UrlOpener previousOpener;
    std::vector<std::string> opened;
    int closes = 0;
};

TEST_F(NoticePanels, TipsGoThroughTheTableInOrderAndStartOver) {
    const int count = int(Tabula::Tips::Instance().Rows.size());
    ASSERT_EQ(count, 22);
    // Goes two past the end to see the wrap: opening 22 gives (22 - 1) % 22 + 1 = 22, opening 23
    // gives tip 1 and opening 24 gives tip 2.
    for (int i = 1; i <= count + 2; ++i) EXPECT_EQ(NextTip(), Tip((i - 1) % count + 1)) << "opening " << i;
    EXPECT_EQ(closes, count + 2);
}

TEST_F(NoticePanels, AStoredPositionBeyondTheTableShowsTheFirstTip) {
    // Positions count from 0, so 22 is the first one beyond the 22 tips; 500 and -3 lie far
    // outside on either side.
    for (int position : {22, 500, -3}) {
        engine::PlayerPrefs::SetInt(Utilities::PrefKey::TipsIndex, position);
        EXPECT_EQ(NextTip(), Tip(1)) << position;
        // After tip 1 the stored position is 1, so the rotation goes on normally with the second
        // tip.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::TipsIndex, 0), 1);
    }
}

TEST_F(NoticePanels, TheTipPanelFillsTheNoticeCanvasAndClosesOnce) {
    DefaultUI::ShowTips([this] { ++closes; });
    TipsViewPanel* panel = Shown<TipsViewPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->transform().parent(), DefaultUI::NoticeCanvas());
    EXPECT_EQ(closes, 0);
    ClearSounds();
    panel->OnClickClose();
    // Called again before any frame has run, while the pointer is still valid; the second call
    // must neither run the callback nor make a sound.
    panel->OnClickClose();
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Shown<TipsViewPanel>(), nullptr);
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_Cancel});
}

TEST_F(NoticePanels, TheCheckBoxesKeepTheirPanelAwayUntilTheNextDay) {
    // Holds what differs between the two panels, so one body can check both: how to open it, how
    // to find it and whether it may show today.
    struct Kind {
        const char* name;
        std::function<void()> show;
        std::function<menus::NoticePanel*()> shown;
        std::function<bool()> canShow;
    };
    const Kind kinds[] = {
        {"tips", [this] { DefaultUI::ShowTips([this] { ++closes; }); }, [] { return Shown<TipsViewPanel>(); },
         &SystemManager::CanShowTips},
        {"text ads", [this] { DefaultUI::ShowTextAD([this] { ++closes; }); }, [] { return Shown<TextADPanel>(); },
         &SystemManager::CanShowTextAD},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The round before moved the clock into the next day, so both the clock and the counter
        // are set back for each kind.
        engine::WallClock::Set(engine::DateTime(2026, 12, 29, 10, 0, 0));
        closes = 0;

        // Ticked and unticked again before closing: it comes next time.
        kind.show();
        menus::NoticePanel* panel = kind.shown();
        ASSERT_NE(panel, nullptr);
        ClearSounds();
        panel->OnClickCheckBox();
        EXPECT_EQ(panel->txtCheckbox->color, panel->ColorOn);
        EXPECT_EQ(panel->imgCheckbox->color, panel->ColorOn);
        panel->OnClickCheckBox();
        EXPECT_EQ(panel->txtCheckbox->color, panel->ColorOff);
        Step();
        // Ticking plays OK and unticking plays Cancel. This is read before the close, which plays
        // a Cancel of its own.
        EXPECT_EQ(Sounds(), (std::vector<std::string>{SE::System_OK, SE::System_Cancel}));
        panel->OnClickClose();
        Step();
        // The state of the box at closing is what counts, not that it was ticked in between.
        EXPECT_TRUE(kind.canShow());

        // Ticked and closed: not again today, Close at once.
        kind.show();
        panel = kind.shown();
        ASSERT_NE(panel, nullptr);
        panel->OnClickCheckBox();
        panel->OnClickClose();
        Step();
        // Two so far: the closing after unticking and the closing with the box ticked.
        EXPECT_EQ(closes, 2);
        kind.show();
        // The callback runs inside the call itself, with no panel and no frame, so whatever waits
        // for the step is not held up.
        EXPECT_EQ(closes, 3);
        EXPECT_EQ(kind.shown(), nullptr);

        // 10:00 plus 14 hours is exactly 00:00 on 30 December, the earliest moment of the next
        // day.
        engine::WallClock::Advance(engine::TimeSpan::FromHours(14));  // past midnight
        kind.show();
        panel = kind.shown();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isOnCheck);  // each opening starts unticked
        panel->OnClickClose();
        Step();
    }
}

TEST_F(NoticePanels, TextAdsShowOnlyThisPlatformsRowsAndOpenTheirArticle) {
    std::string first, second, third;
    // The three openings run from left to right, so the rotation gives the first row, the second
    // and then the first again.
    const std::string a = NextTextAD(&first), b = NextTextAD(&second), c = NextTextAD(&third);
    EXPECT_EQ(first, "https://www.example.com/articles/games-worth-paying-for-android");
    EXPECT_EQ(second, "https://www.example.com/articles/free-to-enjoy-games-android");
    EXPECT_EQ(third, first);
    EXPECT_EQ(a, c);
    EXPECT_NE(a, b);
    EXPECT_NE(b.find("Android"), std::string::npos);  // the headline as the table holds it

    // The fourth opening, so it is the second row's turn again, the same article as b.
    DefaultUI::ShowTextAD([this] { ++closes; });
    TextADPanel* panel = Shown<TextADPanel>();
    ASSERT_NE(panel, nullptr);
    ClearSounds();
    // Tapped through the pointer on the headline itself, which acts as the link.
    Tap(panel->txtValue->gameObject());
    Step();
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/articles/free-to-enjoy-games-android"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});
    EXPECT_NE(Shown<TextADPanel>(), nullptr);  // the link leaves the panel open

    // The address is swapped on the open panel and the handler called directly, so just the scheme
    // check decides.
    panel->url = "http://www.example.com/plain";
    panel->OnClickShowAD();
    EXPECT_EQ(opened.size(), 1u);  // only https leaves the game
}

TEST_F(NoticePanels, WithoutThePanelsTheStepsStillRunClose) {
    // Takes the panels out again, leaving the two openers with nothing to show.
    hooks.Clear();
    DefaultUI::ShowTips([this] { ++closes; });
    DefaultUI::ShowTextAD([this] { ++closes; });
    // Both callbacks ran at once, so a start-up step waiting on them goes on even without panels.
    EXPECT_EQ(closes, 2);
}

}  // namespace
