#include "core/bundles/AssetBundleManager.h"

#include <algorithm>
#include <climits>

#include "core/bundles/Utility.h"
#include "engine/Hooks.h"
#include "engine/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace AssetBundles {
namespace {

constexpr const char* kPrefix = "[AssetBundleManager] ";
constexpr const char* kNotInitialized = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

std::string BeforeFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// The registries are process-wide: every test starts and ends without bundles.
[[maybe_unused]] const bool kResetForTests = (engine::Hooks::OnResetForTests(&AssetBundleManager::ResetAll), true);

std::string AfterFirstDot(const std::string& name) {
    const auto dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string DownloadFailure(const std::string& name, const std::string& url, const std::string& error) {
    return "Failed downloading bundle " + name + " from " + url + ": " + error;
}

}  // namespace

std::string AssetBundleManager::GetStreamingAssetsPath() { return Utility::FileUrl(Utility::StreamingAssetsFolder()); }

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    m_BaseDownloadingURL = GetStreamingAssetsPath() + relativePath;
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    m_BaseDownloadingURL = absolutePath + Utility::GetPlatformForAssetBundles(Utility::RunningPlatform()) + "/";
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    return Initialize(Utility::GetPlatformForAssetBundles(Utility::RunningPlatform()));
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
    LoadAssetBundle(manifestAssetBundleName, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName, "AssetBundleManifest");
    m_InProgressOperations.push_back(operation);
    Instance();  // something must run the per-frame step that advances it
    return operation;
}

void AssetBundleManager::SetAssetBundleManifestObject(std::shared_ptr<const engine::AssetBundleManifest> manifest) {
    m_AssetBundleManifest = std::move(manifest);
}

void AssetBundleManager::Log(LogType logType, const std::string& text) {
    if (logType == LogType::Error) engine::Log::Error(kPrefix + text);
    else if (m_LogMode == LogMode::All) engine::Log::Info(kPrefix + text);
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    Log(LogType::Info, "Loading Asset Bundle " + std::string(isLoadingAssetBundleManifest ? "Manifest: " : ": ") + assetBundleName);
    if (!isLoadingAssetBundleManifest && !m_AssetBundleManifest) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    bool alreadyHandled = false;
    RequestBundle(assetBundleName, isLoadingAssetBundleManifest, alreadyHandled);
    if (!alreadyHandled && !isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

void AssetBundleManager::RequestBundle(const std::string& name, bool isManifest, bool& alreadyHandled) {
    if (const auto loaded = m_LoadedAssetBundles.find(name); loaded != m_LoadedAssetBundles.end()) {
        ++loaded->second.m_ReferencedCount;
        alreadyHandled = true;
        return;
    }
    if (m_DownloadingWWWs.count(name)) {
        alreadyHandled = true;
        return;
    }
    // The base address is one of the build's own roots, never one read from a document.
    auto address = engine::WebAddress::Configured(m_BaseDownloadingURL + name);
    if (isManifest) {
        m_DownloadingWWWs[name] = engine::BundleDownload::Plain(name, std::move(address));
        return;
    }
    const engine::BundleManifestEntry* entry = m_AssetBundleManifest ? m_AssetBundleManifest->Find(name) : nullptr;
    if (!entry || entry->sha256.empty()) {
        // Without a content hash the bytes could not be checked; such a bundle is never fetched.
        m_DownloadingErrors[name] = DownloadFailure(name, address.url(), "the manifest lists no content hash for it");
        return;
    }
    m_DownloadingWWWs[name] = engine::BundleDownload::FromCacheOrDownload(name, std::move(address), entry->sha256, entry->size);
    Instance();
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    if (!m_AssetBundleManifest) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    std::vector<std::string> dependencies = m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return;
    for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
    m_Dependencies[assetBundleName] = dependencies;
    for (const auto& dependency : dependencies) {
        bool alreadyHandled = false;
        RequestBundle(dependency, false, alreadyHandled);
    }
}

std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    const auto withVariant = m_AssetBundleManifest->GetAllAssetBundlesWithVariant();
    const std::string base = BeforeFirstDot(assetBundleName);
    int bestFit = INT_MAX;
    int bestFitIndex = -1;
    for (std::size_t i = 0; i < withVariant.size(); ++i) {
        if (BeforeFirstDot(withVariant[i]) != base) continue;
        const auto active = std::find(m_ActiveVariants.begin(), m_ActiveVariants.end(), AfterFirstDot(withVariant[i]));
        const int rank = active == m_ActiveVariants.end() ? INT_MAX - 1 : int(active - m_ActiveVariants.begin());
        if (rank < bestFit) {
            bestFit = rank;
            bestFitIndex = int(i);
        }
    }
    if (bestFit == INT_MAX - 1)
        engine::Log::Warning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
                             withVariant[std::size_t(bestFitIndex)]);
    return bestFitIndex != -1 ? withVariant[std::size_t(bestFitIndex)] : assetBundleName;
}

