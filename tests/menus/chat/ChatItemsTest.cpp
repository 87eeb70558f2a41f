// The chat as the player meets it: seen threads at once, new ones a tap per message with
// spacers and a pause between threads, the player's name in the heroine's words, picture
// and sticker taps, the completion show, and the visit chat's timed lines.
#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "engine/text/RichText.h"
#include "menus/album/IllustsAlbum.h"
#include "menus/chat/ChatItems.h"
#include "menus/common/MenuLinks.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Lines.h"
#include "../StoryMenusFixture.h"

namespace {

// Drives the chat menu with taps and frame steps and compares what stands in the list with the
// threads written into the save. A test first adds threads, then opens the menu, because opening
// decides which messages appear at once and which wait for a tap. The list is read back as line
// ids with zeros for spacers, so one comparison covers content, order and gaps. The derived
// fixture opens the same menu in visit mode for a chosen customer and counts how often its finish
// callback runs.
class ChatTest : public storytest::StoryMenusTest {
protected:
    void Thread(int level, bool isNew) { Save().LineData.Items.push_back(LineItem{"Level", level, isNew}); }
    ChatItems* OpenChat() {
        DefaultUI::ShowChat();
        Step();
        return engine::FindObjectOfType<ChatItems>();
    }
    // The list top to bottom: a message's line id, or 0 for a spacer.
    static std::vector<int> Shown(ChatItems* chat) {
        std::vector<int> shown;
        for (engine::GameObject* child : chat->contentsParent.Get()->children()) {
            // A child marked for destruction can still be in the child list; counting it would
            // report messages that are already on their way out.
            if (child->IsDestroyPending()) continue;
            auto* bubble = child->GetComponent<ChatItemsRow>();
            shown.push_back(bubble && bubble->line() ? bubble->line()->_LineID : 0);
        }
        return shown;
    }
    // Both ends are included: Range(1, 6) gives six ids. It is empty when from is greater than to.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    }
    static std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // A button that no longer exists counts as not usable.
    static bool Usable(const engine::WeakRef<engine::Button>& button) { return button.Get() && button.Get()->interactable; }
    static bool SkipShown(ChatItems* chat) { return chat->btnSkip.Get()->gameObject()->activeSelf(); }
    void Advance(ChatItems* chat) { Tap(chat->btnSkip.Get()); }
    // Returns null while the line is not in the list. The tests use the result unchecked, so the
    // message has to be revealed before it is looked up.
    const ChatItemsRow* Bubble(ChatItems* chat, int lineId) {
        for (auto* bubble : chat->contentsParent.Get()->GetComponentsInChildren<ChatItemsRow>())
            if (bubble->line() && bubble->line()->_LineID == lineId) return bubble;
        return nullptr;
    }
};

TEST_F(ChatTest, WithNoThreadsTheListStaysEmptyAndUsable) {
    ChatItems* chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(Shown(chat).empty());
    EXPECT_FALSE(SkipShown(chat));
    EXPECT_TRUE(Usable(chat->btnClose));
    EXPECT_TRUE(Usable(chat->btnAlbum));
}

TEST_F(ChatTest, SeenThreadsShowAtOnceEachFollowedByASpacerWithoutSound) {
    Thread(2, false);
    Thread(3, false);
    ChatItems* chat = OpenChat();
    // The extra frames give a late sound or a late message time to turn up before their absence is
    // checked.
    Step(5);
    EXPECT_EQ(Shown(chat), Join({Range(1, 6), {0}, Range(7, 12), {0}}));
    EXPECT_EQ(Count(Sounds(), SE::Chat_Message), 0);
    EXPECT_FALSE(SkipShown(chat));
    EXPECT_TRUE(Usable(chat->btnClose));
    EXPECT_TRUE(Usable(chat->btnAlbum));
}

TEST_F(ChatTest, ANewThreadAfterSeenOnesRevealsOneMessagePerTap) {
    Thread(2, false);
    Thread(3, true);
    int badgeRefreshes = 0;
    // The hook has to be in place before the menu opens, because the badge is refreshed during
    // opening.
    hooks.Add(engine::Hooks::Install<menus::Links::UpdateLineBadge>([&] { ++badgeRefreshes; }));
    ChatItems* chat = OpenChat();
    EXPECT_FALSE(Save().LineData.Items[1].IsNew) << "opening marks every thread read";
    EXPECT_EQ(badgeRefreshes, 1) << "and the floor's chat badge says so";
    // Six seen messages and their spacer make seven entries; the new thread adds nothing yet.
    EXPECT_EQ(Shown(chat), Join({Range(1, 6), {0}}));
    EXPECT_TRUE(SkipShown(chat));
    EXPECT_FALSE(Usable(chat->btnClose)) << "no closing during the reveal";
    EXPECT_FALSE(Usable(chat->btnAlbum));
    Step(180);
    EXPECT_EQ(Shown(chat).size(), 7u) << "nothing comes without a tap";

    Advance(chat);
    EXPECT_EQ(Shown(chat), Join({Range(1, 6), {0}, {7}})) << "the first new message needs no pause";
    Step(2);
    EXPECT_EQ(Count(Sounds(), SE::Chat_Message), 1);
    for (int id = 8; id <= 12; ++id) {
        Step(2);
        Advance(chat);
        EXPECT_EQ(Shown(chat).back(), id);
    }
    Step(2);
    EXPECT_EQ(Count(Sounds(), SE::Chat_Message), 6);
    EXPECT_FALSE(SkipShown(chat));
    EXPECT_TRUE(Usable(chat->btnClose));
    EXPECT_TRUE(Usable(chat->btnAlbum));
}

// Where a bubble's balloon is drawn, in reference units.
engine::Rect Balloon(const ChatItemsRow* bubble) { return bubble->frameMessage.Get()->transform().GetWorldRect(); }

TEST_F(ChatTest, TheHeroineSpeaksFromTheLeftAndThePlayerAnswersFromTheRight) {
    Thread(2, false);
    ChatItems* chat = OpenChat();
    Step(5);
    const engine::Rect list = chat->contentsParent.Get()->transform().GetWorldRect();
    const engine::Rect heroine = Balloon(Bubble(chat, 3)), heroineShort = Balloon(Bubble(chat, 4)), player = Balloon(Bubble(chat, 5));
    // Two of the heroine's lines are measured, so the alignment does not rest on the width of a
    // single balloon.
    for (const engine::Rect& line : {heroine, heroineShort}) {
        EXPECT_LT(line.xMin() - list.xMin(), 40) << "the heroine's lines start at the left edge";
        EXPECT_GT(list.xMax() - line.xMax(), 200) << "and leave the right side free";
    }
    EXPECT_LT(list.xMax() - player.xMax(), 40) << "the player's answer ends at the right edge";
    EXPECT_GT(player.xMin() - list.xMin(), 200) << "and leaves the left side free";
}

TEST_F(ChatTest, TheNewestBubbleStaysAboveTheTapPrompt) {
    Thread(2, false);
    Thread(3, true);
    ChatItems* chat = OpenChat();
    for (int id = 7; id <= 11; ++id) {
        Step(2);
        Advance(chat);
    }
    Step(5);
    ASSERT_TRUE(SkipShown(chat));
    const engine::Rect prompt = chat->btnSkip.Get()->transform().GetWorldRect();
    // The vertical axis grows upwards, so the balloon's yMin is its lower edge and has to lie
    // above the prompt's upper edge.
    EXPECT_GT(Balloon(Bubble(chat, 11)).yMin(), prompt.yMax()) << "\"Tap to show\" covers the newest line";
}

TEST_F(ChatTest, BetweenTwoNewThreadsASpacerAndASecondPass) {
    Thread(2, true);
    Thread(3, true);
    ChatItems* chat = OpenChat();
    // Six taps use up the first thread. The spacer then comes without a tap of its own, which
    // makes seven entries.
    for (int i = 0; i < 6; ++i) {
        Advance(chat);
        Step(2);
    }
    EXPECT_EQ(Shown(chat), Join({Range(1, 6), {0}})) << "no spacer before the first new thread, one at the change";
    Advance(chat);  // during the pause: counts for the next message
    Step(Frames(0.8));
    EXPECT_EQ(Shown(chat).size(), 7u) << "the second thread waits out its pause";
    Step(Frames(0.3));
    EXPECT_EQ(Shown(chat), Join({Range(1, 6), {0}, {7}}));
}

TEST_F(ChatTest, AThreadMarkedNewAgainIsRevealedAfterTheSeenOnes) {
    Thread(2, false);
    Thread(3, false);
    Save().LineData.SetItem("Level", 2);
    ChatItems* chat = OpenChat();
    EXPECT_EQ(Shown(chat), Join({Range(7, 12), {0}}));
    Advance(chat);
    EXPECT_EQ(Shown(chat).back(), 1);
}

TEST_F(ChatTest, ThePlayersNameStandsInTheHeroinesWordsOnly) {
    // The name carries an unclosed tag on purpose: put in unescaped, it could be taken as
    // formatting instead of being shown.
    Save().UserName = "<b>Mika";
    Thread(2, false);
    ChatItems* chat = OpenChat();
    const std::string send = Bubble(chat, 1)->txtChat.Get()->text();
    EXPECT_EQ(send.find("<name>"), std::string::npos);
    EXPECT_NE(send.find(engine::text::EscapeMarkup("<b>Mika")), std::string::npos) << "the name shows as typed";
    const auto* reply = Bubble(chat, 5);
    // The player's own line has to equal the table text exactly, with no name put in.
    EXPECT_EQ(reply->txtChat.Get()->text(), TabulaStringLocalize::MessageValue(*reply->line()));
    EXPECT_EQ(reply->gameObject()->name(), "ChatItemsSelfRow");

    // Every occurrence in every message of the heroine.
    for (const auto& row : Tabula::Lines::Instance().Rows)
        if (row._MessageType == "Send") EXPECT_EQ(ChatItemsRow::SendText(row).find("<name>"), std::string::npos) << row._LineID;
}

TEST_F(ChatTest, PicturesAndStickersShowTheirFramesAndStickerNamesHaveTwoDigits) {
    Thread(2, false);
    ChatItems* chat = OpenChat();
    const auto* picture = Bubble(chat, 2);
    EXPECT_TRUE(picture->frameIllust.Get()->activeSelf());
    EXPECT_FALSE(picture->frameMessage.Get()->activeSelf());
    const auto* sticker = Bubble(chat, 6);
    EXPECT_TRUE(sticker->frameStamp.Get()->activeSelf());
    EXPECT_FALSE(sticker->frameMessage.Get()->activeSelf());
    EXPECT_FALSE(sticker->frameIllust.Get()->activeSelf());
    struct Case {
        const char* value;
        const char* sprite;
    } cases[] = {{"6", "06.png"}, {"32", "32.png"}, {"0", "00.png"}, {"123", "123.png"}};
    // One digit gets a leading zero, so "6" becomes "06.png", while "32" stays as it is and "123"
    // is not cut to two digits.
    for (const Case& c : cases) EXPECT_EQ(ChatItemsRow::StampSpriteName(c.value), c.sprite);
}

TEST_F(ChatTest, APictureOpensTheAlbumAtItsCardOnlyAfterTheReveal) {
    // Card 2 is the one the picture in message 2 leads to, so it is put in the album before the
    // chat opens.
    Unlock(2, Utilities::IllustState::New);
    Thread(2, true);
    ChatItems* chat = OpenChat();
    Advance(chat);
    Step(2);
    Advance(chat);  // the picture, message 2
    Step(2);
    Tap(Bubble(chat, 2)->frameIllust.Get());
    Step();
    EXPECT_FALSE(IsOpen(ui::MenuClass::IllustsAlbum)) << "the reveal is still running";
    // Four taps bring messages 3 to 6 and end the reveal; the same tap on the same picture then
    // has an effect.
    for (int i = 0; i < 4; ++i) {
        Advance(chat);
        Step(2);
    }
    Tap(Bubble(chat, 2)->frameIllust.Get());
    Step();
    ASSERT_TRUE(IsOpen(ui::MenuClass::IllustsAlbum));
    auto* album = engine::FindObjectOfType<IllustsAlbum>();
    ASSERT_NE(album->m_coverFlow.Get(), nullptr) << "straight into the detail view";
    // FrontCover gives a position in albumIllusts, not a card id, so the id is read through the
    // list.
    EXPECT_EQ(album->albumIllusts[album->m_coverFlow.Get()->FrontCover()]->_IllustsID, 2);
    EXPECT_TRUE(album->illustDetail.Get()->activeSelf());
}

TEST_F(ChatTest, BeforeTheTutorialEndsPicturesAndStickersDoNotReact) {
    Unlock(2, Utilities::IllustState::Normal);
    Thread(2, false);
    TutorialManager::SetScene(TutorialManager::Scene::Chat);
    ChatItems* chat = OpenChat();
    // Sounds made while opening are dropped, so the check further down hears just the two taps.
    ClearSounds();
    std::vector<std::string> opened;
    // The replacement notes the address in the local list instead of opening it, and returns true
    // as if it had been opened. The previous opener is put back after the last tap.
    auto previous = engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Tap(Bubble(chat, 2)->frameIllust.Get());
    Tap(Bubble(chat, 6)->frameStamp.Get());
    Step();
    EXPECT_FALSE(IsOpen(ui::MenuClass::IllustsAlbum));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Sounds().empty());

