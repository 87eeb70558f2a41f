// The start-up scene: the download with its meter, the failure dialog and Retry, the
// preloads, and where each kind of player goes next.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/store/BundleCache.h"
#include "core/bundles/store/BundleDownload.h"
#include "core/bundles/store/Sha256.h"
#include "core/bundles/store/BundlePacker.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTestSupport.h"
#include "core/startup/InitLoader.h"
#include "core/startup/InitScene.h"
#include "engine/Settings.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/GoldenImage.h"
#include "support/LoopbackServer.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"

namespace {

using AssetBundles::AssetBundleManager;
using Fault = testsupport::LoopbackServer::Fault;
using Key = Tabula::Languages::rowIds;
using Scene = TutorialManager::Scene;

const std::filesystem::path kContent = testsupport::BinaryDir() / "content";
// The server sees a bundle as this path plus its name, so SetFault and RequestedPaths both use
// that form. The folder must match the one in ServeFrom; the Android part is added by the loading
// code.
const std::string kBundles = "/AssetBundles2/Android/";

std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

class Startup : public ::testing::Test {
protected:
    // The audio factory and the clip source go in here, ahead of Launch, because SoundManager is
    // created there and must find the recording output already in place.
    explicit Startup(bool draw = false) : runtime(Options(draw)) {
        AssetBundleManager::ResetAll();
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<audio::RecordingAudioOutput>(voices); });
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            // Only sounds/bgm has a clip, so BGM::Table is the one title that can play from here;
            // any other bundle is answered with no list.
            if (bundle == "sounds/bgm") return SoundManager::ClipList{soundtest::Clip(BGM::Table, 5)};
            return std::nullopt;
        });
        // Counters stand in for the two scenes that follow the start-up, so a test sees where the
        // player went without loading either. They capture this, so the destructor must unregister
        // them.
        engine::SceneManager::Register("intro", [this] { ++introLoads; });
        engine::SceneManager::Register("game", [this] { ++gameLoads; });
    }
    // The runtime ends first, while the factories, scenes and settings it may still use are in
    // place. What follows undoes process-wide state, so that the next test starts from the
    // defaults.
    ~Startup() override {
        runtime.End();
        engine::SceneManager::Unregister("intro");
        engine::SceneManager::Unregister("game");
        audio::SetAudioOutputFactory({});
        SoundManager::SetClipSource({});
        engine::Settings::ClearOverrides();
        engine::BundleDownload::SetStallLimit(stallLimit);
        AssetBundleManager::ResetAll();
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
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
        DefaultUI::Create();
        loader = startup::BuildInitScene();
        runtime.Step();
        // The loader goes with its scene: what it showed at the hand-over is kept here.
        auto handOver = loader->LoadingCompletion;
        ASSERT_TRUE(handOver);
        // The original callback is held by value in the new one, so it outlives the assignment.
        // The readings come first because handOver lets the scene go.
        loader->LoadingCompletion = [this, handOver] {
            atHandOver = {loader->Meter(), loader->imgLoading->gameObject()->activeSelf(), loader->Attempts()};
            handOver();
        };
    }
    // The start values are the opposite of a good hand-over (meter 1, indicator hidden, one
    // attempt), so a callback that never ran fails the checks. Launch fills the fields by
    // position, so their order matters.
    struct HandOver {
        float meter = -1;
        bool indicatorShown = true;
        int attempts = 0;
    } atHandOver;
    bool Left() { return introLoads + gameLoads > 0; }
    // Downloads answer in real time, so the frames are paced (a loaded machine is slow).
    bool RunUntilLeft() { return RunPacedUntil([&] { return Left(); }); }

    // Returns the first dialog with isFinishShown set, or null if there is none; a dialog without
    // the flag does not count.
    static DefaultDialog* OpenDialog() {
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown) return dialog;
        return nullptr;
    }
    bool RunUntilDialog() { return RunPacedUntil([] { return OpenDialog() != nullptr; }); }
    // Frames paced to the wall clock, for answers that take real time.
    bool RunPacedUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is wall-clock time on a steady clock, so a change of the system time cannot
        // shorten it. A frame runs before each check: a condition that already holds still costs
        // one frame, and a limit of zero returns false without a frame.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            runtime.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void PressRetry() {
        DefaultDialog* dialog = OpenDialog();
        ASSERT_TRUE(dialog);
        runtime.Step(40);  // the dialog has popped up
        dialog->btnYes->Press();
        runtime.Step();
    }
    // Names the clips started on voice 0, in the order of the recorded events; other kinds of
    // event and other voices are skipped. The list is also empty when there is no recording
    // output.
    static std::vector<std::string> Music() {
        std::vector<std::string> names;
        if (auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output()))
            for (const auto& e : output->Events())
                if (e.kind == audio::RecordingAudioOutput::Kind::Play && e.voice == 0) names.push_back(e.clip);
        return names;
    }
    // Each test calls this before Launch, because the address has to be set before the downloads
    // begin.
    void ServeFrom(testsupport::LoopbackServer& server) {
        engine::Settings::SetOverride("url.assetbundle", server.BaseUrl() + "/AssetBundles2/");
    }

    // Members are destroyed in reverse order, so the runtime goes first and the journal and the
    // data folder outlast it.
    testsupport::TempDataFolder folder;
    testsupport::Journal journal;
    testsupport::TestRuntime runtime;
    // Not owned: the loader goes with its scene at the hand-over, so a test may read it only while
    // Left() is false.
    InitLoader* loader = nullptr;
    int introLoads = 0, gameLoads = 0;
    long stallLimit = engine::BundleDownload::StallLimit();
};

