#pragma once
// Loads waiting for a bundle. The manager's per-frame step calls Update until it answers
// false; a routine waits for one with `co_await operation` (held in a shared_ptr), which
// ends once IsDone is true.
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"

namespace AssetBundles {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // True keeps the operation in the manager's list of operations in progress.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        const auto request = Request();
        return request && request->isDone() ? request->template GetAsset<T>() : nullptr;
    }

protected:
    virtual std::shared_ptr<engine::AssetBundleRequest> Request() const = 0;
};

// One named asset of one type from one bundle, loaded once the bundle is.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetType type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

    bool Update() override;
    bool IsDone() const override;

    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    engine::AssetType m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;

protected:
    std::shared_ptr<engine::AssetBundleRequest> Request() const override { return m_Request; }
};

// The manifest asset of the manifest bundle; stores the manifest when it is read.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName)
        : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName), engine::AssetType::Manifest) {}
    bool Update() override;
};

}  // namespace AssetBundles
