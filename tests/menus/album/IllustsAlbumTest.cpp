// The album: card numbers and new markers in the grids, the count, the detail carousel
// that marks what comes to its front as seen, and nothing left behind when it closes.
#include <gtest/gtest.h>

#include "core/Utilities/ExtendObject.h"
#include "engine/widgets/CoverFlow.h"
#include "menus/album/IllustsAlbum.h"
#include "../StoryMenusFixture.h"

namespace {

using State = Utilities::IllustState;

class AlbumTest : public storytest::StoryMenusTest {
protected:
    // With a row, the album opens straight into the carousel at that card if it is unlocked; with
    // null only the grids are shown.
    IllustsAlbum* OpenAlbum(const Tabula::IllustsRow* row = nullptr) {
        DefaultUI::ShowAlbum(row);
        Step();
        return engine::FindObjectOfType<IllustsAlbum>();
    }
    static IllustsItemRow* Cell(IllustsAlbum* album, int id) {
        // Ordinary and special cards stand in two grids, so both are searched. Cells pending
        // destruction are passed over, because a rebuilt grid may still hold the old ones with
        // their old markers.
        for (engine::GameObject* grid : {album->contentsParent.Get(), album->contentsSpecialParent.Get()})
            for (engine::GameObject* child : grid->children())
                if (auto* cell = child->GetComponent<IllustsItemRow>(); cell && !child->IsDestroyPending() && cell->illust()->_IllustsID == id)
                    return cell;
        return nullptr;
    }
    // Reads the marker on the current cell. The card must have one, as a missing cell is not
    // checked for here.
    static bool Marked(IllustsAlbum* album, int id) { return Cell(album, id)->txtNew.Get()->enabled(); }
    // Asks the save, not the grid: the two can differ while the detail view is open.
    static State StateOf(int id) { return Utilities::ExtendObject::State(Illust(id)); }
    static const Tabula::IllustsRow& Named(const std::string& name) {
        if (const auto* row = Tabula::Illusts::Instance().FindFirst(&Tabula::IllustsRow::_Name, name)) return *row;
        throw std::logic_error("no card " + name);
    }
    // Counts carousels in the whole scene instead of asking the album for its own, so one left
    // behind after the album is gone is still found.
    static std::size_t Carousels() { return engine::FindObjectsOfType<engine::CoverFlow>(true).size(); }
};

TEST_F(AlbumTest, WithNoCardTheCountIsZeroAndNoCellReacts) {
    IllustsAlbum* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    // The total of 23 covers the ordinary cards only. The special heading shows no number while
    // none is held, so locked special cards are not hinted at by a count.
    EXPECT_EQ(album->txtHoldCount.Get()->text(), uitest::Text(uitest::Key::NormalCardsAmount) + "0 / 23");
    EXPECT_EQ(album->txtSpecialHoldCount.Get()->text(), uitest::Text(uitest::Key::SpecialCards));
    EXPECT_EQ(album->contentsParent.Get()->childCount(), 23u);
    EXPECT_TRUE(album->albumIllusts.empty());
    // Runs over the whole table, special cards included: a locked card has a cell, but an empty
    // one whose button is off.
    for (const auto& row : Tabula::Illusts::Instance().Rows) {
        IllustsItemRow* cell = Cell(album, row._IllustsID);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->imgEmptyIllust.Get()->gameObject()->activeSelf());
        EXPECT_FALSE(cell->imgIllust.Get()->gameObject()->activeSelf());
        EXPECT_FALSE(cell->button.Get()->interactable);
    }
    Tap(Cell(album, 1));
    Step();
    EXPECT_FALSE(album->illustDetail.Get()->activeSelf());
    EXPECT_EQ(Carousels(), 0u);
}

TEST_F(AlbumTest, CardNumbersHaveTwoDigitsAndSpecialCardsTheirOwnNumber) {
    IllustsAlbum* album = OpenAlbum();
    // Ordinary cards are padded to two digits, so 7 gives "No. 07" and 10 stays "No. 10". SP_6
    // takes the number 6 of its own series, without padding, and not its id in the table.
    struct Case {
        const Tabula::IllustsRow& row;
        const char* number;
    } cases[] = {{Illust(1), "No. 01"}, {Illust(7), "No. 07"}, {Illust(10), "No. 10"}, {Illust(23), "No. 23"}, {Named("SP_6"), "No. 6"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IllustsItemRow::CardNumber(c.row), c.number);
        EXPECT_EQ(Cell(album, c.row._IllustsID)->txtNo.Get()->text(), c.number);
    }
}

