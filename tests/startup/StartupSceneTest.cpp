// The start-up scene: the download with its meter, the failure dialog and Retry, the
// preloads, and where each kind of player goes next.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTestSupport.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/Sha256.h"
#include "engine/Settings.h"
#include "engine/scene/SceneManager.h"
#include "startup/InitLoader.h"
#include "startup/InitScene.h"
#include "startup/StartupShell.h"
#include "support/EngineFixture.h"
#include "support/GoldenImage.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/footer/Footer.h"
#include "ui/dialog/DefaultDialog.h"

namespace {

using AssetBundles::AssetBundleManager;
using Fault = testsupport::LoopbackServer::Fault;
using Key = Tabula::Languages::rowIds;
using Scene = TutorialManager::Scene;

// The built content has three parts the tests use: "remote" is what the loopback servers hand out,
// "staging" holds the unpacked bundles to pack anew, and "Resources" is linked into the content
// folders made here.
const std::filesystem::path kContent = testsupport::BinaryDir() / "content";
// A bundle's path as a server sees it, so kBundles + "sprites/items" serves both as the key of a
// fault and as the entry expected in the request log.
const std::string kBundles = "/AssetBundles2/Android/";

std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

// Runs the real start-up against replaced edges: recorded audio, made-up clips, and "intro" and
// "game" scenes that only note that they were loaded. A test sets its faults and settings, calls
// Launch(), adjusts the saved player, steps frames until the scene is left or the dialog opens,
// and then compares what was recorded on the way.
class Startup : public ::testing::Test {
protected:
    // The factory, the clip source and the scene registrations are global and two of the callbacks
    // capture this fixture, so whatever is installed here has to be taken out again in the
    // destructor.
    explicit Startup(bool draw = false) : runtime(Options(draw)) {
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<audio::RecordingAudioOutput>(voices); });
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            // Only the music bundle yields a clip, and BGM::Table is the name the tests later
            // expect from Music(). Any other bundle gets no list.
            if (bundle == "sounds/bgm") return SoundManager::ClipList{soundtest::Clip(BGM::Table, 5)};
            return std::nullopt;
        });
        // The shell is recorded inside the load callback, because the tests compare what the
        // footer and camera are at that very moment, not some frames later.
        engine::SceneManager::Register("intro", [this] {
            ++introLoads;
            atLoad = Shell();
        });
        engine::SceneManager::Register("game", [this] {
            ++gameLoads;
            atLoad = Shell();
        });
    }
    // The runtime is ended first, while the scenes and audio factory it may use are still
    // registered. Clearing the setting overrides keeps one test's addresses and content folder
    // from reaching the next test.
    ~Startup() override {
        runtime.End();
        engine::SceneManager::Unregister("intro");
        engine::SceneManager::Unregister("game");
        audio::SetAudioOutputFactory({});
        SoundManager::SetClipSource({});
        engine::Settings::ClearOverrides();
    }
    // Screens are drawn only by the tests that look at them.
    static engine::RuntimeOptions Options(bool draw) {
        auto options = testsupport::TestRuntime::DefaultOptions();
        if (!draw) options.display = engine::RuntimeOptions::Display::None;
        return options;
    }

    // The scene as it is registered: managers, the interface root, the start-up's objects.
    // The manager's start step (a new player, the signal) runs in the first frame.
    void Launch() {
        // Settings, server faults and hooks have to be in place before Launch(), since it already
        // runs one frame. The saved player is changed after it, because that first frame sets up a
        // new player and the interface root does not exist earlier.
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
        DefaultUI::Create();
        loader = startup::BuildInitScene();
        runtime.Step();
        // The loader goes with its scene: what it showed at the hand-over is kept here.
        auto handOver = loader->LoadingCompletion;
        // A failed ASSERT leaves only Launch(), not the test that called it.
        ASSERT_TRUE(handOver);
        // Wraps the loader's own completion rather than replacing it. The values are read before
        // handOver() runs, because that call leads to the next scene and the loader goes away with
        // the old one.
        loader->LoadingCompletion = [this, handOver] {
            atHandOver = {loader->Meter(), loader->imgLoading->gameObject()->activeSelf(), loader->Attempts()};
            handOver();
        };
    }
    // What the interface root shows of the start-up: the footer and the effect camera's depth.
    struct ShellState {
        bool footerShown = false;
        // The tests meet two depths: 88 while the dialog, the information page or the tips draw
        // above the effects, and 91 when the next scene loads.
        int cameraDepth = 0;
        // Lets a test compare footer and depth in one EXPECT_EQ, as in ShellState{false, 91}.
        bool operator==(const ShellState&) const = default;
    };
    static ShellState Shell() {
        return {DefaultUI::Footer()->gameObject()->activeSelf(), int(DefaultUI::CameraSPEffect()->depth)};
    }
    // GoogleTest prints a failed comparison through this operator, so {false, 88} reads "footer
    // hidden, depth 88" instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const ShellState& s) {
        return out << "footer " << (s.footerShown ? "shown" : "hidden") << ", depth " << s.cameraDepth;
    }
    ShellState atLoad;  // at the next scene's load
    // What a test installs in the hook slots, for the test's length.
    engine::HookTokens hooks;

    // The starting values are ones no test expects of a finished start-up (meter 1, indicator
    // hidden, at least one attempt), so a hand-over that was never recorded fails the checks
    // instead of passing by chance.
    struct HandOver {
        float meter = -1;
        bool indicatorShown = true;
        int attempts = 0;
    } atHandOver;
    // True once either next scene has loaded. From then on the loader pointer must not be used;
    // what it showed last is in atHandOver.
    bool Left() { return introLoads + gameLoads > 0; }
    // Downloads answer in real time, so the frames are paced (a loaded machine is slow).
    bool RunUntilLeft() { return RunPacedUntil([&] { return Left(); }); }

    // A dialog counts only when its isFinishShown is set, and the result is null if there is none.
    // Tests that use the result directly wait with RunUntilDialog() first.
    static DefaultDialog* OpenDialog() {
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown) return dialog;
        return nullptr;
    }
    bool RunUntilDialog() { return RunPacedUntil([] { return OpenDialog() != nullptr; }); }
    // Frames paced to the wall clock, for answers that take real time.
    bool RunPacedUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // Steps one frame per round with a short pause between rounds. The result is false when
        // the limit passes before done() holds, which one test below relies on to show that
        // nothing happens for a second.
        return testsupport::WaitUntil(done, limit, [this] { runtime.Step(); }, std::chrono::milliseconds(2));
    }
    void PressRetry() {
        DefaultDialog* dialog = OpenDialog();
        ASSERT_TRUE(dialog);
        runtime.Step(40);  // the dialog has popped up
        dialog->btnYes->Press();
        // One frame lets the press take effect, so a caller can read the raised Attempts()
        // straight after this helper.
        runtime.Step();
    }
    // Lists the clips started on voice 0, in order, which is where the tests find the background
    // music. Sounds on other voices are left out, and without a recording output the list is
    // empty.
    static std::vector<std::string> Music() {
        std::vector<std::string> names;
        if (auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output()))
            for (const auto& e : output->Events())
                if (e.kind == audio::RecordingAudioOutput::Kind::Play && e.voice == 0) names.push_back(e.clip);
        return names;
    }
    // To be called before Launch(). The address ends at AssetBundles2/ while the requests arrive
    // under kBundles, so the platform folder is added by the code being tested.
    void ServeFrom(testsupport::LoopbackServer& server) {
        engine::Settings::SetOverride("url.assetbundle", server.BaseUrl() + "/AssetBundles2/");
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder and the
    // journal exist before the runtime starts and outlast it.
    testsupport::TempDataFolder folder;
    testsupport::Journal journal;
    testsupport::TestRuntime runtime;
    // Not owned here: the loader belongs to the start-up scene and is gone once that scene is
    // left.
    InitLoader* loader = nullptr;
    int introLoads = 0, gameLoads = 0;
};

