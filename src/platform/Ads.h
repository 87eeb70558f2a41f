#pragma once
// The ad networks as the application manager's start step sets them up: the primary
// network's initialisation and bottom banner, the secondary network's banner slots and
// movie status target, and the third network's automatic caching. The advertising layer
// installs its own facade with SetAds; until then the default shows nothing and reports
// the primary banner as failed, on a later frame like any network answer.
#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"

namespace platform {

class AdsFacade {
public:
    virtual ~AdsFacade() = default;
    // The secondary network's rewarded-movie and movie-interstitial statuses go to target.
    virtual void SetSecondaryMovieMessageTarget(engine::WeakRef<engine::GameObject> target) = 0;
    virtual void InitializePrimary() = 0;
    // The primary bottom banner; completion(true) once it loaded, (false) when it failed.
    virtual void ShowPrimaryBanner(std::function<void(bool loaded)> completion) = 0;
    virtual void ShowSecondaryBanner(int slot) = 0;
    virtual void HideSecondaryBanner(int slot) = 0;
    virtual void SetTertiaryAutoCache(bool enabled) = 0;
};

// No ad network: nothing shown, the primary banner fails.
class NoAds final : public AdsFacade {
public:
    void SetSecondaryMovieMessageTarget(engine::WeakRef<engine::GameObject>) override {}
    void InitializePrimary() override {}
    void ShowPrimaryBanner(std::function<void(bool loaded)> completion) override;
    void ShowSecondaryBanner(int) override {}
    void HideSecondaryBanner(int) override {}
    void SetTertiaryAutoCache(bool) override {}
};

// The facade in use; a NoAds until one is set.
AdsFacade& CurrentAds();
// Replaces the facade; nullptr goes back to NoAds.
void SetAds(std::unique_ptr<AdsFacade> ads);

}  // namespace platform
