// The message window: typing by whole characters with the key sound, taps that complete a
// page, go on and finish, the player's name, the wait for a fade, the speaker label and
// the next arrow, a long page that still fits the window, and an emoji in the name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Canvas.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/UiFixture.h"
#include "ui/message/MessageWindowTemplate.h"

namespace {

using Key = Tabula::Languages::rowIds;
using testing::ElementsAre;

const Tabula::TutorialsRow& FirstPageOfScene(int scene) {
    if (const auto* row = Tabula::Tutorials::Instance().FindFirst(&Tabula::TutorialsRow::_Scene, scene)) return *row;
    throw std::logic_error("no tutorial scene " + std::to_string(scene));
}

std::vector<std::string> PagesOfScene(int scene) {
    std::vector<std::string> pages;
    for (const auto& row : Tabula::Tutorials::Instance().Rows)
        if (row._Scene == scene) pages.push_back(TabulaStringLocalize::Text(row));
    return pages;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

class Message : public uitest::UiTest {
protected:
    Message() {
        // The guide canvas is persistent like the interface root it belongs to.
        auto* canvas = engine::Canvas::Create("GuideCanvas", nullptr, 40);
        engine::DontDestroyOnLoad(canvas->gameObject());
        box = ui::BuildMessageWindow(canvas->gameObject());
        Step();  // the window starts (the arrow's bob begins)
        ClearSounds();
    }
    // The callbacks' calls, with the game time each came at.
    void Show(const std::string& message, bool isBoy = true) {
        box->Show(message, Record("finished"), Record("start"), Record("end"), isBoy);
    }
    void ShowScene(int scene) { box->Show(FirstPageOfScene(scene), Record("finished"), Record("start"), Record("end")); }
    Utilities::VoidDelegate Record(std::string what) {
        return [this, what] { calls.push_back({what, engine::Time::timeAsDouble()}); };
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> names;
        for (const auto& c : calls) names.push_back(c.first);
        return names;
    }
    double TimeOf(const std::string& what) const {
        for (const auto& c : calls)
            if (c.first == what) return c.second;
        return -1;
    }
    const std::string& Shown() const { return box->txtMessage->text(); }
    bool ArrowShown() const { return box->btnNextArrow->gameObject()->activeSelf(); }
    void TapWindow() { Tap(box); }
    // Frames until the page is complete, each frame's text collected.
    std::vector<std::string> TypeToTheEnd() {
        std::vector<std::string> seen{Shown()};
        for (int i = 0; i < 600 && !box->IsPageComplete(); ++i) {
            Step();
            if (seen.back() != Shown()) seen.push_back(Shown());
        }
        return seen;
    }
    static void SetPlayerName(std::string name) { SystemManager::SaveData().UserName = std::move(name); }

    MessageBox* box = nullptr;
    std::vector<std::pair<std::string, double>> calls;
};

TEST_F(Message, FiveCharactersTypeWithFiveKeySoundsAndEndHalfASecondLater) {
    Show("あいうえお");
    const auto seen = TypeToTheEnd();
    Step(3);
    EXPECT_THAT(seen, ElementsAre("あ", "あい", "あいう", "あいうえ", "あいうえお"));
    EXPECT_EQ(Count(Sounds(), SE::Text_Key_Type), 5);
    EXPECT_THAT(Calls(), ElementsAre("start", "end"));
    EXPECT_NEAR(TimeOf("end") - TimeOf("start"), 0.5, 1e-4);
}

TEST_F(Message, TapsCompleteAPageGoOnAndFinishOnce) {
    const auto pages = PagesOfScene(1);
    ASSERT_EQ(pages.size(), 3u);
    ShowScene(1);
    Step(2);
    ASSERT_NE(Shown(), pages[0]);
    TapWindow();
    Step(Frames(0.1));
    EXPECT_EQ(Shown(), pages[0]) << "the tap completed page 1";
    EXPECT_THAT(Calls(), ElementsAre("start", "end"));
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 0);

    for (std::size_t page = 1; page < 3; ++page) {
        TapWindow();
        EXPECT_EQ(box->messageText(), pages[page]);
        EXPECT_TRUE(StartsWith(pages[page], Shown()) && !Shown().empty()) << "page " << page + 1 << " types from its start";
        EXPECT_TRUE(ArrowShown()) << "the arrow stays while later pages type";
        TypeToTheEnd();
        EXPECT_EQ(Shown(), pages[page]);
    }
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 2);

    TapWindow();
    Step();
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 3);
    TapWindow();  // the window stays until its owner hides it: later taps do nothing
    TapWindow();
    Step();
    EXPECT_THAT(Calls(), ElementsAre("start", "end", "start", "end", "start", "end", "finished"));
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 3);
}

TEST_F(Message, TwoQuickTapsTypeThePageAfterCleanlyFromItsStart) {
    const auto pages = PagesOfScene(1);
    ShowScene(1);
    Step(7);  // two characters of page 1
    TapWindow();
    TapWindow();  // a frame later, well within one typing step
    EXPECT_EQ(box->messageText(), pages[1]);
    const auto seen = TypeToTheEnd();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(engine::utf8::CodePointCount(seen.front()), 1u) << "page 2 starts at its first character";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(StartsWith(pages[1], seen[i])) << "not a beginning of page 2: " << seen[i];
        EXPECT_EQ(engine::utf8::CodePointCount(seen[i]), i + 1) << "one character per step";
    }
    EXPECT_EQ(seen.back(), pages[1]);
}

