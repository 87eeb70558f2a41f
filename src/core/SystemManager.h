#pragma once
// SystemManager: the application manager. One scene object, created in the start-up
// scene and kept for the whole run. It owns the services with state (the save store, the
// back key, the ads, the screen capture); the concerns without state live in modules of
// their own (network dialogs, notices, special events, outside links, packs). The static
// operations the game calls are thin forwarders to the registered manager's services,
// grouped by the file that implements them.
//
// Wake: registers as the singleton, survives scene loads, fixes the interface language
// from the device language. Start: loads the save (or registers a new player), sets up
// the ads, raises InitHandler once, listens to the package check. Every frame: the back key.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/UpperLayerHooks.h"
#include "core/ads/AdService.h"
#include "core/ads/MovieAdStatus.h"
#include "core/capture/ScreenCapture.h"
#include "core/events/SpecialEvents.h"
#include "core/ads/PrimaryAdUtility.h"
#include "core/input/BackKey.h"
#include "core/net/NetworkDialogs.h"
#include "core/save/SaveData.h"
#include "core/save/SaveStore.h"
#include "core/signals/StartupSignal.h"
#include "tables/localize/InterfaceLanguage.h"

namespace engine {
class WebRequest;
class WebAddress;
class Texture;
class Routine;
}
namespace platform {
class SecondaryAdNetwork;
class TertiaryAdNetwork;
}
namespace platform::PackageCheck {
struct Result;
}
namespace Tabula {
struct DiasRow;
}

class SystemManager : public SceneSingleton<SystemManager> {
public:
    // The platform's system-language numbers of the four interface languages; the
    // localisation below the core reads the same type.
    using SupportLanguages = Tabula::InterfaceLanguage;

    // Each value is the id of the illustration the event unlocks (core/events/SpecialEvents.h).
    using SpecialEvent = ::SpecialEvent;

    // --- Start-up signal (core/signals/StartupSignal.h) ---
    using InitializeDelegate = StartupSignal::Handler;
    using InitializeEvent = StartupSignal;
    // Raised once, in the manager's start step; a handler added afterwards is never called.
    static inline InitializeEvent InitHandler;

    // --- Interface language (SystemManager_Language.cpp) ---
    // The registered manager's language; Japanase while no manager is registered.
    static SupportLanguages Language();
    // Writes the registered manager's language; does nothing without one.
    static void SetLanguage(SupportLanguages language);
    // English, Simplified and Traditional Chinese keep their language; every other device
    // language (Japanese included) gives Japanase.
    static SupportLanguages LanguageFromDevice(int systemLanguage);

    // The registered manager, without searching the scenes; nullptr when none.
    using SceneSingleton::Registered;
    // Registers a manager that lives outside the scenes (tests and tools that run without
    // the engine) when none is registered; it stays registered until it is destroyed.
    static void Register(SystemManager* manager);
    // Hands the interface language and the preference store down to the engine and the
    // tables (fonts, texts, panel rotation). Runs when a manager wakes or is registered;
    // running it again changes nothing.
    static void ConnectLowerLayers();

    // --- Save file (SystemManager_SaveFile.cpp, over core/save/SaveStore.h) ---
    // The registered manager's save store; nullptr without a manager.
    static SaveStore* Saves();
    // The registered manager's save. Throws std::logic_error when no manager is registered
    // or no save is loaded yet (IsRegistedUser tells).
    static ::SaveData& SaveData();
    // Reads datas/savedata.bin into the registered manager, then runs the launch-time
    // catch-up. No file, or one that cannot be read, leaves no save; an unreadable file is
    // first moved aside (savedata.bin.unreadable-<time>) with a log line, never overwritten.
    // One that cannot be moved aside stays, with a log line and a dialog (Retry moves it
    // again, Cancel goes on), and nothing is saved until it is moved or removed.
    static void LoadingSaveData();
    // A save is loaded (or was registered).
    static bool IsRegistedUser();
    // A new player: every preference key deleted, tutorial step FirstIntro, a fresh save
    // written at once.
    static void RegistedUserData();
    // Credits pending appeal points, then writes the whole save atomically; false (with one
    // log line) when anything fails or an unreadable save file is still in the way, and
    // memory stays as it is.
    static bool SetSaveData();
    // Credits SurplusAppealPoint level by level: each level reached unlocks its
    // illustration and opens its chat thread; the rest is added at the end.
    static void CheckSurplusAppealPoint();
    // Appeal points the item shop has granted but not yet added while its meter runs (the
    // save store's). Throws std::logic_error when no manager is registered.
    static std::int32_t& SurplusAppealPoint();
    // <data folder>/datas/savedata.bin; makes nothing (the store makes the folder before
    // its first write).
    static std::string GetSaveDataPath();

