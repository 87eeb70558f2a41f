#pragma once
// GameLogic: the controller of scene "game", the shop floor. It runs the floor's clock:
// each frame it counts down the two counters of the saved table (the next order, the next
// customer), places orders, changes customers with their staging, collects orders into
// money, answers the full heart meter, and catches up on the time the application spent
// paused. Its state is in the parts it owns: the order table, the customer rotation, the
// floor extras and the floor tutorial (floor/parts/). The screens above reach it through
// FloorLink.
//
// Its operations are grouped by file: start-up and the per-frame step (GameLogic.cpp),
// orders (GameLogic_Orders.cpp), pause and resume (GameLogic_Pause.cpp), the customer
// change and its staging (GameLogic_Change.cpp, GameLogic_Offer.cpp), and the phone, money
// milestones and the sibling title's visit (GameLogic_Calls.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/SystemManager.h"
#include "engine/DateTime.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "floor/FloorLink.h"
#include "floor/ProductItem.h"
#include "floor/parts/CustomerRotation.h"
#include "floor/parts/FloorExtras.h"
#include "floor/parts/FloorScene.h"
#include "floor/parts/FloorTutorial.h"
#include "floor/parts/OrderTable.h"

namespace Tabula {
struct CustomersRow;
struct ProductsRow;
}  // namespace Tabula

class GameLogic : public engine::Component, public shopfloor::FloorLink {
public:
    using CustomerMode = shopfloor::CustomerMode;
    using ButtonIndex = shopfloor::ButtonIndex;

    // The controller of the loaded scene (nullptr outside scene "game").
    static GameLogic* Instance() { return instance.Get(); }

    // The scene's objects, taken once before the start.
    void Wire(shopfloor::FloorScene scene);
    const shopfloor::FloorScene& Scene() const { return scene_; }

    // --- The parts ---
    shopfloor::OrderTable& Orders() { return orders_; }
    const shopfloor::OrderTable& Orders() const { return orders_; }
    shopfloor::CustomerRotation& Rotation() { return rotation_; }
    const shopfloor::CustomerRotation& Rotation() const { return rotation_; }
    shopfloor::FloorExtras& Extras() { return extras_; }
    shopfloor::FloorTutorial& Tutorial() { return tutorial_; }

    // The seated customer's figure, replaced with every loaded one.
    engine::SkeletonAnimation* SeatedFigure() const { return animeCustomer_; }
    // The saved table is back on show after the start.
    bool IsResumeFinished() const { return isResumeFinished_; }

    // --- FloorLink ---
    void UpdateHeader() override;
    void UpdateLineBadge() override;
    void UpdateShopStage() override;
    void ShowTutorial() override;
    bool IsCharacterChangeWait() const override { return rotation_.IsBusy(); }
    void PlayHeroineLoop(const std::string& animation) override;

    // --- Table, orders, clock (GameLogic.cpp, GameLogic_Orders.cpp) ---
    // An order of the seated customer's on the lowest free area (none on a full table).
    void RandomSetProduct();
    void SetProduct(const Tabula::ProductsRow* product);
    // The full heart meter: the dearest order, three times.
    void HighPriceProductCall();
    // The order catch-up for a pause of that many seconds.
    void ProductsCall(float seconds);
    // The orders on show, by area (what a player sees on the table).
    std::map<std::int32_t, const Tabula::ProductsRow*> ShownOrders() const { return orders_.ShownOrders(); }

    // --- Customer change (GameLogic_Change.cpp) ---
    // A change of customer, with its staging; customer, when given, is the one seated.
    void ChangeCustomer(CustomerMode cm, const Tabula::CustomersRow* customer);
    void OnCompleteEventStart(engine::anim::AnimationState& state, int trackIndex, int loopCount);
    // Plays the event customer's "start" with its completion attached first; false when
    // there is no figure or no such animation, so the caller seats the customer itself.
    bool PlayEventStart();

    // --- The phone (GameLogic_Calls.cpp) ---
    void OnClickPhone();

    // How long an agreed movie interstitial may take to start before the change goes on
    // without it; once it plays, the change waits for its end.
    static constexpr float MovieAnswerTimeout = 10.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SetProductItem(std::int32_t areaIndex, const Tabula::ProductsRow* product);
    // The collected order on that area sold for price.
    void GetProduct(std::int32_t areaIndex, const Tabula::ProductsRow* product, std::int64_t price);
    void CustomerCall();
    void ProductsCall();
    void ResumeGameData();
    void ChangeCustomerStaging();
    engine::Routine SetCustomerCharacter(float wait, std::function<void()> provisional, std::function<void()> completion);
    void OnCompletePlayerAnimation(engine::anim::AnimationState& state, int trackIndex, int loopCount);
    // Money milestones and the sibling title's visit.
    SystemManager::SpecialEvent CheckSpecialEvent();
    engine::Routine PlaySpecialEvent(SystemManager::SpecialEvent specialEvent, std::function<void()> Finish);
    void OnSalvora1Installed();
    engine::Routine InstalledEventWait();
    void Pause();
    void Resume();
    void RebuildAreas();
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
    std::string PhoneText(bool diamond) const;

    static inline engine::WeakRef<GameLogic> instance;
    shopfloor::FloorScene scene_;
    shopfloor::OrderTable orders_;
    shopfloor::CustomerRotation rotation_;
    shopfloor::FloorExtras extras_{*this};
    shopfloor::FloorTutorial tutorial_{*this};
    engine::SkeletonAnimation* animeCustomer_ = nullptr;
    bool isResumeFinished_ = false;
    engine::DateTime pausingDateTime_ = engine::DateTime::MinValue();
    int eventStartHandler_ = 0;   // the event customer's "start" completion handler, 0 when none
    int heroineHandler_ = 0;
    engine::HookTokens layerHooks_;  // what the layers below ask of this floor, while it lives
};
