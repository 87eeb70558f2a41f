#pragma once
// InitLoader: brings the content in at start-up. Once the start-up signal is raised it
// waits for the bundle cache, reads the manifest shipped with the game, downloads every
// bundle from the content root while the meter fills, then preloads the product pictures
// and the current shop's sofa, waits for the sound bundles (the download watcher may end
// with one of them still on its way) and hands over through LoadingCompletion. Any failure (a
// bundle that does not arrive, a manifest that is missing or incomplete, a bundle failing
// after the download watcher already finished) shows the download-failure dialog, whose
// Retry starts the whole sequence again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SystemManager.h"
#include "engine/loop/Routine.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace engine {
class AssetBundle;
}

class InitLoader : public engine::Component {
public:
    // Run once every bundle is in and the preloads are done (set by InitLogic).
    std::function<void()> LoadingCompletion;
    engine::Image* imgLoading = nullptr;  // the indicator, shown while downloading
    engine::Image* imgMeter = nullptr;    // a filled image: the progress meter

    // Bundles the start-up itself needs; a manifest without them cannot start the game.
    static constexpr const char* ProductsBundle = "sprites/products";
    static constexpr const char* SofasBundle = "sprites/sofas";

    // The start-up signal handler.
    void Initialize();
    // Cache wait, manifest, then the download.
    engine::Routine _Initialize();
    // Starts the full download with the meter callbacks.
    void LoadingAseetBundles();
    // After a successful download: the preloads, then LoadingCompletion.
    engine::Routine _LoadingAssetBundles();

    float Meter() const { return imgMeter ? imgMeter->fillAmount : 0.0f; }
    // Attempts started so far (the first one and each Retry).
    int Attempts() const { return attempts_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMeter(float value);
    void SetLoadingShown(bool shown);
    void Failed(const std::string& why);
    void Retry();
    // True (after the failure path) when a required bundle has failed for this attempt.
    bool RequiredBundleFailed(const std::string& name);
    // Ends once the bundle is loaded (handed out through bundle when given) or has failed
    // (then failed_ is set).
    engine::Routine WaitForBundle(std::string name, std::shared_ptr<engine::AssetBundle>* bundle);

    SystemManager::InitializeEvent::Token token_ = 0;
    int attempts_ = 0;
    bool failed_ = false;          // this attempt has shown the failure dialog
    bool manifestFailed_ = false;  // and it failed before any bundle was asked for
};