void AssetBundleManager::LoadingManifestAssetBundles(ProgressCallback Progress, std::function<void()> Completion,
                                                     std::function<void()> Error) {
    m_DownloadingErrors.clear();
    if (!m_AssetBundleManifest || m_AssetBundleManifest->GetAllAssetBundles().empty()) {
        if (Error) Error();
        return;
    }
    for (const auto& name : m_AssetBundleManifest->GetAllAssetBundles()) {
        Log(LogType::Info, "AssetBundleName: [" + name + "]");
        LoadAssetBundle(name, false);
    }
    AssetBundleManager* host = Instance();
    if (!host) {
        Log(LogType::Error, "no running engine to watch the download");
        if (Error) Error();
        return;
    }
    host->StartCoroutine(WatchDownloads(std::move(Progress), std::move(Completion), std::move(Error)));
}

engine::Routine AssetBundleManager::WatchDownloads(ProgressCallback Progress, std::function<void()> Completion,
                                                   std::function<void()> Error) {
    const std::vector<std::string> names = m_AssetBundleManifest->GetAllAssetBundles();
    const float count = float(names.size());
    // The last download is left to finish in the background.
    while (m_DownloadingWWWs.size() >= 2) {
        float progress = 0.0f;
        for (const auto& [name, download] : m_DownloadingWWWs) progress += download->progress();
        progress = (progress + float(m_LoadedAssetBundles.size())) / count;
        if (Progress) Progress(progress);
        co_await engine::WaitForFixedUpdate{};
    }
    if (!m_DownloadingErrors.empty()) {
        for (const auto& [name, error] : m_DownloadingErrors)
            Log(LogType::Error, "AssetBundleLoadingError [" + name + "]:[" + error + "]");
        if (Error) Error();
    } else if (Completion) {
        Completion();
    }
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) {
    if (const auto failed = m_DownloadingErrors.find(assetBundleName); failed != m_DownloadingErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    error.clear();
    const auto loaded = m_LoadedAssetBundles.find(assetBundleName);
    if (loaded == m_LoadedAssetBundles.end()) return nullptr;
    if (const auto dependencies = m_Dependencies.find(assetBundleName); dependencies != m_Dependencies.end())
        for (const auto& dependency : dependencies->second)
            if (!m_LoadedAssetBundles.count(dependency)) return nullptr;
    return &loaded->second;
}

void AssetBundleManager::LoadingAssetBundle(const std::string& name, SuccessCallback Success, ErrorCallback Error) {
    std::string error;
    LoadedAssetBundle* bundle = GetLoadedAssetBundle(name, error);
    if (!error.empty()) {
        if (Error) Error(error);
    } else if (bundle) {
        if (Success) Success(bundle->m_AssetBundle);
    } else if (Error) {
        Error("loaded assetbundle is null");
    }
}

void AssetBundleManager::StepDownloadsAndOperations() {
    std::vector<std::string> finished;
    // Checking, reading and caching a bundle costs milliseconds; one a frame keeps a start
    // that gets every bundle at once from stalling one frame with all of them.
    bool settledOne = false;
    for (const auto& [name, download] : m_DownloadingWWWs) {
        if (!settledOne && download->needsSettling()) {
            download->Settle();
            settledOne = true;
        }
        if (!download->isDone()) continue;
        if (!download->error().empty()) {
            m_DownloadingErrors[name] = DownloadFailure(name, download->url(), download->error());
        } else if (auto bundle = download->assetBundle()) {
            m_LoadedAssetBundles.emplace(name, LoadedAssetBundle(std::move(bundle)));
        } else {
            m_DownloadingErrors[name] = name + " is not a valid asset bundle.";
        }
        finished.push_back(name);
    }
    for (const auto& name : finished) m_DownloadingWWWs.erase(name);

    for (std::size_t i = 0; i < m_InProgressOperations.size();) {
        // Keep the operation alive while it runs: Update may add operations.
        const auto operation = m_InProgressOperations[i];
        if (operation->Update()) ++i;
        else m_InProgressOperations.erase(m_InProgressOperations.begin() + std::ptrdiff_t(i));
    }
}

AssetBundleManager* AssetBundleManager::Instance() {
    if (auto* registered = Registered()) return registered;
    if (auto* found = engine::FindObjectOfType<AssetBundleManager>()) return found;
    if (!engine::Runtime::Current()) return nullptr;
    auto* object = engine::GameObject::Create("AssetBundleManager");
    return object->AddComponent<AssetBundleManager>();
}

void AssetBundleManager::ResetAll() {
    m_BaseDownloadingURL.clear();
    m_ActiveVariants.clear();
    m_AssetBundleManifest.reset();
    m_LoadedAssetBundles.clear();
    m_DownloadingWWWs.clear();
    m_DownloadingErrors.clear();
    m_InProgressOperations.clear();
    m_Dependencies.clear();
}

void AssetBundleManager::Awake() {
    if (!CheckInstance()) return;
    // Downloads and loads may still be pending when the start-up scene ends.
    engine::DontDestroyOnLoad(gameObject());
}

void AssetBundleManager::Update() { StepDownloadsAndOperations(); }

}  // namespace AssetBundles