TEST_F(Startup, ANewPlayerGoesToTheIntroWithTheFooterHiddenAndNoMusic) {
    Launch();
    // Shown on purpose, so that the hidden footer found at the load must be the start-up's own
    // doing. The next test starts from the opposite state for the same reason.
    DefaultUI::SetActiveFooter(true);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::FirstIntro);
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(introLoads, 1);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);
    EXPECT_EQ(atLoad, (ShellState{false, 91}));
    EXPECT_TRUE(Music().empty());
    EXPECT_FLOAT_EQ(atHandOver.meter, 1.0f);
    EXPECT_FALSE(atHandOver.indicatorShown);
    EXPECT_EQ(atHandOver.attempts, 1);
}

TEST_F(Startup, APlayerWhoLeftInTheFloorTutorialStartsItAgainWithAFreshGame) {
    Launch();
    DefaultUI::SetActiveFooter(false);
    TutorialManager::SetScene(Scene::Chat);  // left during tutorial scene 20
    // Money and Dia start away from zero so the two can be told apart: a fresh game takes Money
    // from 12,345 to 0, while Dia must still be 7.
    SystemManager::SaveData().Money = 12'345;
    SystemManager::SaveData().Dia = 7;
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(introLoads, 0);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::GameIntro);
    EXPECT_EQ(SystemManager::SaveData().Money, 0);
    EXPECT_EQ(SystemManager::SaveData().Dia, 7);  // paid currency survives the fresh game
    EXPECT_EQ(atLoad, (ShellState{true, 91}));
    runtime.Step(2);
    EXPECT_EQ(Music(), std::vector<std::string>{BGM::Table});
}

