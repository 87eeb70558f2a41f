#pragma once
// GameLogic: the controller of scene "game", the shop floor. It keeps the seated customer
// and the table areas with their orders, and runs the floor's clock: each frame it counts
// down the two counters of the saved table (the next order, the next customer), places
// orders, changes customers with their staging, collects orders into money, answers the
// full heart meter, and catches up on the time the application spent paused.
//
// Its operations are grouped by file: state, start-up and the per-frame step
// (GameLogic.cpp), orders (GameLogic_Orders.cpp), pause and resume (GameLogic_Pause.cpp),
// the customer change and its staging (GameLogic_Change.cpp), the phone, money
// milestones and the sibling title's visit (GameLogic_Calls.cpp), the floor extras
// (GameLogic_Extras*.cpp: buttons, badges, login bonus, share and video bonuses,
// cross-promotion, purchase grant) and the floor tutorial (GameLogic_Tutorial.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/SystemManager.h"
#include "engine/DateTime.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "floor/ProductItem.h"
#include "engine/tween/Tween.h"
#include "ui/header/Header.h"

class OrvellApps;

namespace Tabula {
struct CustomersRow;
struct ProductsRow;
}  // namespace Tabula

class GameLogic : public engine::Component {
public:
    enum class CustomerMode : std::int32_t { Normal = 0, Event_Ticket = 1, Event_Dia = 2, Event_Timer = 3 };
    enum class ButtonIndex : std::int32_t { Settings = 0, Dia = 1, Chat = 2, Phone = 3, Sales = 4, Movie = 5 };

    // --- Scene data ---
    engine::GameObject* debugPanel = nullptr;
    engine::Image* imgSofa = nullptr;
    engine::GameObject* charactersArea = nullptr;  // the heroine and the customer
    engine::GameObject* customerArea = nullptr;    // the seated customer's figure is its only child
    engine::SkeletonAnimation* animeCharacter = nullptr;  // the heroine
    engine::SkeletonAnimation* animeCustomer = nullptr;   // replaced with every loaded figure
    const Tabula::CustomersRow* playCustomer = nullptr;
    engine::SkeletonAnimation* animeEventEffect = nullptr;
    engine::GameObject* eventEffectFrame = nullptr;
    ::Header* header = nullptr;  // the status header; other screens refresh it through Instance()
    engine::Text* txtCheer = nullptr;
    engine::GameObject* lineBadgeFrame = nullptr;
    engine::Text* txtLineBadgeValue = nullptr;
    engine::GameObject* ticketBadgeFrame = nullptr;
    engine::Text* txtTicketBadgeValue = nullptr;
    std::vector<engine::Button*> uiButtons;  // by ButtonIndex
    // Makes one order's item under the given anchor (the product template).
    std::function<ProductItem*(engine::GameObject* parent)> ProductItemPrefab;
    std::vector<engine::GameObject*> adventAreas;  // one anchor per table area
    // --- State ---
    std::map<std::int32_t, bool> areaIndexNode;  // area -> free
    bool isMoveAdVibeMode = false;
    bool isResumeFinished = false;
    bool IsEventModeWait = false;
    bool IsCharacterChangeWait = false;  // the busy flag: stops the floor's clock
    engine::DateTime pausingDateTime = engine::DateTime::MinValue();
    CustomerMode customerMode = CustomerMode::Normal;

    // The controller of the loaded scene (nullptr outside scene "game").
    static GameLogic* Instance() { return instance.Get(); }

    // --- Table, orders, clock (GameLogic.cpp, GameLogic_Orders.cpp) ---
    void UpdateShopStage();
    void RandomSetProduct();
    void SetProduct(const Tabula::ProductsRow* product);
    void SetProductItem(std::int32_t areaIndex, const Tabula::ProductsRow* product);
    void GetProduct(std::int32_t areaIndex, const Tabula::ProductsRow* product);
    void HighPriceProductCall();
    void CustomerCall();
    void ProductsCall();
    // The order catch-up for a pause of that many seconds.
    void ProductsCall(float seconds);
    void ResumeGameData();
    // The orders on show, by area (what a player sees on the table).
    std::map<std::int32_t, const Tabula::ProductsRow*> ShownOrders() const;

