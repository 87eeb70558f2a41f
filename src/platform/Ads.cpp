/*
 * Holds the one ad facade in use and the default that answers a banner request with a failure
 * message.
 */
#include "platform/Ads.h"

#include "engine/loop/MainThreadQueue.h"

namespace platform {
namespace {

std::unique_ptr<AdsFacade>& Facade() {
    static std::unique_ptr<AdsFacade> facade = std::make_unique<NoAds>();
    return facade;
}

}  // namespace

void NoAds::SetEventReceiver(engine::WeakRef<engine::Object> owner, AdEventReceiver receiver) {
    owner_ = std::move(owner);
    receiver_ = std::move(receiver);
}

void NoAds::ShowBanner() {
    if (!receiver_ || !owner_) return;
    // Posted with its own copy of the receiver, so a later SetEventReceiver does not affect this
    // message.
    engine::MainThreadQueue::Post(owner_, [receiver = receiver_] { receiver("LOADBANNERFAILED"); });
}

AdsFacade& CurrentAds() { return *Facade(); }

// Destroys the previous facade, so references from CurrentAds must not be kept across this call.
void SetAds(std::unique_ptr<AdsFacade> ads) { Facade() = ads ? std::move(ads) : std::make_unique<NoAds>(); }

}  // namespace platform
