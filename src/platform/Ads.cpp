#include "platform/Ads.h"

#include "engine/loop/MainThreadQueue.h"

namespace platform {
namespace {

std::unique_ptr<AdsFacade>& Facade() {
    static std::unique_ptr<AdsFacade> facade = std::make_unique<NoAds>();
    return facade;
}

}  // namespace

void NoAds::ShowPrimaryBanner(std::function<void(bool loaded)> completion) {
    if (completion) engine::MainThreadQueue::Post([completion = std::move(completion)] { completion(false); });
}

AdsFacade& CurrentAds() { return *Facade(); }

void SetAds(std::unique_ptr<AdsFacade> ads) { Facade() = ads ? std::move(ads) : std::make_unique<NoAds>(); }

}  // namespace platform