TEST_F(Startup, ANewPlayerGoesToTheIntroWithTheFooterHiddenAndNoMusic) {
    Launch();
    // An empty store reads as Introduction, so FirstIntro here shows that the first frame has
    // already written the new player's step.
    EXPECT_EQ(TutorialManager::GetScene(), Scene::FirstIntro);
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(introLoads, 1);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);
    EXPECT_TRUE(Music().empty());
    EXPECT_FLOAT_EQ(atHandOver.meter, 1.0f);
    EXPECT_FALSE(atHandOver.indicatorShown);
    EXPECT_EQ(atHandOver.attempts, 1);
}

TEST_F(Startup, APlayerWhoLeftInTheFloorTutorialStartsItAgainWithAFreshGame) {
    Launch();
    // Written after Launch, since its first frame sets up the new player, and before the loading
    // ends, when the start-up decides where to go.
    TutorialManager::SetScene(Scene::Chat);  // left during tutorial scene 20
    SystemManager::SaveData().Money = 12'345;
    SystemManager::SaveData().Dia = 7;
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(introLoads, 0);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::GameIntro);
    EXPECT_EQ(SystemManager::SaveData().Money, 0);
    EXPECT_EQ(SystemManager::SaveData().Dia, 7);  // paid currency survives the fresh game
    runtime.Step(2);
    EXPECT_EQ(Music(), std::vector<std::string>{BGM::Table});
}

TEST_F(Startup, AFinishedPlayerKeepsTheGameAndGoesToTheFloorWithMusic) {
    Launch();
    TutorialManager::SetScene(Scene::Completed);
    SystemManager::SaveData().Money = 12'345;
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Completed);
    EXPECT_EQ(SystemManager::SaveData().Money, 12'345);
    runtime.Step(2);
    EXPECT_EQ(Music(), std::vector<std::string>{BGM::Table});
}

TEST_F(Startup, TheCacheKeepsOnlyTheBundlesTheManifestNames) {
    const std::string stale = "a bundle of an older content version";
    // Stored under the hash of its own text, as a real bundle would be, so only the manifest's
    // list of hashes can tell that it is out of date.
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

    // Launch made attempt 1, so the presses make 2 and 3. The address stays dead, so each one must
    // end in a dialog again.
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
    // Emptied once nothing is pending, so the log holds the requests of the retry alone.
    server.ClearRequestLog();
    std::vector<float> meter;
    PressRetry();
    ASSERT_TRUE(RunPacedUntil([&] {
        if (!Left()) meter.push_back(loader->Meter());
        return Left();
    }));
    auto paths = server.RequestedPaths();
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{kBundles + "sprites/items", kBundles + "sprites/stamps"}));
    // Zeros before the retry's first progress are passed over. With 8 of 10 bundles already
    // cached, the first value above zero must be at least 8 / 10 = 0.8.
    const auto firstProgress = std::find_if(meter.begin(), meter.end(), [](float v) { return v > 0; });
    ASSERT_NE(firstProgress, meter.end());
    EXPECT_GE(*firstProgress, 0.8f);  // the eight bundles already in count fully
}

