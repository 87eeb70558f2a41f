#pragma once
// The game's own screens on its real content, for the drawing, window and memory
// benchmarks: a late player (the top shop grade with its 35 table areas, every item,
// product rank and illustration) launched through the start-up scene onto the shop floor,
// and the screens opened from there as a player would open them.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/StartupScenes.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "engine/loop/Runtime.h"
#include "engine/render/WindowPlacement.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/NodeQuery.h"
#include "floor/GameLogic.h"
#include "menus/album/IllustsAlbum.h"
#include "platform/StandIns.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"
#include "ui/DefaultUI.h"

namespace realscreens {

// An empty data folder of the benchmark's own, removed when it ends.
class FreshFolder {
public:
    explicit FreshFolder(const std::string& what)
        : path_(std::filesystem::temp_directory_path() / ("salvora2-bench-" + what + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

private:
    std::filesystem::path path_;
};

inline engine::RuntimeOptions Options(engine::RuntimeOptions::Display display, const std::filesystem::path& folder) {
    engine::RuntimeOptions options;
    options.display = display;
    options.fixedStep = 1.0 / 60.0;
    options.dataFolder = folder;
    options.openPreferences = true;
    // Every frame is drawn, as a window draws them.
    options.drawEveryFrame = true;
    // The surface the game has: the test-mode banner's band below the frame.
    options.surface = platform::StandInSurfaceLayout();
    return options;
}

// The size the game's window opens at on this display (video started), for bare windows
// to be measured beside it.
inline engine::ScreenRect GameWindowSize() {
    const engine::SurfaceLayout layout = Options(engine::RuntimeOptions::Display::Window, {}).surface;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, 540, 540 * layout.pixelHeight() / layout.pixelWidth()};
    return engine::PlaceWindow({usable.x, usable.y, usable.w, usable.h}, layout.pixelWidth(), layout.pixelHeight());
}

// The local clock of every run: the day the late player last played.
inline engine::DateTime Today() { return engine::DateTime(2026, 6, 1, 21, 0, 0); }

// Writes a late player's save and preferences into the data folder (a runtime of its own,
// ended before the game starts).
inline void SeedLatePlayer(const std::filesystem::path& folder) {
    engine::WallClock::Set(Today());
    {
        engine::Runtime runtime(Options(engine::RuntimeOptions::Display::None, folder));
        engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
        runtime.Step();  // a new player registered
        SaveData& save = SystemManager::SaveData();
        save.UserName = "Mika";
        save.Money = 5'000'000'000;
        save.ShopID = 4;
        save.AddAppealPoint(1'000'000);
        save.LoginData.LastLoginDateTime = engine::WallClock::Now();
        save.LastMovieIntersTime = engine::WallClock::Now();
        save.LastCustomerEventTime = engine::WallClock::Now();
        save.CanPurchaseItemIDs.clear();
        for (const auto& item : Tabula::Items::Instance().Rows) save.CanPurchaseItemIDs.push_back(item._ItemID);
        save.ProductLevels.clear();
        for (const auto& product : Tabula::Products::Instance().Rows) save.ProductLevels.push_back({product._ProductID, 12});
        for (const auto& illust : Tabula::Illusts::Instance().Rows)
            save.UnlockIllust(illust._IllustsID, Utilities::IllustState::Normal);
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        SystemManager::SetInformation(true);
        SystemManager::SetTipsCheck(true);
        SystemManager::SetSaveData();
        engine::PlayerPrefs::Flush();
    }
}

// Presses the button at the end of this path when it is on screen.
inline bool PressIfShown(const char* path) {
    engine::GameObject* node = engine::NodeQuery::FindDrawn(path);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (button) button->Press();
    return button != nullptr;
}

// The game from its start-up scene to the floor with the saved table back on show.
class Game {
public:
    // whileStarting is called after every frame of the start-up.
    Game(engine::RuntimeOptions::Display display, const std::filesystem::path& folder,
         const std::function<void()>& whileStarting = {})
        : runtime_(std::make_unique<engine::Runtime>(Options(display, folder))) {
        engine::WallClock::Set(Today());
        AssetBundles::AssetBundleManager::ResetAll();
        app::RegisterStartupScenes();
        engine::SceneManager::LoadScene(app::kFirstScene);
        StepUntil([&] {
            if (whileStarting) whileStarting();
            return GameLogic::Instance() && GameLogic::Instance()->IsResumeFinished();
        }, 20000);
        Settle();
    }
    engine::Runtime& runtime() { return *runtime_; }
    bool ok() const { return ok_; }

    void Step(int frames = 1) { runtime_->RunFrames(frames); }
    void StepUntil(const std::function<bool()>& done, int most = 3000) {
        for (int i = 0; i < most && !done(); ++i) runtime_->Step();
        ok_ = ok_ && done();
    }
    // A second of game time, with whatever asks for an answer on the way answered.
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            PressIfShown("TestInterstitial/Window/Close");
            runtime_->Step();
        }
    }

    // --- Screens ---
    void FillTable() {
        GameLogic* floor = GameLogic::Instance();
        if (!floor) return;
        SystemManager::SaveData().TableData.CustomerChangeTimeCount = 1e9f;  // the same customer throughout
        for (int i = 0; i < SystemManager::SaveData().CurrentShop()->_TableSize; ++i) floor->RandomSetProduct();
        Settle();
    }
    int OrdersOnShow() const { return GameLogic::Instance() ? int(GameLogic::Instance()->ShownOrders().size()) : 0; }
    void CloseMenus() {
        DefaultUI::CloseMenus();
        Settle();
    }
    void OpenItemShop() {
        DefaultUI::ShowItems();
        Settle(90);
    }
    void OpenAlbum() {
        DefaultUI::ShowAlbum(nullptr);
        Settle(90);
    }
    // The carousel over the album, its front cover the first illustration.
    void OpenCarousel() {
        if (auto* album = engine::FindObjectOfType<IllustsAlbum>())
            album->DetailShow(Tabula::Illusts::Instance().Rows.front());
        Settle(90);
    }
    void OpenInformation() {
        DefaultUI::ShowInformation(false, {});
        StepUntil([] { return engine::NodeQuery::FindDrawn("WebViewPanel") != nullptr; }, 600);
        Settle(120);
    }
    // What is on screen now answers to this path.
    static bool Shows(const char* path) { return engine::NodeQuery::FindDrawn(path) != nullptr; }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    bool ok_ = true;
};

// A finger kept on the carousel, moving each frame, turning at either end of the row.
class Finger {
public:
    explicit Finger(engine::Runtime& runtime) : runtime_(runtime) {
        runtime_.InjectPointerDown({x_, 960});
        runtime_.Step();
    }
    ~Finger() { runtime_.InjectPointerUp({x_, 960}); }
    void Move() {
        if (++moves_ % 120 == 0) direction_ = -direction_;
        x_ += direction_ * 12.0f;
        runtime_.InjectPointerMove({x_, 960});
    }

private:
    engine::Runtime& runtime_;
    float x_ = 700;
    float direction_ = -1;
    int moves_ = 0;
};

}  // namespace realscreens