    // The chat stays open while the scene changes, so the sticker has to look at the tutorial
    // state when it is tapped, not when it is built.
    TutorialManager::SetScene(TutorialManager::Scene::Completed);
    Tap(Bubble(chat, 6)->frameStamp.Get());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/S/sticker/"), std::string::npos);
    engine::Application::SetUrlOpener(previous);
}

TEST_F(ChatTest, InTheChatTutorialStepTheButtonsComeBackASecondAfterTheReveal) {
    TutorialManager::SetScene(TutorialManager::Scene::Chat);
    Thread(2, true);
    int tutorialSteps = 0;
    hooks.Add(engine::Hooks::Install<menus::Links::ShowTutorial>([&] { ++tutorialSteps; }));
    ChatItems* chat = OpenChat();
    for (int i = 0; i < 6; ++i) {
        Advance(chat);
        Step(2);
    }
    // Six messages and no spacer: a gap follows a new thread when another one comes after it, not
    // at the end of the reveal.
    EXPECT_EQ(Shown(chat).size(), 6u);
    EXPECT_FALSE(Usable(chat->btnClose));
    EXPECT_FALSE(Usable(chat->btnAlbum));
    // Outside the tutorial both buttons are usable two frames after the last tap; in this step
    // they are still disabled then and return after the wait.
    Step(Frames(1.0));
    EXPECT_TRUE(Usable(chat->btnClose));
    EXPECT_TRUE(Usable(chat->btnAlbum));
    EXPECT_EQ(tutorialSteps, 1) << "the floor's next tutorial step follows";
}

