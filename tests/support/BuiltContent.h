#pragma once
// The content bundles as the start-up leaves them, read from the build's content. Header
// only: the support library stands below the core, the tests that load content link it.
#include <gtest/gtest.h>

#include "core/Utilities/PlayerSettingsValue.h"
#include "core/bundles/AssetBundleManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

inline void LoadBuiltContent(TestRuntime& runtime) {
    using AssetBundles::AssetBundleManager;
    AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
    auto manifest = AssetBundleManager::Initialize();
    ASSERT_TRUE(runtime.StepUntil([&] { return manifest->IsDone(); }));
    AssetBundleManager::SetSourceAssetBundleURL(Utilities::PlayerSettingsValue::URL_ASSETBUNDLE());
    bool done = false;
    AssetBundleManager::LoadingManifestAssetBundles({}, [&] { done = true; }, [&] { done = true; });
    ASSERT_TRUE(runtime.StepUntil([&] { return done && AssetBundleManager::PendingDownloads() == 0; }));
}

}  // namespace testsupport