TEST_F(Startup, AFinishedPlayerSeesTheInformationAndTipsWithoutTheFooterAndThenTheFloorWithMusic) {
    // The page and the tips draw above the effects, with the footer away; each is closed
    // a few frames after it opened, as a player would.
    std::vector<std::pair<std::string, ShellState>> shown;
    // The presenters only park their close callback here. The waiting loop calls it some frames
    // later, so the start-up really has to wait for the page to be closed.
    std::function<void()> pendingClose;
    using engine::Hooks::Install;
    hooks.Add(Install<startup::shell::InformationPresenter>([&](std::function<void()> close) {
        shown.emplace_back("information", Shell());
        pendingClose = std::move(close);
    }));
    hooks.Add(Install<startup::shell::TipsPresenter>([&](std::function<void()> close) {
        shown.emplace_back("tips", Shell());
        pendingClose = std::move(close);
    }));
    Launch();
    DefaultUI::SetActiveFooter(true);
    TutorialManager::SetScene(Scene::Completed);
    SystemManager::SaveData().Money = 12'345;
    ASSERT_TRUE(RunPacedUntil([&] {
        if (pendingClose) {
            runtime.Step(3);
            // The slot is emptied before the callback runs. Closing the information may bring up
            // the tips at once, which stores a new callback here; clearing the slot after the call
            // would throw that one away and the wait would never end.
            std::exchange(pendingClose, nullptr)();
        }
        return Left();
    }));
    // Checks the order as well as the look: information first, then tips, each with the footer
    // hidden. At the load the footer is back and the depth is 91.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, ShellState>>{{"information", {false, 88}}, {"tips", {false, 88}}}));
    EXPECT_EQ(atLoad, (ShellState{true, 91}));
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Completed);
    EXPECT_EQ(SystemManager::SaveData().Money, 12'345);
    runtime.Step(2);
    EXPECT_EQ(Music(), std::vector<std::string>{BGM::Table});
}

TEST_F(Startup, TheCacheKeepsOnlyTheBundlesTheManifestNames) {
    const std::string stale = "a bundle of an older content version";
    // The cache is keyed by the SHA-256 of the contents, so this is a well-formed entry whose only
    // flaw is that the manifest does not name its hash.
    ASSERT_TRUE(engine::BundleCache::Store(engine::Sha256Hex(stale), stale));
    Launch();
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_FALSE(engine::BundleCache::Contains(engine::Sha256Hex(stale)));
    const auto& manifest = AssetBundleManager::AssetBundleManifestObject();
    ASSERT_TRUE(manifest);
    for (const auto& name : manifest->GetAllAssetBundles())
        EXPECT_TRUE(engine::BundleCache::Contains(manifest->GetAssetBundleHash(name))) << name;
}

TEST_F(Startup, WithoutNetworkTheMeterDropsAndEveryRetryIsAFullNewAttempt) {
    // Nothing listens there: every bundle request fails.
    engine::Settings::SetOverride("url.assetbundle", "http://127.0.0.1:9/AssetBundles2/");
    Launch();
    ASSERT_TRUE(RunUntilDialog());
    DefaultDialog* dialog = OpenDialog();
    EXPECT_EQ(dialog->dialogStyle, DialogStyle::OK);
    EXPECT_EQ(dialog->txtTitle->text(), Text(Key::FailedDownloadMessage));
    EXPECT_EQ(dialog->txtYes->text(), Text(Key::Retry));
    EXPECT_FLOAT_EQ(loader->Meter(), 0.0f);
    EXPECT_FALSE(loader->imgLoading->gameObject()->activeSelf());
    EXPECT_EQ(Shell().cameraDepth, 88) << "the dialog draws above the effects";

    // The first failure was attempt 1, so the loop expects 2 and then 3. Waiting for the dialog in
    // each round shows that the new attempt ran and failed by itself.
    for (int attempt = 2; attempt <= 3; ++attempt) {
        PressRetry();
        EXPECT_EQ(loader->Attempts(), attempt);
        ASSERT_TRUE(RunUntilDialog());
    }
    EXPECT_FALSE(Left());
}