TEST_F(ChatTest, ClosingDuringARevealLeavesNothingBehind) {
    Thread(2, true);
    ChatItems* chat = OpenChat();
    Advance(chat);
    Step(2);
    // The back key closes the menu in the middle of a reveal, although the close button is
    // disabled at that time.
    PressBack();
    Step(2);
    EXPECT_FALSE(IsOpen(ui::MenuClass::ChatItems));
    EXPECT_TRUE(engine::FindObjectsOfType<ChatItemsRow>(true).empty()) << "no bubble waiting for its tap";
    (void)chat;
}

TEST_F(ChatTest, TheCompletionShowKeepsCloseDisabledUntilTheChatIsShownAgain) {
    // Cards 1 to 22 are the state from which the completion show starts once the thread has been
    // revealed.
    for (int id = 1; id <= 22; ++id) Unlock(id, Utilities::IllustState::Normal);
    Thread(2, true);
    ChatItems* chat = OpenChat();
    for (int i = 0; i < 6; ++i) {
        Advance(chat);
        Step(2);
    }
    EXPECT_FALSE(SkipShown(chat));
    EXPECT_TRUE(Usable(chat->btnAlbum));
    EXPECT_FALSE(Usable(chat->btnClose)) << "the completion show is on its way";
    // Nothing is waiting in the stock, so what turns up in it after the show can only come from
    // the newly unlocked thread.
    EXPECT_TRUE(chat->contentsStock.empty());
    // The show runs, unlocks the last card with its thread and shows the chat again.
    ASSERT_TRUE(runtime.StepUntil([&] { return SkipShown(chat); }, 60 * 60));
    EXPECT_EQ(SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Complete), SystemManager::SpecialEvent::Noting);
    EXPECT_FALSE(chat->contentsStock.empty()) << "the new thread is revealed";
}