    // --- Advertising (SystemManager_Ads.cpp, over core/ads/AdService.h) ---
    // Results reach the callers only through their callbacks, on later frames. Without a
    // manager a call is dropped with a log line.
    using SecondaryMovieDelegate = AdService::MovieDelegate;
    using SecondaryMovieInterstitialDelegate = AdService::MovieDelegate;
    // The registered manager's ad service; nullptr without a manager.
    static AdService* Ads();
    // The primary wrapper on the manager's object; nullptr without a manager.
    static PrimaryAdUtility* PrimaryAds();
    // The secondary network in its three roles: banners and interstitial, rewarded movie,
    // movie interstitial.
    static platform::SecondaryAdNetwork& SecondaryAds();
    static platform::SecondaryAdNetwork& SecondaryMovieAds();
    static platform::SecondaryAdNetwork& SecondaryMovieInterstitialAds();
    static platform::TertiaryAdNetwork& TertiaryAds();
    // The menu interstitial: the primary one, else the secondary network's (slot 0); the
    // primary frequency test decides whether either is asked at all.
    static void ShowInterstitialAd();
    // The rewarded movie. successCompletion(true) after a completed primary view, (false)
    // after a primary view that ended without reward. No primary video ready: the
    // secondary movie plays and its statuses go to completion (NotPrepared when it is not
    // prepared either).
    static void MovieAdStart(SecondaryMovieDelegate completion, PrimaryAdUtility::AdCompletion successCompletion);
    // The movie interstitial: the primary rewarded video; successCompletion with the view's
    // reward flag when it ends. None ready: complete(FailedPlaying) on the next frame, so
    // the caller goes on.
    static void MovieInterstitialAdStart(SecondaryMovieInterstitialDelegate complete,
                                         PrimaryAdUtility::AdCompletion successCompletion);
    // The third network's interstitial for that location when one is cached; else it asks
    // for one (a later call may show it).
    static void TertiaryAds_ShowInterstitialAD(const std::string& locationName);
    // Status messages of the secondary movies: the status number first, the ad's id third.
    static void MovieRewardCallback(const std::vector<std::string>& values);
    static void MovieInterstitialCallback(const std::vector<std::string>& values);
    // The content names of the finished-view analytics events.
    static constexpr const char* kRewardedMovieContentName = AdService::kRewardedMovieContentName;
    static constexpr const char* kMovieInterstitialContentName = AdService::kMovieInterstitialContentName;
    // The movie-interstitial frequency: counts every read; true on the first read after
    // launch and then every fifth. False without a manager.
    static bool CanInterstitalAdStart();

    // --- Network (SystemManager_Network.cpp, over core/net/NetworkDialogs.h) ---
    using ResponseCallback = net::ResponseCallback;
    // GET of url with a 120-second time-out, hosted on the manager's object so it outlives
    // scene changes; the result comes only through the callbacks, each of which may be
    // empty. Without network, or when the request fails or times out and the caller gave
    // no handler for that, the network-error dialog shows, and its Retry repeats the call.
    // The address carries its origin (a setting or a downloaded document), which decides
    // the schemes it may use.
    static void NetworkConnection(const engine::WebAddress& url, ResponseCallback Done,
                                  std::function<void()> ConnectError, ResponseCallback Fail,
                                  std::function<void()> Disposed);
    // An empty title shows the localized NetworkErrorMessage. Retry only: an OK-style
    // dialog whose one button reads Retry; with Cancel: Yes/No, Retry and Cancel.
    static void ShowNetWorkErrorDialog(const std::string& title, std::function<void()> Retry, std::function<void()> Cancel);
    // The OK-style dialog with its usual button label.
    static void ShowNetWorkErrorDialog(const std::string& title, std::function<void()> OK);
    // What the network-error dialog asks the dialog layer to show (core::hooks::
    // ShowNetworkErrorDialog); until that layer is there, the dialog is only logged.
    using NetworkErrorDialog = core::NetworkErrorDialog;

