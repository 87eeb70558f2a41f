// The shop floor's costs: a launch on a warm bundle cache up to the first floor frame drawn
// (its time is the row's) beside reading, verifying and decoding the same bundles alone,
// and beside the asset work the launch itself does, one after the other in each
// iteration, so all meet the same load; one drawn floor frame
// with a full table and animated figures; and 24 game-hours of the floor stepped
// headless (one iteration); and what finding the node under a moving pointer costs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "core/sound/AudioOutput.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "engine/AtomicFile.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleCache.h"
#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Graphic.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/RecentPictures.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "floor/GameLogic.h"
#include "floor/GameScene.h"
#include "menus/MenusInstall.h"
#include "startup/InitScene.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/message/MessageBox.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::RuntimeOptions Options(engine::RuntimeOptions::Display display, double step = 1.0 / 60.0) {
    engine::RuntimeOptions options;
    options.display = display;
    options.fixedStep = step;
    options.openPreferences = true;
    return options;
}

// A data folder of its own for the whole program, removed at exit.
struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("salvora2-bench-" + std::to_string(::getpid()));
    BenchFolder() {
        std::filesystem::create_directories(path);
        engine::DataFolder::SetOverride(path);
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<audio::RecordingAudioOutput>(voices); });
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};
BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

void RegisterScenes() {
    engine::SceneManager::Register("init", [] {
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
        DefaultUI::Create();
        startup::BuildInitScene();
    });
    engine::SceneManager::Register("game", [] { shopfloor::BuildGameScene(); });
}

struct Launch {
    int frames = 0;
    double seconds = 0;  // from the runtime's start to the first floor frame drawn
};

// One launch of a returning player who finished the tutorial, to the first floor frame
// with the saved table back on show. The frame is drawn as a window would draw it, not read
// back, and the runtime's ending afterwards is not counted.
Launch LaunchToFloor() {
    const auto start = Clock::now();
    AssetBundles::AssetBundleManager::ResetAll();
    engine::Runtime runtime(Options(engine::RuntimeOptions::Display::Software));
    engine::SceneManager::LoadScene("init");
    Launch launch;
    for (; launch.frames < 20000; ++launch.frames) {
        runtime.Step();
        if (!SystemManager::IsRegistedUser()) continue;
        if (!TutorialManager::IsFinished()) TutorialManager::SetScene(TutorialManager::Scene::Completed);
        if (GameLogic* floor = GameLogic::Instance(); floor && floor->IsResumeFinished()) break;
    }
    runtime.Step();
    runtime.DrawNow();  // the first floor frame
    launch.frames += 1;
    launch.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return launch;
}

void Decode(const std::shared_ptr<engine::Texture>& picture) {
    if (picture) benchmark::DoNotOptimize(picture->image());
}

// The bundles alone, the fastest way the engine reads them: the manifest bundle and every
// cached bundle file read and checked against its hash, then opened; the pictures the
// start-up asks for (every product and the shop's sofa) taken, and with decodeAsked decoded
// into the premultiplied form they are drawn from, as their first drawing would; and the
// sounds taken.
void ReadVerifyDecodeBundles(bool decodeAsked) {
    const auto manifestBytes =
        engine::ReadWholeFile(AssetBundles::Utility::StreamingAssetsFolder() / "AssetBundles2/Android/Android");
    auto manifestBundle = engine::AssetBundle::LoadFromMemory("Android", manifestBytes.value_or(""));
    auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    const auto take = [&](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (sprite && decodeAsked) Decode(sprite->texture);
    };
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        auto bytes = engine::BundleCache::Load(manifest->GetAssetBundleHash(name));
        if (!bytes) continue;
        auto bundle = engine::AssetBundle::LoadFromMemory(name, std::move(*bytes));
        if (name == "sprites/products")
            for (const auto& row : Tabula::Products::Instance().Rows)
                take(bundle->LoadAsset<engine::Sprite>("id_" + std::to_string(row._ProductID) + ".png"));
        else if (name == "sprites/sofas")
            take(bundle->LoadAsset<engine::Sprite>("ID_1.png"));
        else if (name.rfind("sounds/", 0) == 0)
            benchmark::DoNotOptimize(bundle->LoadAllAudioClips());
    }
}

