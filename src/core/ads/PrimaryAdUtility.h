#pragma once
// PrimaryAdUtility: the game's wrapper of the primary ad network (bottom banner,
// interstitials, rewarded videos). It lives on the application manager's object and is
// reached through SystemManager::PrimaryAds(). The network answers with event messages
// on later frames; OnAdEventReceived turns the seven that matter into the waiting
// callbacks and the next preloads.
//
// A rewarded video reports true only for a completed view (REWARDAPPROVEDINFO); a
// rejected or timed-out reward, or a video hidden without any reward message, reports false.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace platform {
class PrimaryAdNetwork;
}

class PrimaryAdUtility : public engine::Component {
public:
    using AdCompletion = std::function<void(bool isSuccess)>;

    // Seconds before the first preload.
    float PRELOAD_DELAY = 3.0f;
    // Every n-th interstitial request reaches a network (the 1st, n+1-th, ...); 0: the first only.
    std::uint8_t INTERSTITIAL_FREQUENCY = 3;
    // Built by Initialize; counts every request it is asked about.
    std::function<bool()> checkFrequency;

    // The caller waiting for the rewarded video now showing, and for the banner's first
    // result: this wrapper's, so a new one starts without them.
    AdCompletion rewardCompletion;
    // Told once when that video has begun to play.
    std::function<void()> rewardStarted;
    AdCompletion bannerCompletion;

    // The network's event messages, each text equal to its name.
    static constexpr const char* LOADEDINTER = "LOADEDINTER";
    static constexpr const char* LOADEDREWARDED = "LOADEDREWARDED";
    static constexpr const char* LOADINTERFAILED = "LOADINTERFAILED";
    static constexpr const char* LOADREWARDEDFAILED = "LOADREWARDEDFAILED";
    static constexpr const char* LOADEDBANNER = "LOADEDBANNER";
    static constexpr const char* LOADBANNERFAILED = "LOADBANNERFAILED";
    static constexpr const char* DISPLAYEDINTER = "DISPLAYEDINTER";
    static constexpr const char* DISPLAYEDREWARDED = "DISPLAYEDREWARDED";
    static constexpr const char* DISPLAYEDBANNER = "DISPLAYEDBANNER";
    static constexpr const char* CLICKED = "CLICKED";
    static constexpr const char* HIDDENINTER = "HIDDENINTER";
    static constexpr const char* HIDDENREWARDED = "HIDDENREWARDED";
    static constexpr const char* HIDDENBANNER = "HIDDENBANNER";
    static constexpr const char* VIDEOBEGAN = "VIDEOBEGAN";
    static constexpr const char* VIDEOSTOPPED = "VIDEOSTOPPED";
    static constexpr const char* REWARDAPPROVED = "REWARDAPPROVED";
    static constexpr const char* REWARDREJECTED = "REWARDREJECTED";
    static constexpr const char* REWARDTIMEOUT = "REWARDTIMEOUT";
    static constexpr const char* USERCLOSEDEARLY = "USERCLOSEDEARLY";
    static constexpr const char* REWARDAPPROVEDINFO = "REWARDAPPROVEDINFO";
    static constexpr const char* OPENEDFULLSCREEN = "OPENEDFULLSCREEN";
    static constexpr const char* CLOSEDFULLSCREEN = "CLOSEDFULLSCREEN";
    static constexpr const char* LEFTAPPLICATION = "LEFTAPPLICATION";
    static constexpr const char* DISPLAYFAILED = "DISPLAYFAILED";

    // The network's key comes from the setting "ads.primary-sdk-key" (none built in).
    static std::string SDK_KEY();

    // Key, initialisation, this object as the receiver of the network's messages, the
    // preload routine, and the frequency test.
    void Initialize();
    void ShowBanner(AdCompletion completion);
    // Frequency test false: nothing, completion not called. Else a preloaded interstitial
    // shows and completion(true); none ready: a preload is asked for and completion(false).
    void ShowInterstitial(AdCompletion completion);
    // A ready video shows and completion waits for its reward message (started, when given,
    // is told once it plays); none ready: a load is asked for and completion(false) at once.
    void ShowRewardedInterstitial(AdCompletion completion, std::function<void()> started = {});
    void OnAdEventReceived(const std::string& ev);

    // Whether a rewarded video would show now.
    bool IsRewardedVideoReady() const;

    // The test of one request: true for f mod n == 0 (n = frequency; only f == 0 for n == 0),
    // f counting from 0.
    static std::function<bool()> MakeFrequencyTest(std::uint8_t frequency);

private:
    static platform::PrimaryAdNetwork& Network();
};
