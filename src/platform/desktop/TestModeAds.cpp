/*
 * Answers ad requests without any network: a load only counts frames on the main-thread queue, a
 * show puts a strip or panel on the overlay, and what the player does with it goes back as
 * messages. Each network object owns a life token. Frame-delayed work and the panel callbacks that
 * use a network hold that token weakly and check it first, because a panel on the overlay can
 * outlive the network that opened it. Messages go through Target, which drops them while no
 * receiver is set, so the receiver has to be set before the first request whose answer matters.
 */
#include "platform/desktop/TestModeAds.h"

#include <cmath>
#include <set>

#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "platform/desktop/Overlay.h"

namespace platform::desktop {
namespace {

// The bottom strip fills the band below the game's frame; the header strip lies over
// the top of the frame, translucent, as the header banner of an open menu does.
constexpr engine::Color kStripColor = engine::Color::FromBytes(0x20, 0x20, 0x24, 0xb0);
constexpr engine::Color kPanelColor = engine::Color::FromBytes(0x24, 0x28, 0x33);
constexpr engine::Color kTestYellow = engine::Color::FromBytes(0xff, 0xd4, 0x4a);
constexpr float kStripHeight = kBannerBand;

// Runs fn `frames` frames from now, unless life has ended by then.
void Later(std::weak_ptr<void> life, int frames, std::function<void()> fn) {
    // Each hop through the queue uses up one frame: with frames = 2 the first hop posts again with
    // 1 and the second calls fn. The lambda is mutable so that life and fn can be moved on to the
    // next hop.
    engine::MainThreadQueue::Post([life = std::move(life), frames, fn = std::move(fn)]() mutable {
        // Checked on every hop, because callers capture a bare this in fn, and that pointer is
        // good only while the token's owner lives.
        if (life.expired()) return;
        if (frames > 1) Later(std::move(life), frames - 1, std::move(fn));
        else fn();
    });
}

// A message receiver with its owner: messages go out on the next frame, and only while
// the owner lives.
template <class Message>
struct Target {
    engine::WeakRef<engine::Object> owner;
    std::function<void(const Message&)> receiver;

