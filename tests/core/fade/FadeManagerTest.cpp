// The black fade around a scene change, frame by frame on a fixed step of 1/64 s (exact
// in binary, so the timer's sums are exact), and the overlay as it appears on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "core/FadeManager.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kStep = 1.0 / 64.0;

class CallInUpdate final : public engine::Component {
public:
    explicit CallInUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void Update() override {
        if (auto fn = std::exchange(fn_, nullptr)) fn();
    }

private:
    std::function<void()> fn_;
};

void BuildWhiteScene() {
    auto* background = engine::GameObject::Create("Background");
    background->transform().StretchToParent();
    background->AddComponent<engine::Image>()->color = engine::Color::white();
}

struct FrameRecord {
    bool fading;
    float alpha;
    std::string scene;
};

class Fade : public ::testing::Test {
protected:
    static engine::RuntimeOptions Options(engine::RuntimeOptions::Display display) {
        auto options = testsupport::TestRuntime::DefaultOptions();
        options.fixedStep = kStep;
        options.display = display;
        return options;
    }

    // Frame counts need no drawing; the overlay tests draw.
    virtual engine::RuntimeOptions::Display DisplayKind() const { return engine::RuntimeOptions::Display::None; }

    void SetUp() override {
        runtime.emplace(Options(DisplayKind()));
        engine::SceneManager::Register("fade-first", BuildWhiteScene);
        engine::SceneManager::Register("fade-next", BuildWhiteScene);
        engine::SceneManager::LoadScene("fade-first");
        Step();
        auto* object = engine::GameObject::Create("FadeManager");
        engine::DontDestroyOnLoad(object);
        manager = object->AddComponent<FadeManager>();
        recorder = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] {
            records[engine::Time::frameCount()] = {FadeManager::IsFading(), manager ? manager->FadeAlpha() : 0.0f,
                                                   engine::SceneManager::GetActiveScene().name};
        });
    }
    void TearDown() override {
        engine::FrameHooks::Remove(recorder);
        engine::SceneManager::Unregister("fade-first");
        engine::SceneManager::Unregister("fade-next");
    }

    void Step(int frames = 1) { runtime->Step(frames); }
    // LoadLevel from an update, as game code calls it; answers the frame it ran in.
    std::int64_t LoadLevelInNextFrame(float interval, Utilities::VoidDelegate completion) {
        std::int64_t frame = 0;
        engine::GameObject::Create("caller")->AddComponent<CallInUpdate>([&, interval, completion] {
            frame = engine::Time::frameCount();
            FadeManager::LoadLevel("fade-next", interval, completion);
        });
        Step();
        return frame;
    }
    // How many recorded frames from `from` on are fading.
    int FadingFramesFrom(std::int64_t from) const {
        int n = 0;
        for (auto it = records.find(from); it != records.end() && it->second.fading; ++it) ++n;
        return n;
    }

    testsupport::TempDataFolder folder;
    std::optional<testsupport::TestRuntime> runtime;
    engine::WeakRef<FadeManager> manager;
    engine::FrameHooks::HookId recorder = 0;
    std::map<std::int64_t, FrameRecord> records;
};

TEST_F(Fade, FadesOutLoadsAndFadesInFrameByFrame) {
    int completions = 0;
    std::int64_t completedIn = 0;
    const std::int64_t f = LoadLevelInNextFrame(0.5f, [&] {
        ++completions;
        completedIn = engine::Time::frameCount();
    });
    Step(80);

    // Fade-out: 33 frames, t = 0, 1/64 ... 32/64, alpha t / 0.5; the first shows 0.
    for (int k = 0; k <= 32; ++k) {
        EXPECT_TRUE(records[f + k].fading) << k;
        EXPECT_FLOAT_EQ(records[f + k].alpha, float(k) / 32.0f) << k;
    }
    // The load is asked in the next frame and takes two more; the overlay stays black.
    for (int k = 33; k <= 35; ++k) {
        EXPECT_TRUE(records[f + k].fading) << "loading frame " << k;
        EXPECT_FLOAT_EQ(records[f + k].alpha, 1.0f) << k;
        EXPECT_EQ(records[f + k].scene, "fade-first") << k;
    }
    // Fade-in in the new scene: 33 frames from alpha 1 down to 0.
    for (int k = 0; k <= 32; ++k) {
        const auto& r = records[f + 36 + k];
        EXPECT_TRUE(r.fading) << k;
        EXPECT_FLOAT_EQ(r.alpha, 1.0f - float(k) / 32.0f) << k;
        EXPECT_EQ(r.scene, "fade-next") << k;
    }
    EXPECT_EQ(FadingFramesFrom(f), 33 + 3 + 33);
    EXPECT_FALSE(records[f + 69].fading) << "false from the frame the fade-in ends";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedIn, f + 69);
}

