/*
 * Holds one fixed table of setting names and hands out a view of it, which RunWithEngine passes to
 * the engine's check for unknown names.
 */
#include "app/KnownSettings.h"

#include <array>

namespace app {

std::span<const std::string_view> KnownSettings() {
    // Static, so the returned span still points at live data after the call. The size is written
    // out: a name more than 30 does not compile, and one fewer leaves an empty name at the end.
    static constexpr std::array<std::string_view, 30> kNames = {
        "content.dir",
        "url.assetbundle",
        "bundles.stall-seconds",
        "url.information-json",
        "url.app-pr",
        "url.banners",
        "url.apps",
        "url.share",
        "url.manual",
        "url.howtouse",
        "url.privacy-policy",
        "url.line-stamp",
        "url.official-twitter",
        "url.official-twitter2",
        "url.app-review.android",
        "url.app-review.ios",
        "mail.support",
        "save.cipher-key",
        "save.cipher-iv",
        "audio.output",
        "platform.installed-packages",
        "platform.ads",
        "platform.store",
        "platform.share",
        "platform.network",
        "ads.primary-sdk-key",
        "share.line-host",
        "share.twitter-page",
        "share.facebook-page",
        "webview.message-scheme",
    };
    return kNames;
}

}  // namespace app