    // --- Delayed callbacks (SystemManager_Delayed.cpp) ---
    // Held by the caller's object (engine::Component::CallAfter), so a call dies with its
    // caller: once the caller's destroy is pending or done, act never runs. A hidden
    // caller still gets it. A call that must outlive its caller passes an object that
    // lasts, such as PersistentHost(). Without a caller (or without act) the call is
    // dropped with a log line.
    // act runs in the next frame, never in the calling one.
    static void CallWaitForOneFrame(engine::Component* caller, std::function<void()> act);
    // act runs once seconds of scaled game time have passed.
    static void CallWaitForSeconds(engine::Component* caller, float seconds, std::function<void()> act);
    // The manager's own object, kept across every scene load; nullptr without a manager.
    static engine::Component* PersistentHost();

    // --- Back key and quit question (SystemManager_BackKey.cpp, over core/input/BackKey.h) ---
    // The back key (Escape) is checked every frame in Update.

    // The quit question, at most one at a time: Yes quits, No closes it.
    static void ShowQuitMessage();
    // True while the quit question is open.
    static bool IsQuitMessageShown();
    // What the quit question asks the dialog layer to show (core::hooks::ShowQuitDialog);
    // until that layer is there, the back key only logs.
    using QuitDialog = core::QuitDialog;

    // --- Once-a-day notices (SystemManager_Notices.cpp, over core/notices/DailyNotices.h) ---
    // true switches the notice off for today (the key holds today's short date text);
    // false switches it on again (the key is deleted).
    static void SetInformation(bool isLock);
    static void SetTipsCheck(bool isLock);
    static void SetTextADCheck(bool isLock);
    // False only while the stored text equals today's short date text.
    static bool CanShowInformation();
    static bool CanShowTips();
    static bool CanShowTextAD();

    // --- Special events (SystemManager_SpecialEvent.cpp, over core/events/SpecialEvents.h) ---
    // The event when it is due, else Noting; an event whose illustration is recorded (in
    // any state) never comes again. Changes nothing.
    static SpecialEvent SpecialEventCheck(SpecialEvent checkSpecialEvent);

    // --- Sibling title and outside links (SystemManager_Links.cpp, over core/links/OutsideLinks.h) ---
    // Asks the platform whether the sibling title is installed; the answer arrives later
    // at OnPackageCheckResult.
    static void CheckInstallSalvora1();
    // The slot the shop floor fills each time its scene starts; run when the sibling title
    // is found and its event is due.
    using Salvora1InstalledEvent = core::hooks::Salvora1Installed;
    void OnPackageCheckResult(const platform::PackageCheck::Result& result);
    void Salvora1Installed();
    // Opens the maker's social-network page in the browser (it checks nothing).
    static void CheckTwitterInstalled();
    // Opens a new support mail (a mailto link: subject, device information in the body).
    static void SendMail();

    // --- Screen capture (SystemManager_Capture.cpp, over core/capture/ScreenCapture.h) ---
    // The picture read back from a capture file; nullptr when it could not be read.
    using CaptureDelegate = ScreenCapture::Delegate;
    // One frame later captures the screen into datas/<name> of the data folder (a capture
    // of the same name is replaced); one frame after that reads the file back and hands
    // the picture to after. Without a manager, after(nullptr) on the next frame.
    static void TakeCapture(const std::string& name, CaptureDelegate after);
    // <data folder>/datas/<name>.
    static std::string GetScreenShotPath(const std::string& name);
    // Reads the capture back through a file:// request and calls Completion once with it.
    static engine::Routine LoadingCapture(std::string name, CaptureDelegate Completion);

    // --- Paid-currency packs (SystemManager_Purchase.cpp, over core/packs/DiaPacks.h) ---
    // The table spells the maker word "jp.orVell", the store "jp.orvell": reverse false
    // turns the table's form into the store's, true the store's into the table's.
    static std::string GetIdentifier(const std::string& Identifier, bool reverse);
    // The first pack whose id equals Identifier exactly (the table's form), or nullptr.
    static const Tabula::DiasRow* GetPurchaseItem(const std::string& Identifier);
    // The one-time pack was bought; setting false is ignored.
    static bool IsFirstDiaItemPurcharse();
    static void SetIsFirstDiaItemPurcharse(bool bought);
    // Set and cleared by the item shop while a level-up runs; only kept here.
    static inline bool IsLevelUP = false;

    SystemManager() = default;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void ShowSaveFileInTheWayDialog();
    static void RetryMovingSaveFileAside();

    SaveStore saves_;
    BackKey backKey_;
    AdService ads_{*this};
    ScreenCapture capture_{*this};
    SupportLanguages _language = SupportLanguages::Japanase;
};
