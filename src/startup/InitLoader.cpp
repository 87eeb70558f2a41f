#include "startup/InitLoader.h"

#include <algorithm>
#include <set>

#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "core/sound/SoundManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/bundles/BundleCache.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "startup/StartupShell.h"
#include "tables/sheets/Products.h"
#include "tables/localize/TabulaStringLocalize.h"

using AssetBundles::AssetBundleManager;

void InitLoader::Awake() {
    token_ = SystemManager::InitHandler.Add(engine::BindWeak(this, [this] { Initialize(); }));
}

void InitLoader::OnDestroy() { SystemManager::InitHandler.Remove(token_); }

void InitLoader::Initialize() {
    SystemManager::InitHandler.Remove(token_);
    StartCoroutine(_Initialize());
}

void InitLoader::SetMeter(float value) {
    if (imgMeter) imgMeter->fillAmount = value;
}

void InitLoader::SetLoadingShown(bool shown) {
    if (imgLoading) imgLoading->gameObject()->SetActive(shown);
}

engine::Routine InitLoader::_Initialize() {
    ++attempts_;
    failed_ = false;
    manifestFailed_ = false;
    while (!engine::BundleCache::Ready()) co_await engine::WaitForNextFrame{};

    const std::string platform = AssetBundles::Utility::GetPlatformName();
    AssetBundleManager::SetSourceAssetBundleDirectory("/" + std::string(AssetBundles::Utility::AssetBundlesOutputPath) +
                                                      "/" + platform + "/");
    auto manifest = AssetBundleManager::Initialize();
    co_await manifest;

    // The game cannot start from a manifest that lists no bundles or misses the ones the
    // start-up waits for; that is a failure like any other, never an endless wait.
    const auto& object = AssetBundleManager::AssetBundleManifestObject();
    const auto names = object ? object->GetAllAssetBundles() : std::vector<std::string>{};
    const auto lists = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    if (!manifest->m_DownloadingError.empty() || !object || names.empty() || !lists(ProductsBundle) ||
        !lists(SofasBundle)) {
        manifestFailed_ = true;
        Failed(!object ? "no bundle manifest could be read" : "the bundle manifest lacks the start-up bundles");
        co_return;
    }

    // What the manifest no longer names would only fill the disk.
    std::set<std::string, std::less<>> named;
    for (const auto& name : names) named.insert(object->GetAssetBundleHash(name));
    engine::BundleCache::Prune(named);

    SetLoadingShown(true);
    LoadingAseetBundles();
}

void InitLoader::LoadingAseetBundles() {
    AssetBundleManager::SetSourceAssetBundleURL(Utilities::PlayerSettingsValue::URL_ASSETBUNDLE());
    SetMeter(0.0f);
    const int attempt = attempts_;
    AssetBundleManager::LoadingManifestAssetBundles(
        engine::BindWeak(this, [this](float progress) { SetMeter(progress); }),
        engine::BindWeak(this, [this, attempt] {
            if (attempt == attempts_ && !failed_) StartCoroutine(_LoadingAssetBundles());
        }),
        engine::BindWeak(this, [this, attempt] {
            if (attempt == attempts_) Failed("a content bundle could not be downloaded");
        }));
}

bool InitLoader::RequiredBundleFailed(const std::string& name) {
    std::string error;
    AssetBundleManager::GetLoadedAssetBundle(name, error);
    if (error.empty()) return false;
    // The watcher does not wait for the last download, so its failure reaches no one else.
    Failed("bundle " + name + " failed after the download: " + error);
    return true;
}

engine::Routine InitLoader::WaitForBundle(std::string name, std::shared_ptr<engine::AssetBundle>* bundle) {
    // One lookup a frame, and at least one frame, until it is in or has failed.
    while (true) {
        std::string error;
        AssetBundles::LoadedAssetBundle* loaded = AssetBundleManager::GetLoadedAssetBundle(name, error);
        co_await engine::WaitForNextFrame{};
        if (loaded) {
            if (bundle) *bundle = loaded->m_AssetBundle;
            co_return;
        }
        if (RequiredBundleFailed(name)) co_return;
    }
}

engine::Routine InitLoader::_LoadingAssetBundles() {
    SetMeter(0.98f);

    std::shared_ptr<engine::AssetBundle> products;
    co_await WaitForBundle(ProductsBundle, &products);
    if (failed_) co_return;
    // One at a time, in table order; the pictures are decoded here and kept by the bundle.
    for (const Tabula::ProductsRow& row : Tabula::Products::Instance().Rows) {
        auto request = products->LoadAssetAsync<engine::Sprite>("id_" + std::to_string(row._ProductID) + ".png");
        co_await request;
    }
    SetMeter(1.0f);

    std::shared_ptr<engine::AssetBundle> sofas;
    co_await WaitForBundle(SofasBundle, &sofas);
    if (failed_) co_return;
    const std::int32_t shop = SystemManager::IsRegistedUser() ? SystemManager::SaveData().ShopID : 1;
    auto sofa = sofas->LoadAssetAsync<engine::Sprite>("ID_" + std::to_string(shop) + ".png");
    co_await sofa;

    // The sounds are taken over once, at the hand-over: a sound bundle still on its way is
    // waited for, or the whole session would play without it.
    const auto& manifest = AssetBundleManager::AssetBundleManifestObject();
    const auto listed = manifest ? manifest->GetAllAssetBundles() : std::vector<std::string>{};
    for (const char* name : SoundManager::BundleNames) {
        if (std::find(listed.begin(), listed.end(), name) == listed.end()) continue;  // the sounds skip it too
        co_await WaitForBundle(name, nullptr);
        if (failed_) co_return;
    }

    SetMeter(1.0f);
    SetLoadingShown(false);
    co_await engine::WaitForEndOfFrame{};
    if (LoadingCompletion) LoadingCompletion();
}

void InitLoader::Failed(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    AssetBundleManager::Log(AssetBundleManager::LogType::Error, "Start-up download failed: " + why);
    SetMeter(0.0f);
    SetLoadingShown(false);
    startup::shell::SetEffectCameraDepth(88);
    SystemManager::ShowNetWorkErrorDialog(TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::FailedDownloadMessage),
                                          engine::BindWeak(this, [this] { Retry(); }), nullptr);
}

void InitLoader::Retry() {
    // A manifest that failed is read again from scratch: nothing of it may linger into
    // the new attempt (its recorded error, or a bad manifest held in memory).
    if (manifestFailed_) AssetBundleManager::ResetAll();
    StartCoroutine(_Initialize());
    startup::shell::SetEffectCameraDepth(91);
}