// The pictures the launch decodes for its first floor frame, read and decoded as it reads
// them: the closed curtain, which hides the floor (so the floor's own pictures wait until
// it opens), and the two promotion icons, decoded when they arrive (the list's other one is
// this game's own).
void ReadDecodeFirstFramePictures() {
    const auto content = AssetBundles::Utility::ContentFolder();
    Decode(engine::Texture::LoadFile(content / "Resources/Characters/Curtain/curtain_0.png"));
    for (const char* icon : {"web/json/icon-salvora.png", "web/json/icon-orvell.png"})
        if (const auto bytes = engine::ReadWholeFile(content / icon))
            Decode(engine::DecodeOutsidePicture(*bytes));
}

void BM_LaunchToFirstFloorFrame(benchmark::State& state) {
    Folder();
    RegisterScenes();
    LaunchToFloor();  // registers the player and fills the bundle cache
    double launchSeconds = 0, bundleSeconds = 0, ownSeconds = 0;
    int frames = 0;
    const auto timed = [](auto work) {
        // Each starts, as a program does, with no pictures kept from before, and none pays
        // for letting another's go.
        engine::RecentPictures::Clear();
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        Launch launch;
        timed([&] { launch = LaunchToFloor(); });
        frames = launch.frames;
        launchSeconds += launch.seconds;
        bundleSeconds += timed([] { ReadVerifyDecodeBundles(true); });
        ownSeconds += timed([] {
            ReadVerifyDecodeBundles(false);
            ReadDecodeFirstFramePictures();
        });
        state.SetIterationTime(launch.seconds);
    }
    engine::RecentPictures::Clear();
    const double n = double(state.iterations());
    state.counters["frames"] = frames;
    state.counters["launch_ms"] = 1000 * launchSeconds / n;
    state.counters["bundles_alone_ms"] = 1000 * bundleSeconds / n;
    state.counters["ratio"] = bundleSeconds > 0 ? launchSeconds / bundleSeconds : 0;
    state.counters["own_assets_ms"] = 1000 * ownSeconds / n;
    state.counters["ratio_to_own_assets"] = ownSeconds > 0 ? launchSeconds / ownSeconds : 0;
}
BENCHMARK(BM_LaunchToFirstFloorFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A floor built in place: managers, the root, content from the build, the game scene.
struct Floor {
    explicit Floor(engine::RuntimeOptions options) : runtime(options) {
        AssetBundles::AssetBundleManager::ResetAll();
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        DefaultUI::Create();
        runtime.Step();
        using AssetBundles::AssetBundleManager;
        AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
        auto manifest = AssetBundleManager::Initialize();
        while (!manifest->IsDone()) runtime.Step();
        AssetBundleManager::SetSourceAssetBundleURL(
            AssetBundles::Utility::FileUrl(AssetBundles::Utility::ContentFolder() / "remote/AssetBundles2") + "/");
        bool done = false;
        AssetBundleManager::LoadingManifestAssetBundles({}, [&] { done = true; }, [&] { done = true; });
        while (!done || AssetBundleManager::PendingDownloads() > 0) runtime.Step();
        SoundManager::Loading({});
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        SystemManager::SaveData().ShopID = 4;
        SystemManager::SaveData().LastMovieIntersTime = engine::WallClock::Now();
        floor = shopfloor::BuildGameScene();
        while (!floor->IsResumeFinished()) runtime.Step();
    }
    void FillTable() {
        for (int i = 0; i < SystemManager::SaveData().CurrentShop()->_TableSize; ++i) floor->RandomSetProduct();
    }
    // Collects every order on show, as swipes would.
    void CollectAll() {
        for (engine::GameObject* anchor : floor->Scene().adventAreas)
            for (engine::GameObject* child : anchor->children())
                if (auto* item = child->GetComponent<ProductItem>()) item->PointerExitProduct();
    }
    // Answers what waits for the player: the guide's messages are tapped away, dialogs
    // (the movie offer) get No.
    void AnswerEverything() {
        if (MessageBox* box = DefaultUI::Instance() ? DefaultUI::Instance()->messageBox.Get() : nullptr;
            box && box->isActiveAndEnabled()) {
            box->OnClickNext();
            runtime.RunFrames(3);
            box->OnClickNext();
        }
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown && dialog->btnNo) dialog->btnNo->Press();
    }
    engine::Runtime runtime;
    GameLogic* floor = nullptr;
};

