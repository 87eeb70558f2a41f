// Playing script steps on a running engine: taps and swipes through the real pointer
// path, the back key, typing, pauses and clock moves, shots and dumps, and the one line a
// step that cannot be done ends the play with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/play/StepExecutor.h"
#include "engine/AtomicFile.h"
#include "engine/WallClock.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/render/Image.h"
#include "engine/render/PixelBuffer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Events in the order they happened, as short words written by the button's click listener and by
// Recorder. Tests compare the whole list or count one word in it.
struct Seen {
    std::vector<std::string> events;
    int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};

// Turns engine callbacks into words in a Seen. On the canvas it serves for pauses, the quit and
// the back key; on a box of its own it also tells when the pointer leaves that box. The Seen is
// held by reference and belongs to the test.
class Recorder : public Component, public IPointerExitHandler {
public:
    explicit Recorder(Seen& seen) : seen_(seen) {}
    void OnPointerExit(PointerEventData&) override { seen_.events.push_back("exit"); }
    void OnApplicationPause(bool paused) override { seen_.events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen_.events.push_back("quit"); }

protected:
    void Update() override {
        // Asked once a frame, so a single press counts once only if the key reads as released for
        // exactly one frame.
        if (Input::BackKeyReleased()) seen_.events.push_back("back");
    }

private:
    Seen& seen_;
};

// Shows its node after a delay of game time.
class ShowLater : public Component {
public:
    // The delay is compared with Time::time() itself, so it is a moment on the game clock and not
    // a length: for "two seconds from now" the caller passes Time::time() + 2.0f.
    ShowLater(GameObject* target, float delay) : target_(target), delay_(delay) {}

protected:
    void Update() override {
        if (Time::time() >= delay_ && target_) target_->SetActive(true);
    }

private:
    GameObject* target_;
    float delay_;
};

