#pragma once
// A bundle in the loaded registry, with how often it was asked for. Nothing unloads
// bundles, so the count only rises.
#include <memory>

#include "engine/bundles/AssetBundle.h"

namespace AssetBundles {

class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> assetBundle)
        : m_AssetBundle(std::move(assetBundle)) {}

    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
};

}  // namespace AssetBundles