class EventChatTest : public ChatTest {
protected:
    ChatItems* OpenEventChat(int customer) {
        // The customer is set before the opener runs, because the visit chat takes its lines from
        // the customer in the save.
        Save().TableData.CustomerID = customer;
        DefaultUI::ShowEventChat([this] { ++finished; });
        Step();
        return engine::FindObjectOfType<ChatItems>();
    }
    // Counts bubbles alone, so spacers do not enter the number, unlike in Shown.
    static int Lines(ChatItems* chat) { return int(chat->contentsParent.Get()->GetComponentsInChildren<ChatItemsRow>().size()); }
    int finished = 0;
};

TEST_F(EventChatTest, WithNoLinesFinishRunsAfterASecond) {
    Thread(2, true);
    ChatItems* chat = OpenEventChat(3);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->IsEventMode);
    // 0.9 seconds is just short of the wait, and 0.2 more takes it to 1.1, just past it.
    Step(Frames(0.9));
    EXPECT_EQ(finished, 0);
    Step(Frames(0.2));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Save().LineData.Items[0].IsNew) << "the saved threads are left alone";
}

TEST_F(EventChatTest, IdleLinesComeEveryTwoSecondsAndATapBringsTheNextAtOnce) {
    ChatItems* chat = OpenEventChat(10);
    ASSERT_EQ(chat->eventContentsStock.size(), 4u);
    // The checks stand close to the two-second marks: no line at 1.9 seconds, one at 2.1 and two
    // at 4.1. The tap then brings the third without waiting for the next mark.
    Step(Frames(1.9));
    EXPECT_EQ(Lines(chat), 0);
    Step(Frames(0.2));
    EXPECT_EQ(Lines(chat), 1);
    Step(Frames(2.0));
    EXPECT_EQ(Lines(chat), 2);
    Advance(chat);
    Step(2);
    EXPECT_EQ(Lines(chat), 3);
    EXPECT_EQ(Count(Sounds(), SE::Chat_Message), 0) << "the visit chat is silent";
    auto bubbles = chat->contentsParent.Get()->GetComponentsInChildren<ChatItemsRow>();
    EXPECT_EQ(bubbles[0]->gameObject()->name(), "ChatItemsPlayerRow") << "line 1 is the heroine's reply";
    // The same row object carries the player's answers in the ordinary chat, but the visitor's
    // lines here.
    EXPECT_EQ(bubbles[1]->gameObject()->name(), "ChatItemsSelfRow") << "line 2 is the visitor's";
    Step(Frames(2.1));
    EXPECT_EQ(Lines(chat), 4);
    // The last line does not finish the chat by itself; the callback follows within the next 1.1
    // seconds and runs once.
    EXPECT_EQ(finished, 0);
    Step(Frames(1.1));
    EXPECT_EQ(finished, 1);
}

}  // namespace