TEST_F(Startup, ARetryAfterAPartialFailureFetchesOnlyTheFailedBundlesAndStartsHigh) {
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    server.SetFault(kBundles + "sprites/items", Fault::NotFound());
    server.SetFault(kBundles + "sprites/stamps", Fault::NotFound());
    Launch();
    ASSERT_TRUE(RunUntilDialog());
    // The dialog comes while the last download may still be on its way to the server.
    ASSERT_TRUE(RunPacedUntil([] { return AssetBundleManager::PendingDownloads() == 0; }));

    server.ClearFaults();
    // Safe to compare later only because the pending downloads were drained above: a late request
    // of the first attempt would otherwise land in the cleared log and look like part of the
    // retry.
    server.ClearRequestLog();
    std::vector<float> meter;
    PressRetry();
    ASSERT_TRUE(RunPacedUntil([&] {
        // Sampled only before the scene is left, since the loader no longer exists afterwards.
        if (!Left()) meter.push_back(loader->Meter());
        return Left();
    }));
    auto paths = server.RequestedPaths();
    // The two requests may arrive in either order, so the log is sorted before it is compared.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{kBundles + "sprites/items", kBundles + "sprites/stamps"}));
    const auto firstProgress = std::find_if(meter.begin(), meter.end(), [](float v) { return v > 0; });
    ASSERT_NE(firstProgress, meter.end());
    // Eight bundles in and two failed make ten, and 8 / 10 = 0.8. The zeros are skipped above
    // because the meter fell back to 0 with the failure; the first reading after them must already
    // include the eight.
    EXPECT_GE(*firstProgress, 0.8f);  // the eight bundles already in count fully
}

TEST_F(Startup, TheProductsBundleArrivingLastHoldsTheMeterAtItsPreloadMark) {
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    const std::string products = kBundles + "sprites/products";
    // A held request stays unanswered until Release(), so this bundle is sure to be the last one
    // to arrive.
    server.SetFault(products, Fault::Hold());
    Launch();
    // Every other bundle is in: the meter stands at the mark while the products bundle is away.
    ASSERT_TRUE(RunPacedUntil([&] { return AssetBundleManager::PendingDownloads() == 1 && loader->Meter() == 0.98f; }));
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
        // Checked before the meter on purpose: if the scene had been left, the loader read on the
        // next line would be gone.
        ASSERT_FALSE(Left()) << frame;
        ASSERT_FLOAT_EQ(loader->Meter(), 0.98f) << frame;
    }
    server.Release(products);
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_FLOAT_EQ(atHandOver.meter, 1.0f);
    EXPECT_EQ(atHandOver.attempts, 1);
}

TEST_F(Startup, AStartupBundleFailingAfterTheDownloadEndedShowsTheDialogNotAnEndlessWait) {
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    // Shortens the stall limit so that the stalled sofas bundle is given up well within the twenty
    // seconds RunUntilDialog() waits.
    engine::Settings::SetOverride("bundles.stall-seconds", "1");
    server.SetFault(kBundles + "sprites/sofas", Fault::Stall());
    Launch();
    ASSERT_TRUE(RunUntilDialog());
    EXPECT_EQ(OpenDialog()->txtTitle->text(), Text(Key::FailedDownloadMessage));
    EXPECT_FALSE(Left());

    server.ClearFaults();
    PressRetry();
    ASSERT_TRUE(RunUntilLeft());
}

TEST_F(Startup, AMissingManifestFailsAndARetryReadsItAfresh) {
    const std::filesystem::path empty = folder.path() / "no-content";
    std::filesystem::create_directories(empty);
    engine::Settings::SetOverride("content.dir", empty.string());
    // The bundles' address stays good, so the manifest is the only thing that cannot be read from
    // the empty content folder. The retry then needs nothing but the content.dir override removed.
    engine::Settings::SetOverride("url.assetbundle", "file://" + (kContent / "remote/AssetBundles2/").string());
    Launch();
    ASSERT_TRUE(RunUntilDialog());

    EXPECT_EQ(Shell().cameraDepth, 88);
    engine::Settings::ClearOverride("content.dir");
    PressRetry();
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(atHandOver.attempts, 2);
    EXPECT_EQ(atLoad.cameraDepth, 91) << "back under the effects once the dialog is gone";
}