TEST_F(Message, ThePlayersNameGoesInAsTyped) {
    struct Case {
        const char* name;
        std::string player;
        std::string message;
        std::string visible;  // what the text widget shows once complete
    };
    const Case cases[] = {
        {"twice", "Ren", "<name>さん、<name>さん！", "Renさん、Renさん！"},
        {"empty name", "", "<name>さん", "さん"},
        {"emoji", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3Mai", "<name>だよ", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3Maiだよ"},
        {"markup", "<size=90>Big</size>", "Hi <name>", "Hi <size=90>Big</size>"},
    };
    for (const Case& c : cases) {
        SetPlayerName(c.player);
        Show(c.message);
        for (const std::string& text : TypeToTheEnd()) {
            const auto codePoints = engine::utf8::Decode(text);
            EXPECT_EQ(std::count(codePoints.begin(), codePoints.end(), engine::utf8::kReplacement), 0)
                << c.name << ": a broken character in \"" << text << "\"";
            EXPECT_TRUE(StartsWith(box->messageText(), text)) << c.name;
        }
        std::string visible;
        for (const auto& span : engine::text::ParseRichText(Shown(), 44)) {
            visible += span.text;
            EXPECT_EQ(span.size, 44) << c.name << ": markup in the name took effect";
        }
        EXPECT_EQ(visible, c.visible) << c.name;
        TapWindow();
    }
}

TEST_F(Message, AnEmojiInThePlayersNameDrawsAsItsGlyphNotAsABox) {
    // Bright yellow pixels: an emoji face has plenty, the window's own colours none.
    const auto yellow = [&] {
        const auto pixels = runtime->ReadPixels();
        int count = 0;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x) {
                const engine::Color c = pixels->At(x, y);
                count += c.r > 0.85f && c.g > 0.65f && c.b < 0.3f;
            }
        return count;
    };
    const auto shown = [&](const std::string& name) {
        SetPlayerName(name);
        Show("<name>さん");
        TypeToTheEnd();
        const int count = yellow();
        TapWindow();
        return count;
    };
    const int box = shown("Mai\xF4\x8F\xBF\xBD");   // a character no installed face has
    EXPECT_GT(shown("Mai\xF0\x9F\x98\x80"), box + 200);
}

TEST_F(Message, NothingTypesWhileAFadeRuns) {
    engine::SceneManager::Register("message-next", [] {});
    FadeManager::LoadLevel("message-next", 0.25f);
    Step();
    ASSERT_TRUE(FadeManager::IsFading());
    Show("はい");
    int fadeFrames = 0;
    while (FadeManager::IsFading() && fadeFrames < 300) {
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(ArrowShown());
        Step();
        ++fadeFrames;
    }
    EXPECT_GT(fadeFrames, Frames(0.5)) << "the fade out and in took their time";
    EXPECT_EQ(Count(Sounds(), SE::Text_Key_Type), 0);
    Step(2);
    EXPECT_EQ(Shown(), "は") << "typing begins once the fade has ended";
    EXPECT_TRUE(ArrowShown());
}

// A page longer than the window holds (the waiter's video offer runs to six lines in
// English, five in Japanese) is set smaller until it fits; a short page after it is back at the full size.
TEST_F(Message, EveryPageFitsTheWindowAndShortPagesKeepTheFullSize) {
    const int full = box->txtMessage->fontSize;
    const float room = box->txtMessage->gameObject()->transform().rect().height;
    struct Case {
        SystemManager::SupportLanguages language;
        std::string page;
        bool shrinks;
    };
    const Case cases[] = {
        {SystemManager::SupportLanguages::English, "", true},
        {SystemManager::SupportLanguages::English, "Hello.", false},
        {SystemManager::SupportLanguages::Japanase, "", true},
        {SystemManager::SupportLanguages::Japanase, "はい", false},
    };
    for (const Case& c : cases) {
        testsupport::ScopedLanguage language(c.language);
        const std::string page = c.page.empty() ? TabulaStringLocalize::GetLocalize(Key::InterstialAdStartBoy) : c.page;
        Show(page);
        Step(3);
        TapWindow();  // the whole page at once
        Step(2);
        ASSERT_EQ(Shown(), page);
        EXPECT_LE(box->txtMessage->PreferredLayoutSize().y, room) << page;
        EXPECT_EQ(box->txtMessage->fontSize < full, c.shrinks) << page;
    }
}

TEST_F(Message, TheSpeakerLabelNamesWhoTalks) {
    const auto bracket = [](const std::string& name) { return "【" + name + "】"; };
    Show("…", true);
    EXPECT_EQ(box->txtCharacterName->text(), bracket(TabulaStringLocalize::GetLocalize(Key::Waiter)));
    Show("…", false);
    EXPECT_EQ(box->txtCharacterName->text(), bracket(TabulaStringLocalize::GetLocalize(Key::Owner)));
    ShowScene(1);
    EXPECT_EQ(box->txtCharacterName->text(), bracket(TabulaStringLocalize::Name(FirstPageOfScene(1))));
}

TEST_F(Message, TheArrowAppearsAFrameAfterTypingBeginsAndBobsAboutItsPlace) {
    Show("こんにちは");
    EXPECT_FALSE(ArrowShown());
    Step();
    EXPECT_TRUE(ArrowShown());

    // The bob is a place in time: a whole back-and-forth (1 s) later the arrow is where it
    // was, and it never leaves its band however many frames pass.
    std::vector<float> heights;
    for (int i = 0; i < 60 * 5; ++i) {
        Step();
        heights.push_back(box->btnNextArrow->transform().anchoredPosition.y);
    }
    for (std::size_t i = 0; i + 60 < heights.size(); ++i) EXPECT_NEAR(heights[i], heights[i + 60], 0.05f) << "frame " << i;
    const float band = *std::max_element(heights.begin(), heights.end()) - *std::min_element(heights.begin(), heights.end());
    EXPECT_LE(band, 2 * box->arrowBob + 1e-3f);
    EXPECT_GT(band, box->arrowBob) << "it does move";
}

}  // namespace