    // --- Customer change (GameLogic_Change.cpp) ---
    void ChangeCustomer(CustomerMode cm, const Tabula::CustomersRow* customer);
    void ChangeCustomerStaging();
    engine::Routine SetCustomerCharacter(float wait, std::function<void()> provisional, std::function<void()> completion);
    void OnCompletePlayerAnimation(engine::anim::AnimationState& state, int trackIndex, int loopCount);
    void OnCompleteEventStart(engine::anim::AnimationState& state, int trackIndex, int loopCount);
    // Plays the event customer's "start" with its completion attached first; false when
    // there is no figure or no such animation, so the caller seats the customer itself.
    bool PlayEventStart();

    // --- Phone, milestones, sibling visit (GameLogic_Calls.cpp) ---
    SystemManager::SpecialEvent CheckSpecialEvent();
    engine::Routine PlaySpecialEvent(SystemManager::SpecialEvent specialEvent, std::function<void()> Finish);
    void OnClickPhone();
    void OnSalvora1Installed();
    engine::Routine InstalledEventWait();

    // --- Floor extras (GameLogic_Extras.cpp) ---
    void ShowPRApps();
    void CheckLoginBonus(std::function<void()> completion);
    void EnableButtons(bool isEnable);
    void EnableButton(bool isEnable, ButtonIndex index);
    void UpdateLineBadge();
    void UpdateEventTicketBadge();
    void CheckMovieEvent();
    void UpdateSofa();
    void PurchaseSuccess(const std::string& productId);
    void ResumeCompletion();

    // --- Floor tutorial (GameLogic_Tutorial.cpp) ---
    // Prepares the current tutorial scene and shows its pages; FinishTutorial runs after
    // the last one. HeartTap is the footer's floating-heart hook.
    void ShowTutorial();
    void FinishTutorial();
    void HeartTap();
    // --- end of floor tutorial ---

    // How long an agreed movie interstitial may take to start before the change goes on
    // without it; once it plays, the change waits for its end.
    static constexpr float MovieAnswerTimeout = 10.0f;

    // --- Floor buttons, badges, bonuses, cross-promotion (GameLogic_Extras*.cpp) ---
    engine::GameObject* prAppsParent = nullptr;  // the cross-promotion tiles' container
    // Makes one cross-promotion tile under the given container (the tile template).
    std::function<OrvellApps*(engine::GameObject* parent)> PRAppsItemPrefab;
    // The movie button shakes this long, this many degrees about z.
    static constexpr float MovieVibrationSeconds = 10.0f;
    static constexpr float MovieVibrationDegrees = 10.0f;
    void OnClickSettings();
    void OnClickDiaItems();
    void OnClickChat();
    void OnClickShare();
    void OnClickMovieAd();
    void PhoneShakeFisnished();
    void MovieSuccess();
    // --- end of the floor extras' block ---

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Pause();
    void Resume();
    void RebuildAreas();
    void ClearTable();
    // Orders on show are placed again, in their order, on the lowest areas of the table.
    void ReseatShownOrders();
    void ChangeProvisional();
    void ChangeCompletion();
    void EventEntrance();
    void NormalEntrance();
    void MovieInterstitialOffer();
    void AfterMovieOffer(bool fullTable);
    void PhoneDiaCheck();
    void PhoneTicketYes();
    void PhoneDiaDialog(const std::string& text);
    void PlayCustomerLoop();
    void ShowEventEffect(bool shown);
    engine::Button* Button(ButtonIndex index) const;
    // Purchase grant and the home-screen interstitial: floor extras.
    void InstallPurchaseGrant();
    void ShowHomeScreenInterstitial();
    void HideAdHeader();
    std::string PhoneText(bool diamond) const;

    static inline engine::WeakRef<GameLogic> instance;
    const Tabula::CustomersRow* leavingCustomer_ = nullptr;
    int eventStartHandler_ = 0;   // the event customer's "start" completion handler, 0 when none
    int heroineHandler_ = 0;
    engine::HookTokens layerHooks_;  // what the layers below ask of this floor, while it lives
    int changeSerial_ = 0;        // tells the answers of an earlier change's offer apart
    bool offerAnswered_ = false;
    bool offerPlaying_ = false;   // the agreed video has begun: no time-out any more

    // --- Floor extras' own state ---
    void ShareCompletion(bool isSucceeded);
    void ShowMovieButton();
    void FillPRApps(const std::string& body, const std::string& listAddress);
    engine::tween::TweenHandle movieShake_;
    // --- end of the floor extras' state ---
};