TEST_F(Startup, TheSofaOfTheSavedShopGradeIsTheOnePreloaded) {
    // A sofas bundle whose pictures cannot be read: each sofa that is decoded says so.
    const std::filesystem::path staging = folder.path() / "staging";
    std::vector<engine::BundleSpec> specs;
    for (const auto& group : std::filesystem::directory_iterator(kContent / "staging"))
        for (const auto& bundle : std::filesystem::directory_iterator(group.path())) {
            // The staging tree is group/bundle/files, so the two folder names joined give the
            // bundle's name, such as "sprites/items".
            const std::string name = group.path().filename().string() + "/" + bundle.path().filename().string();
            specs.push_back({name, {}});
            std::filesystem::create_directories(staging / group.path().filename());
            if (name != InitLoader::SofasBundle) {
                // Bundles that stay as they are get linked instead of copied. Only the sofas get a
                // real folder, with the same file names but contents that are no picture.
                std::filesystem::create_directory_symlink(bundle.path(), staging / name);
                continue;
            }
            std::filesystem::create_directories(staging / name);
            for (const auto& sofa : std::filesystem::directory_iterator(bundle.path()))
                std::ofstream(staging / name / sofa.path().filename()) << "not a picture";
        }
    const std::filesystem::path content = folder.path() / "content";
    engine::WritePackedContent(engine::PackBundles(staging, specs), content, "Android");
    std::filesystem::create_directory_symlink(kContent / "Resources", content / "Resources");
    engine::Settings::SetOverride("content.dir", content.string());
    // The manifest and the bundles must come from the same pack: the changed sofas have another
    // hash than those in the built content.
    engine::Settings::SetOverride("url.assetbundle", "file://" + (content / "remote/AssetBundles2/").string());

    engine::LogCapture log;
    Launch();
    // Set after Launch(), whose first frame makes the new player, and before the preloads read it.
    SystemManager::SaveData().ShopID = 3;
    ASSERT_TRUE(RunUntilLeft());
    std::vector<std::string> decoded;
    for (const std::string& line : log.Lines())
        for (const char* sofa : {"ID_1.png", "ID_2.png", "ID_3.png", "ID_4.png"})
            if (line.find(InitLoader::SofasBundle) != std::string::npos && line.find(sofa) != std::string::npos)
                decoded.push_back(sofa);
    // Grade 3 must give exactly one complaint, about ID_3.png. Preloading a second sofa, or the
    // one of another grade, would change the list.
    EXPECT_EQ(decoded, std::vector<std::string>{"ID_3.png"});
}

// The download watcher may finish with one download still on its way; when that is a sound
// bundle the start-up waits for it too, on the first attempt and after a Retry alike.
class LateSoundBundle : public Startup, public ::testing::WithParamInterface<bool> {};

TEST_P(LateSoundBundle, IsWaitedForSoNoSoundOfTheSessionIsMissing) {
    const bool afterRetry = GetParam();
    // Drops the fixture's made-up clips, since this test is about the sounds that really come out
    // of the bundles.
    SoundManager::SetClipSource({});  // the clips of the downloaded bundles
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    const std::string se = kBundles + "sounds/se";
    server.SetFault(se, Fault::Hold());
    if (afterRetry) server.SetFault(kBundles + "sprites/items", Fault::NotFound());
    engine::LogCapture log;
    Launch();
    if (afterRetry) {
        ASSERT_TRUE(RunUntilDialog());
        // At most one, not none: the held sound bundle stays pending until its release, so waiting
        // for zero would run into the time limit.
        ASSERT_TRUE(RunPacedUntil([] { return AssetBundleManager::PendingDownloads() <= 1; }));
        // Lifts this one fault only, so that the sound effects are still held during the retry.
        server.ClearFault(kBundles + "sprites/items");
        PressRetry();
    }
    // Everything else is in and preloaded; the start-up holds while the effects are away.
    ASSERT_TRUE(RunPacedUntil([&] { return Left() || (AssetBundleManager::PendingDownloads() == 1 && loader->Meter() == 1.0f); }));
    // Here running out of time is the wanted result: for a whole second of frames the start-up
    // must not go on, although the meter is already full.
    ASSERT_FALSE(RunPacedUntil([&] { return Left(); }, std::chrono::seconds(1))) << "went on without the sound effects";
    EXPECT_TRUE(loader->imgLoading->gameObject()->activeSelf());
    server.Release(se);
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(atHandOver.attempts, afterRetry ? 2 : 1);

    // (The dialog's button sounded before any sound was in; from here on every one is.)
    log.Clear();
    // Plays effects, a loop and the music, and then searches the log for the Japanese phrase for
    // "there is no ...", which a sound that cannot be found would leave there.
    for (const char* name : {SE::System_OK, SE::System_Cancel, SE::Text_Key_Type, SE::Level_Up, SE::Chat_Message,
                             SE::Heart_Get, SE::Heart_Button, SE::Table_Product_Advent, SE::Table_Product_Get,
                             SE::Table_Cheer})
        SoundManager::PlaySE(name);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    SoundManager::PlayBGM(BGM::Table);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("がありません"), std::string::npos) << line;
}