class StepExecutorTest : public testsupport::EngineTest {
protected:
    StepExecutorTest() {
        canvas = Canvas::Create("Canvas");
        GameObject* yes = Box("Yes", canvas->gameObject(), {300, 960}, {300, 120});
        button = yes->AddComponent<Button>();
        button->onClick.AddListener([this] { seen.events.push_back("click"); });
        GameObject* label = GameObject::Create("Label", yes);
        label->transform().StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetText("<size=40>はい</size>");
        // The label is stretched over the whole button. With raycastTarget on, the pointer would
        // meet the label before the button's own Image.
        text->raycastTarget = false;
        field = Box("Name", canvas->gameObject(), {780, 960}, {400, 120})->AddComponent<InputField>();
        canvas->gameObject()->AddComponent<Recorder>(seen);
        Step();
    }
    // With both anchors at {0, 0}, anchoredPosition is a plain canvas coordinate, in the same
    // numbers that tap and swipe take. Yes, centred on {300, 960} with size {300, 120}, covers x
    // 150 to 450 and y 900 to 1020. The Image gives the pointer something to hit.
    GameObject* Box(const char* name, GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject* node = GameObject::Create(name, parent);
        auto& t = node->transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.anchoredPosition = centre;
        t.sizeDelta = size;
        node->AddComponent<Image>();
        return node;
    }
    // Plays the script to its end; answers the failure line ("" when every step was done).
    std::string Play(const std::string& text, int maxFrames = 3600) {
        const auto read = app::play::ReadScript(text);
        EXPECT_TRUE(read.ok()) << read.error;
        app::play::StepExecutor player(read.steps, "test.play", runtime.runtime());
        framesPlayed = 0;
        // BeforeFrame comes ahead of Step, so what a script step feeds in is there for the frame
        // that follows. The loop ends when the script is done, a step has failed, the frame cap is
        // reached or the runtime has quit.
        while (!player.finished() && !player.failed() && framesPlayed < maxFrames && !runtime->hasQuit()) {
            player.BeforeFrame();
            Step();
            ++framesPlayed;
        }
        // Only a play cut off midway gets a reason from here. A script that finished on the very
        // frame the runtime quit keeps its empty failure line.
        if (!player.finished() && !player.failed())
            player.RunEnded(runtime->hasQuit() ? "the run was quit" : "the test ran out of frames");
        return player.failure();
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    InputField* field = nullptr;
    Seen seen;
    int framesPlayed = 0;
};

TEST_F(StepExecutorTest, TapsGoThroughThePointerPathSoCoveredAndDisabledButtonsStayStill) {
    // By name, by path and by the centre point the tap hits the button; y 1400 is far outside its
    // 900 to 1020.
    EXPECT_EQ(Play("tap Yes\ntap Canvas/Yes\ntap 300 960\ntap 300 1400"), "");
    EXPECT_EQ(seen.count("click"), 3) << "the last tap is beside the button";

    // A tap step is done once the tap was made. Whether the button reacts is no part of it, so the
    // play still answers "".
    button->interactable = false;
    EXPECT_EQ(Play("tap Yes"), "");
    EXPECT_EQ(seen.count("click"), 3);

    button->interactable = true;
    // Created after Yes under the same parent, so it lies on top. It spans x 100 to 500 and y 860
    // to 1060, which takes in the whole button.
    Box("Cover", canvas->gameObject(), {300, 960}, {400, 200});
    EXPECT_EQ(Play("tap Yes"), "") << "a covered node is still found";
    EXPECT_EQ(seen.count("click"), 3) << "but the tap lands on what covers it";
}

TEST_F(StepExecutorTest, AStepThatCannotBeDoneEndsThePlayNamingItsLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"wait 0.1\ntap Nope\ntap Yes", "test.play:2: no visible node matches Nope"},
        {"expect Yes\nexpect Nope", "test.play:2: expected a visible node matching Nope"},
        {"expect-text Yes/Label はい\nexpect-text Yes 違う", "test.play:2: Yes shows \"<size=40>はい</size>\", expected \"違う\""},
        {"expect-text Name Ren", "test.play:1: Name shows \"\", expected \"Ren\""},
        {"expect-text Canvas x", "test.play:1: Canvas shows \"<size=40>はい</size>\""},
        {"until Nope 0.5", "test.play:1: no visible node matches Nope within 0.5 s"},
        {"type Ren", "test.play:1: no input field has the focus to type into"},
        {"shot @/x.png", "test.play:1: the frame could not be saved to @/x.png"},
        {"dump @/x.json", "test.play:1: the node tree could not be written to @/x.json"},
        {"wait 100", "test.play:1: the test ran out of frames before this step was done"},
    };
    // "@" is a file where a folder should be: nothing can be written below it.
    const std::string notAFolder = (folder.path() / "not-a-folder").string();
    ASSERT_TRUE(WriteFileAtomically(notAFolder, "a file"));
    const auto withFile = [&](std::string text) {
        // Replaces the first "@" only, which is enough because no script or failure line in the
        // table has two.
        if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, notAFolder);
        return text;
    };
    for (const Case& c : cases) {
        const std::string expected = withFile(c.failure);
        // 120 frames are two seconds of game time. That lets "until Nope 0.5" give up by itself
        // after about 30 frames, while "wait 100" would need 6000 and runs into the cap.
        const std::string failure = Play(withFile(c.script), 120);
        // Only the beginning is compared, so a case may leave off the end of its message, as the
        // "expect-text Canvas x" one does.
        EXPECT_EQ(failure.substr(0, expected.size()), expected) << c.script << "\n -> " << failure;
    }
    EXPECT_EQ(seen.count("click"), 0) << "no step after a failed one runs";

    // A hidden node is as good as none.
    button->gameObject()->SetActive(false);
    EXPECT_EQ(Play("expect Yes"), "test.play:1: expected a visible node matching Yes");
}

TEST_F(StepExecutorTest, WaitsRunOnTheGamesClock) {
    GameObject* late = Box("Late", canvas->gameObject(), {540, 300}, {100, 100});
    late->SetActive(false);
    // The component sits on the canvas and not on Late, which is hidden at the start and has to be
    // shown from outside.
    canvas->gameObject()->AddComponent<ShowLater>(late, Time::time() + 2.0f);
    EXPECT_EQ(Play("until Late 5"), "");
    EXPECT_NEAR(framesPlayed, 120, 3) << "two seconds at 60 frames a second";
    EXPECT_EQ(Play("wait 1.5"), "");
    EXPECT_NEAR(framesPlayed, 90, 2);
}