TEST_F(AlbumTest, OpeningANewCardMarksItSeenInTheGridAtOnce) {
    Unlock(3, State::Normal);
    Unlock(5, State::New);
    IllustsAlbum* album = OpenAlbum();
    // Both cards count as held, whether seen or still new.
    EXPECT_EQ(album->txtHoldCount.Get()->text(), uitest::Text(uitest::Key::NormalCardsAmount) + "2 / 23");
    EXPECT_TRUE(Marked(album, 5));
    EXPECT_FALSE(Marked(album, 3));
    Tap(Cell(album, 5));
    Step();
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 1);
    ASSERT_NE(album->m_coverFlow.Get(), nullptr);
    EXPECT_TRUE(album->illustDetail.Get()->activeSelf());
    // Being opened is enough to mark the card as seen; the detail need not be closed first.
    EXPECT_EQ(StateOf(5), State::Normal);
    EXPECT_FALSE(Marked(album, 5)) << "the grid was rebuilt";
    // The carousel holds only unlocked cards, so positions are not ids: card 3 is cover 0 and card
    // 5 is cover 1.
    EXPECT_EQ(album->m_coverFlow.Get()->FrontCover(), 1) << "card 5 is the second unlocked";
    EXPECT_EQ(album->m_coverFlow.Get()->coverCount(), 2);

    // Closing rebuilds the grid from the save, so the marker would come back here if only the cell
    // had been changed.
    Tap(album->illustDetail.Get()->FindChild("BtnDetailClose"));
    Step();
    EXPECT_FALSE(Marked(album, 5)) << "and stays gone";
    EXPECT_EQ(Count(Sounds(), SE::System_Cancel), 1);
    EXPECT_EQ(Carousels(), 0u);
}

TEST_F(AlbumTest, SwipingToANewCardMarksItSeenAndTheGridShowsItOnClosing) {
    Unlock(3, State::Normal);
    Unlock(5, State::New);
    Unlock(9, State::New);
    IllustsAlbum* album = OpenAlbum(&Illust(3));
    engine::CoverFlow* flow = album->m_coverFlow.Get();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->FrontCover(), 0);
    EXPECT_EQ(flow->gameObject()->transform().localScale.x, 0.5f);
    // The drag runs 250 to the left, which brings the following cover forward. Which card is in
    // front is settled only when the movement ends, hence the wait below.
    Drag({700, 960}, {450, 960}, 10);  // a little over half a cover on, to card 5
    ASSERT_TRUE(runtime.StepUntil([flow] { return flow->isSettled(); }));
    EXPECT_EQ(flow->FrontCover(), 1);
    EXPECT_EQ(StateOf(5), State::Normal);
    // Card 9 is in the carousel as cover 2, but being there does not mark it; only reaching the
    // front does.
    EXPECT_EQ(StateOf(9), State::New) << "never at the front";
    EXPECT_TRUE(Marked(album, 5)) << "the grid is rebuilt only when the detail closes";
    album->OnClickDetailClose();
    // Checked without a frame in between: the grid is rebuilt within the closing call itself, and
    // the replaced cells are skipped by the lookup.
    EXPECT_FALSE(Marked(album, 5));
    EXPECT_TRUE(Marked(album, 9));
}

TEST_F(AlbumTest, ALockedCardNeverOpensTheDetailView) {
    Unlock(3, State::Normal);
    // Card 4 is asked for while only card 3 is unlocked. The request for the detail is dropped,
    // and no other card is shown in its place.
    IllustsAlbum* album = OpenAlbum(&Illust(4));
    ASSERT_NE(album, nullptr) << "the grids open all the same";
    EXPECT_FALSE(album->illustDetail.Get()->activeSelf());
    EXPECT_EQ(Carousels(), 0u);
}

// The carousel has to go with the album on both ways out, even though the detail view was not
// closed first.
TEST_F(AlbumTest, ClosingTheAlbumWithTheDetailOpenLeavesNoCarousel) {
    Unlock(3, State::Normal);
    struct Case {
        const char* how;
        bool backKey;
    } cases[] = {{"close button", false}, {"back key", true}};
    for (const Case& c : cases) {
        IllustsAlbum* album = OpenAlbum(&Illust(3));
        // Exactly one also shows that the previous pass left none behind.
        ASSERT_EQ(Carousels(), 1u) << c.how;
        if (c.backKey) PressBack();
        else album->OnClickClose();
        Step(2);
        EXPECT_FALSE(IsOpen(ui::MenuClass::IllustsAlbum)) << c.how;
        EXPECT_EQ(Carousels(), 0u) << c.how;
    }
}

TEST_F(AlbumTest, TheGuideShowingUpClosesTheDetailWithoutASound) {
    Unlock(3, State::Normal);
    IllustsAlbum* album = OpenAlbum(&Illust(3));
    // Cleared after the opening, so any sound recorded later would come from the detail view
    // closing.
    ClearSounds();
    // Nothing is pressed: the canvas becoming active is what closes the detail view. The silence
    // sets this apart from the close button, which plays the cancel sound.
    DefaultUI::BoyCanvas()->SetActive(true);
    Step(2);
    EXPECT_FALSE(album->illustDetail.Get()->activeSelf());
    EXPECT_EQ(Carousels(), 0u);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(IsOpen(ui::MenuClass::IllustsAlbum)) << "only the detail view gives way";
}

}  // namespace
