#pragma once
// The content bundles of the whole run: the manifest, the bundles downloaded and being
// downloaded, their errors and dependencies, and the loads waiting for them. The state is
// static and shared by the process; the manager's scene object only drives it: its
// per-frame step finishes downloads (checking, reading and caching one arrived bundle a
// frame) and advances load operations, and it hosts the watcher of a full download. Its
// lines in the log start with "[AssetBundleManager] ".
//
// Start-up:
//   AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
//   co_await AssetBundleManager::Initialize();               // the shipped manifest
//   AssetBundleManager::SetSourceAssetBundleURL(remoteRoot);  // ".../AssetBundles2/"
//   AssetBundleManager::LoadingManifestAssetBundles(progress, completion, error);
// Afterwards:
//   AssetBundleManager::LoadingAssetBundle("sprites/items", [](auto bundle) {
//       image->sprite = bundle->LoadAsset<engine::Sprite>("id_3.png"); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bundles/AssetBundleLoadOperation.h"
#include "core/bundles/LoadedAssetBundle.h"
#include "core/SceneSingleton.h"
#include "engine/bundles/BundleDownload.h"

namespace AssetBundles {

class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    enum class LogMode { All = 0, JustErrors = 1 };
    enum class LogType { Info = 0, Warning = 1, Error = 2 };

    using ProgressCallback = std::function<void(float)>;
    using SuccessCallback = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    static std::string GetStreamingAssetsPath();
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    static void SetBaseDownloadingURL(const std::string& url) { m_BaseDownloadingURL = url; }
    static const std::string& BaseDownloadingURL() { return m_BaseDownloadingURL; }

    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);
    static void SetAssetBundleManifestObject(std::shared_ptr<const engine::AssetBundleManifest> manifest);
    static const std::shared_ptr<const engine::AssetBundleManifest>& AssetBundleManifestObject() {
        return m_AssetBundleManifest;
    }

    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);
    // Downloads every bundle of the manifest; exactly one of Completion and Error is called, once.
    static void LoadingManifestAssetBundles(ProgressCallback Progress, std::function<void()> Completion,
                                            std::function<void()> Error);
    // Null when not loaded (yet); error is then the recorded error text, or "".
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    // Hands a loaded bundle to Success at once, or tells Error (when given) why not.
    static void LoadingAssetBundle(const std::string& name, SuccessCallback Success, ErrorCallback Error = nullptr);

    static void Log(LogType logType, const std::string& text);

    // The manager's scene object; unlike other singletons it is made (and kept across scene
    // loads) when none exists, since pending downloads need its per-frame step.
    static AssetBundleManager* Instance();
    // Forgets every registry, the manifest and the base address (a new run; tests).
    static void ResetAll();

    // Read access for callers that show or test the state.
    static const std::map<std::string, LoadedAssetBundle>& LoadedAssetBundles() { return m_LoadedAssetBundles; }
    static const std::map<std::string, std::string>& DownloadingErrors() { return m_DownloadingErrors; }
    static std::size_t PendingDownloads() { return m_DownloadingWWWs.size(); }
    static std::size_t InProgressOperations() { return m_InProgressOperations.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static void RequestBundle(const std::string& name, bool isManifest, bool& alreadyHandled);
    static void LoadDependencies(const std::string& assetBundleName);
    static std::string RemapVariantName(const std::string& assetBundleName);
    static void StepDownloadsAndOperations();
    static engine::Routine WatchDownloads(ProgressCallback Progress, std::function<void()> Completion,
                                          std::function<void()> Error);

    static inline LogMode m_LogMode = LogMode::All;
    static inline std::string m_BaseDownloadingURL;
    static inline std::vector<std::string> m_ActiveVariants;
    static inline std::shared_ptr<const engine::AssetBundleManifest> m_AssetBundleManifest;
    static inline std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    static inline std::map<std::string, std::shared_ptr<engine::BundleDownload>> m_DownloadingWWWs;
    static inline std::map<std::string, std::string> m_DownloadingErrors;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    static inline std::map<std::string, std::vector<std::string>> m_Dependencies;
};

}  // namespace AssetBundles