    void Send(Message message) const {
        // Without a receiver the message is dropped, not kept for one that is set later.
        if (!receiver) return;
        // The receiver is copied into the posted call, so replacing this target does not redirect
        // messages that are already under way.
        engine::MainThreadQueue::Post(owner, [receiver = receiver, message = std::move(message)] { receiver(message); });
    }
};

// The receiver gets plain strings with the status first: status 3 for "test-movie" becomes {"3",
// "test", "test-movie"}.
std::vector<std::string> MovieStatus(int status, const std::string& adId) {
    return {std::to_string(status), "test", adId};
}

// Counts a video down and reports its end once.
class VideoCountdown final : public engine::Component {
public:
    float remaining = 0;
    engine::Text* label = nullptr;
    std::function<void()> completed;
    bool done = false;

protected:
    void Update() override {
        if (done) return;
        // Unscaled time keeps the countdown running at real speed whatever the game's time scale
        // is.
        remaining -= engine::Time::unscaledDeltaTime();
        if (remaining > 0) {
            // Rounded up, so 4.2 seconds left reads "5 s" and 0.3 reads "1 s"; the label cannot
            // show 0 while the reward is still pending.
            if (label) label->SetText("Reward in " + std::to_string(int(std::ceil(remaining))) + " s");
            return;
        }
        // Set before completed runs, so later updates return at once and the Close handler, which
        // reads this flag, already sees the video as finished.
        done = true;
        if (label) label->SetText("Reward earned");
        if (completed) completed();
    }
};

}  // namespace

namespace testads {

engine::GameObject* ShowBannerStrip(const std::string& name, const std::string& label, bool atTop) {
    engine::GameObject* canvas = OverlayCanvas();
    if (!canvas) return nullptr;
    // There is one strip per name. A strip that exists is only switched on again; the label and
    // atTop passed now are not applied to it.
    if (engine::GameObject* existing = canvas->FindChild(name)) {
        existing->SetActive(true);
        return existing;
    }
    engine::GameObject* strip = atTop ? Box(name, canvas, {0, 0}, {0, kStripHeight}, kStripColor)
                                      : BandNode(name, canvas, kStripHeight, kStripColor);
    if (atTop) {
        // Anchored to both ends of the top edge with the pivot on that edge, so the strip spans
        // the canvas and hangs kStripHeight down from the top. The width of 0 given to Box adds
        // nothing to the anchored width.
        strip->transform().anchorMin = {0, 1};
        strip->transform().anchorMax = {1, 1};
        strip->transform().pivot = {0.5f, 1};
    }
    // Neither the strip nor its badge takes taps, so they do not block what lies under them.
    strip->GetComponent<engine::Image>()->raycastTarget = false;
    engine::GameObject* badge = Box("TestBadge", strip, {-440, 0}, {130, 64}, kTestYellow);
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    Label(badge, "TEST", 34, engine::Color::black())->fontStyle = engine::text::FontStyle::Bold;
    Label(strip, label, 32, engine::Color::white());
    return strip;
}

// Only deactivates the strip, leaving its node for ShowBannerStrip to reuse. Without a canvas or a
// strip of that name nothing happens.
void HideBannerStrip(const std::string& name) {
    engine::GameObject* canvas = OverlayCanvas();
    if (engine::GameObject* strip = canvas ? canvas->FindChild(name) : nullptr) strip->SetActive(false);
}

// Returns the window's parent, the node whose destruction removes the whole panel, or null when no
// window could be made; closed is never called in that case.
engine::GameObject* ShowInterstitialPanel(const std::string& network, std::function<void()> closed) {
    engine::GameObject* window = ModalWindow("TestInterstitial", {900, 1300}, kPanelColor);
    if (!window) return nullptr;
    engine::GameObject* title = engine::GameObject::Create("Title", window);
    title->transform().anchoredPosition = {0, 400};
    title->transform().sizeDelta = {800, 200};
    Label(title, "<size=64>Test interstitial</size>\n" + network, 44, kTestYellow);
    engine::GameObject* dim = window->parent();
    // The button holds the panel weakly, so a press that arrives after the panel has gone neither
    // destroys it again nor calls closed.
    SetBackKeyButton(window, TextButton("Close", window, {0, -480}, {420, 140}, "Close", [dim = engine::WeakRef<engine::GameObject>(dim), closed] {
        if (!dim) return;
        engine::Destroy(dim.Get());
        if (closed) closed();
    }));
    return dim;
}

engine::GameObject* ShowVideoPanel(const std::string& network, float seconds, std::function<void()> completed,
                                   std::function<void(bool afterCompletion)> closed) {
    engine::GameObject* window = ModalWindow("TestRewardedVideo", {900, 1300}, kPanelColor);
    if (!window) return nullptr;
    engine::GameObject* title = engine::GameObject::Create("Title", window);
    title->transform().anchoredPosition = {0, 430};
    title->transform().sizeDelta = {800, 200};
    Label(title, "<size=64>Test rewarded video</size>\n" + network, 44, kTestYellow);
    engine::GameObject* screen = Box("Video", window, {0, 40}, {760, 428}, engine::Color::black());
    engine::Text* countdown = Label(screen, "", 60, engine::Color::white());
    // The counter lives on the window and goes with it, so closing the panel early also stops the
    // countdown and completed does not run.
    auto* counter = window->AddComponent<VideoCountdown>();
    counter->remaining = seconds;
    counter->label = countdown;
    counter->completed = std::move(completed);
    // Written here as well, because the counter does not touch the label before its first update.
    countdown->SetText("Reward in " + std::to_string(int(std::ceil(seconds))) + " s");
    engine::GameObject* dim = window->parent();
    engine::Button* close = TextButton("Close", window, {0, -480}, {420, 140}, "Close",
               [dim = engine::WeakRef<engine::GameObject>(dim), counter = engine::WeakRef<VideoCountdown>(counter), closed] {
                   if (!dim) return;
                   // Read before Destroy, since the counter belongs to the panel that is about to
                   // go.
                   const bool after = counter && counter->done;
                   engine::Destroy(dim.Get());
                   if (closed) closed(after);
               });
    SetBackKeyButton(window, close);
    return dim;
}

}  // namespace testads

// --- primary ---

class TestModeAds::PrimaryNetwork final : public PrimaryAdNetwork {
public:
    void SetSdkKey(const std::string&) override {}  // test mode runs without a key
    void Initialize() override { initialized_ = true; }
    void SetEventReceiver(engine::WeakRef<engine::Object> owner, AdEventReceiver receiver) override {
        target_ = {std::move(owner), std::move(receiver)};
    }
    bool IsInterstitialPreloaded() override { return interstitialReady_; }
    void PreloadInterstitial() override {
        // A request while an ad is ready or on its way is ignored, so each fill gives one
        // LOADEDINTER however often the game asks.
        if (interstitialReady_ || interstitialLoading_) return;
        interstitialLoading_ = true;
        Later(life_, kFillFrames, [this] {
            interstitialLoading_ = false;
            interstitialReady_ = true;
            target_.Send("LOADEDINTER");
        });
    }
    void ShowInterstitial() override {
        if (!interstitialReady_) {
            target_.Send("DISPLAYFAILED");
            return;
        }
        // A loaded ad is good for one showing: the next one needs a new PreloadInterstitial, and
        // until it fills ShowInterstitial answers DISPLAYFAILED.
        interstitialReady_ = false;
        target_.Send("DISPLAYEDINTER");
        testads::ShowInterstitialPanel("primary network", [this, life = std::weak_ptr<void>(life_)] {
            // The token is tested before target_ is touched, because target_ is a member of a
            // network that may be gone by now.
            if (!life.expired()) target_.Send("HIDDENINTER");
        });
    }
    bool IsRewardedVideoReady() override { return rewardedReady_; }
    void LoadRewardedVideo() override {
        if (rewardedReady_ || rewardedLoading_) return;
        rewardedLoading_ = true;
        Later(life_, kFillFrames, [this] {
            rewardedLoading_ = false;
            rewardedReady_ = true;
            target_.Send("LOADEDREWARDED");
        });
    }
    void ShowRewardedVideo() override {
        if (!rewardedReady_) {
            target_.Send("DISPLAYFAILED");
            return;
        }
        rewardedReady_ = false;
        target_.Send("DISPLAYEDREWARDED");
        target_.Send("VIDEOBEGAN");
        const std::weak_ptr<void> life = life_;
        testads::ShowVideoPanel(
            "primary network", kVideoSeconds,
            [this, life] {
                // Watched to the end, the video sends VIDEOSTOPPED and REWARDAPPROVEDINFO while
                // the panel is still open, and Close later adds HIDDENREWARDED alone. Closed
                // early, it sends VIDEOSTOPPED, USERCLOSEDEARLY and HIDDENREWARDED, all from the
                // Close handler.
                if (life.expired()) return;
                target_.Send("VIDEOSTOPPED");
                target_.Send("REWARDAPPROVEDINFO");
            },
            [this, life](bool afterCompletion) {
                if (life.expired()) return;
                if (!afterCompletion) {
                    target_.Send("VIDEOSTOPPED");
                    target_.Send("USERCLOSEDEARLY");
                }
                target_.Send("HIDDENREWARDED");
            });
    }
    void ShowBanner() override {
        // A banner needs Initialize first; before that the request is answered with
        // LOADBANNERFAILED and no strip appears.
        if (!initialized_) {
            target_.Send("LOADBANNERFAILED");
            return;
        }
        testads::ShowBannerStrip("TestBannerPrimary", "Test banner: primary network", false);
        target_.Send("LOADEDBANNER");
        target_.Send("DISPLAYEDBANNER");
    }
    void HideBanner() override {
        testads::HideBannerStrip("TestBannerPrimary");
        target_.Send("HIDDENBANNER");
    }

private:
    // The number in it is not used. This is the one lasting strong reference, so weak copies
    // expire when the network is destroyed.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    Target<std::string> target_;
    bool initialized_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedReady_ = false;
    bool rewardedLoading_ = false;
};

// --- secondary ---

class TestModeAds::SecondaryNetwork final : public SecondaryAdNetwork {
public:
    void ShowBanner(int slot) override {
        testads::ShowBannerStrip(StripName(slot), "Test banner: secondary network, slot " + std::to_string(slot),
                                 slot == 1);
    }
    // The slot number is part of the node name, so each slot has its own strip and hiding one
    // leaves the others as they are.
    void HideBanner(int slot) override { testads::HideBannerStrip(StripName(slot)); }
    void ShowInterstitial(int slot) override {
        testads::ShowInterstitialPanel("secondary network, slot " + std::to_string(slot), {});
    }
    void SetMovieRewardTarget(engine::WeakRef<engine::Object> owner, MovieStatusReceiver receiver) override {
        movieTarget_ = {std::move(owner), std::move(receiver)};
    }
    // The test movie is always prepared.
    bool IsMovieRewardPrepared() override { return true; }
    void PlayMovieReward() override {
        // The values travel as text in MovieStatus. A full view sends 2, 3, 5; a movie closed
        // early sends 2 and 5, so a missing 3 is what tells the receiver that no reward was
        // earned.
        enum { StartPlaying = 2, FinishedPlaying = 3, AdClose = 5 };
        const std::weak_ptr<void> life = life_;
        movieTarget_.Send(MovieStatus(StartPlaying, kMovieId));
        testads::ShowVideoPanel(
            "secondary network", kVideoSeconds,
            [this, life] {
                if (!life.expired()) movieTarget_.Send(MovieStatus(FinishedPlaying, kMovieId));
            },
            [this, life](bool) {
                if (!life.expired()) movieTarget_.Send(MovieStatus(AdClose, kMovieId));
            });
    }
    void SetMovieInterstitialTarget(engine::WeakRef<engine::Object> owner, MovieStatusReceiver receiver) override {
        interstitialTarget_ = {std::move(owner), std::move(receiver)};
    }

private:
    static constexpr const char* kMovieId = "test-movie";
    static std::string StripName(int slot) { return "TestBannerSecondary" + std::to_string(slot); }

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    Target<std::vector<std::string>> movieTarget_;
    Target<std::vector<std::string>> interstitialTarget_;
};

// --- third ---

class TestModeAds::TertiaryNetwork final : public TertiaryAdNetwork {
public:
    bool HasCachedInterstitial(const std::string& location) override { return cached_.count(location) > 0; }
    void ShowInterstitial(const std::string& location) override {
        // erase both tests for the ad and uses it up. A location without a cached ad shows nothing
        // and reports nothing.
        if (!cached_.erase(location)) return;
        testads::ShowInterstitialPanel("third network, " + location, [this, location, life = std::weak_ptr<void>(life_)] {
            // autoCache_ is read when the panel closes, so a change made while it is open counts
            // for this ad.
            if (!life.expired() && autoCache_) CacheInterstitial(location);
        });
    }
    void CacheInterstitial(const std::string& location) override {
        // cached_ is a set, so several requests for one location still leave a single ad to show.
        Later(life_, kFillFrames, [this, location] { cached_.insert(location); });
    }
    void SetAutoCacheAds(bool enabled) override { autoCache_ = enabled; }

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::set<std::string> cached_;
    bool autoCache_ = false;
};

TestModeAds::TestModeAds()
    : primary_(std::make_unique<PrimaryNetwork>()),
      secondary_(std::make_unique<SecondaryNetwork>()),
      tertiary_(std::make_unique<TertiaryNetwork>()) {
    OverlayCanvas();  // the banner's band is dark from the first frame
}
// Defined here because the unique_ptr members need the complete network classes, which the header
// only declares.
TestModeAds::~TestModeAds() = default;

PrimaryAdNetwork& TestModeAds::Primary() { return *primary_; }
SecondaryAdNetwork& TestModeAds::Secondary() { return *secondary_; }
TertiaryAdNetwork& TestModeAds::Tertiary() { return *tertiary_; }

}  // namespace platform::desktop