TEST_F(Fade, ASecondCallDuringAFadeIsIgnoredWithItsCompletion) {
    std::vector<std::string> completed;
    const std::int64_t f = LoadLevelInNextFrame(0.5f, [&] { completed.push_back("first"); });
    Step(10);
    FadeManager::LoadLevel("fade-first", 0.1f, [&] { completed.push_back("second"); });
    Step(20);
    FadeManager::LoadLevel("fade-first", 0.0f, [&] { completed.push_back("third"); });  // during the load
    Step(100);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_EQ(FadingFramesFrom(f), 69) << "the running change kept its pace";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fade-next");
}

TEST_F(Fade, AnIntervalOfZeroChangesTheSceneWithoutAFade) {
    bool completed = false;
    const std::int64_t f = LoadLevelInNextFrame(0.0f, [&] { completed = true; });
    Step(10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(FadingFramesFrom(f), 3) << "the load's frames only";
    for (const auto& [frame, r] : records) EXPECT_EQ(r.alpha, 0.0f) << "nothing drawn, frame " << frame;
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fade-next");
    EXPECT_FALSE(FadeManager::IsFading());
}

TEST_F(Fade, WithoutAManagerNothingFades) {
    engine::Destroy(manager->gameObject());
    Step();
    EXPECT_FALSE(FadeManager::IsFading());
    FadeManager::LoadLevel("fade-next", 0.5f, {});
    Step(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fade-first");
}

// The red level of the screen's centre (0..255).
int CentreRed(engine::Runtime& runtime) {
    const auto pixels = runtime.ReadPixels();
    if (!pixels) return -1;
    return int(pixels->At(pixels->width / 2, pixels->height / 2).r * 255.0f + 0.5f);
}

// Headless, and in a window where one opens (xvfb-run with SDL_VIDEODRIVER=x11; SDL's
// dummy driver falls back to the headless surface).
class FadeOnScreen : public Fade, public ::testing::WithParamInterface<engine::RuntimeOptions::Display> {
protected:
    engine::RuntimeOptions::Display DisplayKind() const override { return GetParam(); }
};

TEST_P(FadeOnScreen, TheOverlayDarkensEverythingOnScreen) {
    // Something drawn late and persistent, so only an overlay above all of it can cover it.
    auto* badge = testsupport::MakeBox("Badge", {540, 960}, {300, 300});
    badge->GetComponent<engine::Image>()->color = engine::Color::red();
    engine::DontDestroyOnLoad(badge);

    engine::Runtime& screen = runtime->runtime();
    EXPECT_EQ(CentreRed(screen), 255);
    LoadLevelInNextFrame(0.5f, {});  // alpha 0 in this frame
    Step(16);                        // alpha 16/32
    EXPECT_NEAR(CentreRed(screen), 128, 2);

    const auto shots = testsupport::BinaryDir() / "test-screenshots";
    std::filesystem::create_directories(shots);
    const auto shot = shots / (GetParam() == engine::RuntimeOptions::Display::Window ? "fade-midway-window.png"
                                                                                     : "fade-midway.png");
    EXPECT_TRUE(screen.SaveScreenshot(shot));
    const auto saved = engine::LoadPng(shot);
    ASSERT_TRUE(saved);
    EXPECT_NEAR(int(saved->At(saved->width / 2, saved->height / 2).r * 255.0f + 0.5f), 128, 2);

    Step(17);  // loading: black
    EXPECT_EQ(CentreRed(screen), 0);
    Step(40);  // done
    EXPECT_EQ(CentreRed(screen), 255);
}

INSTANTIATE_TEST_SUITE_P(Displays, FadeOnScreen,
                         ::testing::Values(engine::RuntimeOptions::Display::Software,
                                           engine::RuntimeOptions::Display::Window),
                         [](const auto& info) {
                             return info.param == engine::RuntimeOptions::Display::Window ? "Window" : "Headless";
                         });

}  // namespace