void BM_FloorFrameFullTable(benchmark::State& state) {
    Folder();
    Floor floor(Options(engine::RuntimeOptions::Display::Software));
    floor.FillTable();
    SystemManager::SaveData().TableData.CustomerChangeTimeCount = 1e9f;  // the same customer throughout
    floor.runtime.Step();
    // Headless runs draw only the frames that are looked at; this one draws every frame.
    for (auto _ : state) {
        floor.runtime.Step();
        benchmark::DoNotOptimize(floor.runtime.ReadPixels());
    }
}
BENCHMARK(BM_FloorFrameFullTable)->Unit(benchmark::kMillisecond);

// The argument is the headless step rate: 60 frames a second (the default) or 20 (as
// `--step 0.05` runs it).
void BM_FloorDayHeadless(benchmark::State& state) {
    Folder();
    const int rate = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Floor floor(Options(engine::RuntimeOptions::Display::None, 1.0 / rate));
        state.ResumeTiming();
        const int kFramesPerMinute = 60 * rate;
        std::int64_t frames = 0;
        int seated = 0;
        int lastCustomer = floor.floor->Rotation().Seated()->_CustomerID;
        float lastCounter = SystemManager::SaveData().TableData.CustomerChangeTimeCount;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            floor.runtime.RunFrames(kFramesPerMinute);
            frames += kFramesPerMinute;
            floor.AnswerEverything();
            if (floor.floor->Rotation().IsBusy()) continue;
            floor.CollectAll();
            const float counter = SystemManager::SaveData().TableData.CustomerChangeTimeCount;
            if (floor.floor->Rotation().Seated()->_CustomerID != lastCustomer || counter > lastCounter) ++seated;
            lastCustomer = floor.floor->Rotation().Seated()->_CustomerID;
            lastCounter = counter;
        }
        state.counters["frames"] = double(frames);
        state.counters["customers"] = seated;
        state.counters["money"] = double(SystemManager::SaveData().Money);
    }
}
BENCHMARK(BM_FloorDayHeadless)->Arg(60)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// What a pointer move costs while the finger is down: the node under it is found among
// everything on show. Points spread over the whole screen, on the floor with a full table
// and with the item shop open over it (the largest menu).
const std::vector<engine::Vec2>& ScreenPoints() {
    static const std::vector<engine::Vec2> points = [] {
        std::vector<engine::Vec2> grid;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 9; ++x) grid.push_back({60.0f + 120.0f * float(x), 60.0f + 120.0f * float(y)});
        return grid;
    }();
    return points;
}

void PointerMoves(benchmark::State& state, Floor& floor) {
    const auto& points = ScreenPoints();
    std::size_t at = 0, hits = 0;
    for (auto _ : state) {
        engine::Graphic* hit = engine::EventSystem::Raycast(points[at]);
        hits += hit != nullptr;
        at = (at + 1) % points.size();
    }
    state.counters["hit_share"] = double(hits) / double(std::max<std::int64_t>(state.iterations(), 1));
}

void BM_PointerMoveFloor(benchmark::State& state) {
    Folder();
    Floor floor(Options(engine::RuntimeOptions::Display::Software));
    floor.FillTable();
    floor.runtime.RunFrames(10);
    PointerMoves(state, floor);
}
BENCHMARK(BM_PointerMoveFloor)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveItemShop(benchmark::State& state) {
    Folder();
    const engine::HookTokens menuHooks = menus::InstallMenus();   // the item shop opens while they live
    Floor floor(Options(engine::RuntimeOptions::Display::Software));
    floor.FillTable();
    DefaultUI::ShowItems();
    floor.runtime.RunFrames(120);  // opened and settled
    PointerMoves(state, floor);
}
BENCHMARK(BM_PointerMoveItemShop)->Unit(benchmark::kMicrosecond);

}  // namespace