TEST_F(StepExecutorTest, BackKeyTypingSwipesAndQuit) {
    EXPECT_EQ(Play("key back"), "");
    EXPECT_EQ(seen.count("back"), 1);

    // The tap gives the field the focus that both type steps need, and the focus lasts from one
    // step to the next. The quotes keep the leading space of the second piece.
    EXPECT_EQ(Play("tap Name\ntype Ren\ntype \" 2\""), "");
    EXPECT_EQ(field->text(), "Ren 2");

    // A list of its own keeps the product's events out of seen, where the canvas's Recorder
    // writes; the quit count of 1 further down depends on that.
    Seen productSeen;
    GameObject* product = Box("Product", canvas->gameObject(), {540, 400}, {200, 200});
    product->AddComponent<Recorder>(productSeen);
    // The product spans x 440 to 640, so the finger starts at its centre and is well outside it at
    // x 1000.
    EXPECT_EQ(Play("swipe 540 400 1000 400 0.2"), "");
    EXPECT_EQ(productSeen.count("exit"), 1) << "the finger slid off the product";
    // 0.2 s at 60 frames a second is 12 frames.
    EXPECT_GE(framesPlayed, 12) << "the swipe takes its time";

    // A quit step finishes the script, so the tap after it is not reported as left undone. When
    // the game itself quits, the remaining step is reported.
    EXPECT_EQ(Play("quit\ntap Yes"), "");
    EXPECT_TRUE(runtime->hasQuit());
    EXPECT_EQ(seen.count("quit"), 1);
    EXPECT_EQ(seen.count("click"), 0) << "quit ends the script";
}

TEST_F(StepExecutorTest, AGameThatQuitsInAnswerToATapEndsTheScriptThere) {
    button->onClick.AddListener([] { Application::Quit(); });
    EXPECT_EQ(Play("tap Yes\nwait 1"), "test.play:2: the run was quit before this step was done")
        << "the tap itself was done";
}

TEST_F(StepExecutorTest, PausesAndClockMovesChangeTheLocalClock) {
    WallClock::Set(DateTime(2026, 5, 1, 10, 0, 0));
    // The pause moves the set clock on by 3600 seconds, 10:00 to 11:00, without playing an hour of
    // frames. The game hears one pause and one resume, in that order.
    EXPECT_EQ(Play("pause 3600"), "");
    EXPECT_EQ(seen.events, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 5, 1, 11, 0, 0));
    EXPECT_EQ(Play("clock +90"), "");
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 5, 1, 11, 1, 30));
    EXPECT_EQ(Play("clock 2027-01-01 00:00:00"), "");
    EXPECT_EQ(WallClock::Now(), DateTime(2027, 1, 1));
    // The set clock is shared state; left in place it would carry over into later tests.
    WallClock::UseSystemClock();
}

TEST_F(StepExecutorTest, ShotsAndDumpsAreWritten) {
    const auto shot = folder.path() / "frame.png";
    const auto dump = folder.path() / "tree.json";
    button->interactable = false;
    EXPECT_EQ(Play("shot " + shot.string() + "\ndump " + dump.string()), "");
    const auto image = LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1080);

    const auto tree = nlohmann::json::parse(ReadWholeFile(dump).value_or("{}"));
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& node : tree["nodes"]) byPath[node["path"]] = node;
    ASSERT_TRUE(byPath.contains("Canvas/Yes")) << tree.dump();
    // The rect is the lower corner and the size: 300 - 150 = 150 and 960 - 60 = 900, then 300 by
    // 120.
    EXPECT_EQ(byPath["Canvas/Yes"]["rect"], nlohmann::json({150.0, 900.0, 300.0, 120.0}));
    EXPECT_EQ(byPath["Canvas/Yes"]["interactable"], false);
    EXPECT_EQ(byPath["Canvas/Yes"]["active"], true);
    // A dump gives text only on the node that holds it, here the Label. An expect-text on Yes, in
    // contrast, also reads the text of the child.
    EXPECT_FALSE(byPath["Canvas/Yes"].contains("text"));
    EXPECT_EQ(byPath["Canvas/Yes/Label"]["text"], "<size=40>はい</size>");
    EXPECT_EQ(byPath["Canvas/Name"]["interactable"], true);
    EXPECT_GT(tree["frame"].get<int>(), 0);
}

}  // namespace
