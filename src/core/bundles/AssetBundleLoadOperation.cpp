#include "core/bundles/AssetBundleLoadOperation.h"

#include "core/bundles/AssetBundleManager.h"
#include "engine/Log.h"

namespace AssetBundles {

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!bundle) return true;
    m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    if (m_Request) return m_Request->isDone();
    if (!m_DownloadingError.empty()) {
        engine::Log::Error(m_DownloadingError);
        return true;
    }
    return false;
}

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    if (m_Request && m_Request->isDone()) {
        AssetBundleManager::SetAssetBundleManifestObject(GetAsset<engine::AssetBundleManifest>());
        return false;
    }
    return true;
}

}  // namespace AssetBundles