TEST_F(Startup, TheProductsBundleArrivingLastHoldsTheMeterAtItsPreloadMark) {
    testsupport::LoopbackServer server(kContent / "remote");
    ServeFrom(server);
    const std::string products = kBundles + "sprites/products";
    server.SetFault(products, Fault::Hold());
    Launch();
    // Every other bundle is in: the meter stands at the mark while the products bundle is away.
    ASSERT_TRUE(RunPacedUntil([&] { return AssetBundleManager::PendingDownloads() == 1 && loader->Meter() == 0.98f; }));
    // Thirty frames pass with nothing else to wait for: the meter must not creep on, and the
    // start-up must not leave without the bundle.
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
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
    // Lowered so the stalled bundle is given up within the 20 seconds that RunUntilDialog waits.
    engine::BundleDownload::SetStallLimit(1);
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
    // Set explicitly because its default is built from content.dir, which now names the empty
    // folder. The bundles stay reachable, so only the manifest is missing.
    engine::Settings::SetOverride("url.assetbundle", "file://" + (kContent / "remote/AssetBundles2/").string());
    Launch();
    ASSERT_TRUE(RunUntilDialog());

    engine::Settings::ClearOverride("content.dir");
    PressRetry();
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(atHandOver.attempts, 2);
}

}  // namespace

namespace {

class StartupScreens : public Startup, public ::testing::WithParamInterface<SystemManager::SupportLanguages> {
protected:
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
    // Left() ends the wait early if the held bundles did not stop the start-up, and the next line
    // then fails the test. The upper bound keeps out 0.98, the mark at which only the products
    // bundle is awaited.
    ASSERT_TRUE(RunPacedUntil([&] { return Left() || (loader->Meter() >= 0.7f && loader->Meter() < 0.98f); }));
    ASSERT_FALSE(Left());
    auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    const bool english = GetParam() == SystemManager::SupportLanguages::English;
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
    // An empty list has nothing to pack from staging, so PackArchives supplies content whose
    // manifest names no bundle.
    engine::WritePackedContent(specs.empty() ? engine::PackArchives({}) : engine::PackBundles(kContent / "staging", specs),
                               content, "Android");
    // The setting content.dir moves to this folder, so the resources must be found here too; a
    // link saves copying them.
    std::filesystem::create_directory_symlink(kContent / "Resources", content / "Resources");  // the figures
    engine::Settings::SetOverride("content.dir", content.string());
    Launch();
    ASSERT_TRUE(RunUntilDialog());
    EXPECT_EQ(OpenDialog()->txtTitle->text(), Text(Key::FailedDownloadMessage));
    // The dialog must be the end of it: 120 more frames with nobody pressing Retry must not lead
    // to the next scene.
    runtime.Step(120);
    EXPECT_FALSE(Left());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IncompleteManifest,
    ::testing::Values(std::vector<std::string>{},
                      std::vector<std::string>{"sprites/sofas", "sounds/bgm", "sounds/se", "sounds/loopse"},
                      std::vector<std::string>{"sprites/products", "sounds/bgm", "sounds/se", "sounds/loopse"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so bundle names
        // with a slash cannot serve. A list is named for what it lacks: the second has no
        // sprites/products and becomes NoProducts, the third has it and becomes NoSofas.
        const auto& names = info.param;
        if (names.empty()) return std::string("NoBundles");
        return std::find(names.begin(), names.end(), "sprites/products") == names.end() ? std::string("NoProducts")
                                                                                         : std::string("NoSofas");
    });

}  // namespace