// Runs the test once per value and names the runs by their case instead of by a bare index.
INSTANTIATE_TEST_SUITE_P(Attempts, LateSoundBundle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("AfterARetry") : std::string("FirstAttempt"); });

}  // namespace

namespace {

class StartupScreens : public Startup, public ::testing::WithParamInterface<SystemManager::SupportLanguages> {
protected:
    // Turns drawing on, because this suite compares the rendered picture; the other tests here run
    // without a display.
    StartupScreens() : Startup(true) {}
};

TEST_P(StartupScreens, TheMeterFillsWhileTheBundlesComeIn) {
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    // The last bundles are held back, so the meter stands part full.
    server.SetFault(kBundles + "sounds/se", Fault::Hold());
    server.SetFault(kBundles + "sounds/loopse", Fault::Hold());
    Launch();
    SystemManager::SetLanguage(GetParam());
    runtime.Step(80);  // the curtain has opened
    // The wait also ends when the scene is left, so a start-up that runs through fails at the next
    // check at once instead of after the full limit, and the meter is not read from a loader that
    // is gone.
    ASSERT_TRUE(RunPacedUntil([&] { return Left() || (loader->Meter() >= 0.7f && loader->Meter() < 0.98f); }));
    ASSERT_FALSE(Left());
    auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    const bool english = GetParam() == SystemManager::SupportLanguages::English;
    // Each language has its own reference picture, startup_meter_en or startup_meter_ja.
    EXPECT_TRUE(testsupport::MatchesGolden(*pixels, std::string("startup_meter_") + (english ? "en" : "ja"),
                                           {40, 0.02}));
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupScreens,
                         ::testing::Values(SystemManager::SupportLanguages::Japanase, SystemManager::SupportLanguages::English));

}  // namespace

namespace {

// A content folder whose manifest lists only some of the bundles.
class IncompleteManifest : public Startup, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(IncompleteManifest, EndsInTheFailureDialogNeverInAnEndlessWait) {
    std::vector<engine::BundleSpec> specs;
    for (const auto& name : GetParam()) specs.push_back({name, {}});
    const std::filesystem::path content = folder.path() / "content";
    // With no names an empty pack is written, so that case still has a manifest, one that lists
    // nothing, unlike the test where the manifest itself is missing.
    engine::WritePackedContent(specs.empty() ? engine::PackArchives({}) : engine::PackBundles(kContent / "staging", specs),
                               content, "Android");
    std::filesystem::create_directory_symlink(kContent / "Resources", content / "Resources");  // the figures
    engine::Settings::SetOverride("content.dir", content.string());
    Launch();
    ASSERT_TRUE(RunUntilDialog());
    EXPECT_EQ(OpenDialog()->txtTitle->text(), Text(Key::FailedDownloadMessage));
    // Keeps going for 120 frames behind the open dialog, to show that the start-up does not move
    // on by itself after it has failed.
    runtime.Step(120);
    EXPECT_FALSE(Left());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IncompleteManifest,
    ::testing::Values(std::vector<std::string>{},
                      std::vector<std::string>{"sprites/sofas", "sounds/bgm", "sounds/se", "sounds/loopse"},
                      std::vector<std::string>{"sprites/products", "sounds/bgm", "sounds/se", "sounds/loopse"}),
    [](const auto& info) {
        const auto& names = info.param;
        // The empty list is tested first, because it lacks the products too and would otherwise be
        // named NoProducts. Of the other two, the list with sprites/sofas has no products, and the
        // one with sprites/products has no sofas.
        if (names.empty()) return std::string("NoBundles");
        return std::find(names.begin(), names.end(), "sprites/products") == names.end() ? std::string("NoProducts")
                                                                                         : std::string("NoSofas");
    });

}  // namespace
