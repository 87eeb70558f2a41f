/*
 * Starts the shop floor, puts the saved table back on show and then runs its clock. Start installs
 * the hooks, sets buttons and badges for the tutorial or the normal game, and calls
 * ResumeGameData, which seats the saved customer and shows its orders again. From then on Update
 * counts down two counters kept in the save: one places orders, the other starts a customer
 * change. Both stand still while the rotation is busy. Wire must run before Start, since the
 * figures, buttons and areas come from the scene it stores.
 */
#include "floor/GameLogic.h"

#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/loop/Time.h"
#include "floor/FloorShell.h"
#include "ui/footer/Footer.h"
#include "ui/header/Header.h"
#include "platform/Ads.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

::SaveData& Save() { return SystemManager::SaveData(); }

}  // namespace

shopfloor::FloorLink* shopfloor::FloorLink::Current() { return GameLogic::Instance(); }

void GameLogic::Awake() { instance = this; }

void GameLogic::Wire(shopfloor::FloorScene scene) {
    scene_ = std::move(scene);
    // Reads scene_, not the parameter, which has been moved from by now.
    orders_.Wire(scene_.adventAreas, scene_.ProductItemPrefab);
}

void GameLogic::OnDestroy() {
    // Only the registered floor clears the reference: if a newer one has already run its Awake,
    // its registration stays.
    if (instance.Get() == this) instance.Reset();
}

void GameLogic::Start() {
    extras_.InstallPurchaseGrant();
    layerHooks_.Add(engine::Hooks::Install<SystemManager::Salvora1InstalledEvent>(
        engine::BindWeak(this, [this] { OnSalvora1Installed(); })));

    shopfloor::shell::SetActiveFooter(true);
    shopfloor::shell::SetHeartMeterMaxEvent(engine::BindWeak(this, [this] { HighPriceProductCall(); }));
    shopfloor::shell::SetHeartTap(engine::BindWeak(this, [this] { tutorial_.HeartTap(); }));
    layerHooks_.Add(engine::Hooks::Install<Footer::ShowGameTutorial>([] {
        // The floor is looked up at each call, so the hook holds no pointer and does nothing once
        // the floor is gone.
        if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
    }));

    if (scene_.animeCharacter && scene_.animeCharacter->HasData()) {
        // One handler serves the heroine for the whole scene. It acts on tracks 1 (exit) and 2
        // (entrance), so the track 0 loop started below completes without effect.
        heroineHandler_ = scene_.animeCharacter->state().AddCompleteHandler(
            engine::BindWeak(this, [this](engine::anim::AnimationState& state, int track, int loops) {
                OnCompletePlayerAnimation(state, track, loops);
            }));
        scene_.animeCharacter->state().SetAnimation(0, Save().PlayerAnimation(TevriAnimeState::Normal), true);
    }

    if (TutorialManager::IsFinished()) {
        if (auto* sales = scene_.Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(Save().IsShareBonus());
        extras_.ShowPRApps();
        extras_.CheckLoginBonus(engine::BindWeak(this, [this] { extras_.ShowHomeScreenInterstitial(); }));
    } else {
        if (auto* sales = scene_.Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(true);
        ShowTutorial();
        extras_.EnableButtons(false);
        shopfloor::shell::EnableFooterButtons(false);
    }

    platform::CurrentAds().HideSecondaryBanner(1);
    // Must come before ResumeGameData: the areas built here are what the saved orders are checked
    // against.
    UpdateShopStage();
    extras_.UpdateLineBadge();
    extras_.UpdateEventTicketBadge();
    ResumeGameData();
    extras_.CheckMovieEvent();
    UpdateHeader();
}

void GameLogic::Update() {
    if (rotation_.IsBusy()) return;
    if (TutorialManager::IsFinished()) {
        // Busy is not tested again between the two calls, so an order can still be placed in the
        // frame that starts a change; ChangeProvisional clears the table later.
        CustomerCall();
        ProductsCall();
        return;
    }
    // In the tutorial only the mafia event runs the clock: its customer keeps ordering
    // and is held at the table until the player has 30,000.
    if (TutorialManager::IsGameTutorials() && TutorialManager::GetScene() == TutorialManager::Scene::MafieEvent &&
        rotation_.Seated() && !rotation_.Seated()->_Enable) {
        TableData& table = Save().TableData;
        // Below 30,000 the counter is lifted back to 0.5 before CustomerCall subtracts the frame:
        // 0.5 - 0.02 = 0.48 stays above zero, so no change starts. At 30,000 the lift stops and
        // the counter runs out.
        if (Save().Money <= 29'999 && table.CustomerChangeTimeCount <= 0.5f) table.CustomerChangeTimeCount = 0.5f;
        ProductsCall();
        CustomerCall();
    }
}

void GameLogic::CustomerCall() {
    TableData& table = Save().TableData;
    table.CustomerChangeTimeCount -= engine::Time::deltaTime();
    if (table.CustomerChangeTimeCount > 0.0f) return;
    // A due timer event is held back while IsMovieShaking is true; a normal customer comes
    // instead.
    const bool timerEvent = Save().CanCustomerSpecialEvent() && !extras_.IsMovieShaking();
    ChangeCustomer(timerEvent ? CustomerMode::Event_Timer : CustomerMode::Normal, nullptr);
}

void GameLogic::ProductsCall() {
    TableData& table = Save().TableData;
    table.ProductCallTimeCount -= engine::Time::deltaTime();
    if (table.ProductCallTimeCount > 0.0f) return;
    // Set anew rather than added to, so the overshoot is dropped: a counter of 0.01 after a 0.03
    // frame stands at -0.02 and restarts at the full interval.
    table.ProductCallTimeCount = rotation_.Seated() ? Utilities::ExtendObject::ProductCallTime(*rotation_.Seated())
                                              : Utilities::GameSettings::ProductCallTime;
    RandomSetProduct();
}

void GameLogic::RebuildAreas() {
    const Tabula::ShopsRow* shop = Save().CurrentShop();
    // Without a current shop the table has no areas.
    orders_.Rebuild(shop ? shop->_TableSize : 0);
}

void GameLogic::UpdateShopStage() {
    extras_.UpdateSofa();
    RebuildAreas();
    orders_.Reseat(Save().TableData.TableItems);
}

void GameLogic::ResumeGameData() {
    isResumeFinished_ = false;
    rotation_.Seat(Save().TableData.CustomerData());
    if (!rotation_.Seated()) {
        engine::Log::Warning("The saved customer " + std::to_string(Save().TableData.CustomerID) +
                             " is not in the table; customer 1 is seated");
        rotation_.Seat(Tabula::Customers::Instance().GetRow(Tabula::Customers::rowIds::ID_1));
        // The save is corrected too, so the next start finds a customer that exists.
        Save().TableData.CustomerID = rotation_.Seated()->_CustomerID;
    }
    StartCoroutine(SetCustomerCharacter(
        0.1f,
        [this] {
            // Saved orders are shown again only: not recorded twice, not sounded. Records
            // that cannot stand on this table (outside it, a second order on one area, an
            // unknown product) are left out of the table and of the save alike.
            std::vector<TableItem>& saved = Save().TableData.TableItems;
            std::vector<TableItem> kept;
            bool logged = false;
            for (const TableItem& item : saved) {
                const bool inside = orders_.Contains(item.AreaIndex);
                // IsFree is asked only about an area on the table. With saved areas 1, 2, 2 the
                // second 2 is repeated, because the first was put on show one pass earlier.
                const bool repeated = inside && !orders_.IsFree(item.AreaIndex);
                const Tabula::ProductsRow* product = Tabula::Products::Instance().Find(item.ProductID);
                if (!inside || repeated || !product) {
                    if (!logged)
                        engine::Log::Warning("Saved orders that do not fit the table are left out (area " +
                                             std::to_string(item.AreaIndex) + ", product " +
                                             std::to_string(item.ProductID) + ")");
                    logged = true;
                    continue;
                }
                kept.push_back(item);
                SetProductItem(item.AreaIndex, product);
            }
            // Replaced after the loop, as saved is the very list being walked.
            saved = std::move(kept);
        },
        [this] {
            isResumeFinished_ = true;
            // A saved event customer gets its music and effect back without playing its entrance
            // again.
            if (rotation_.Seated() && !rotation_.Seated()->_Enable) {
                SoundManager::PlayBGM(BGM::Table_Event, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
                ShowEventEffect(true);
            }
            shopfloor::shell::CurtainOpen(1.0f, nullptr);
            PlayCustomerLoop();
        }));
}

void GameLogic::PlayCustomerLoop() {
    if (animeCustomer_ && animeCustomer_->HasData()) animeCustomer_->state().SetAnimation(0, "animation", true);
}

void GameLogic::ShowEventEffect(bool shown) {
    if (scene_.eventEffectFrame) scene_.eventEffectFrame->SetActive(shown);
    if (!scene_.animeEventEffect) return;
    if (shown) {
        scene_.animeEventEffect->gameObject()->SetActive(true);
        if (scene_.animeEventEffect->HasData()) scene_.animeEventEffect->state().SetAnimation(0, "effect", true);
    } else {
        if (scene_.animeEventEffect->HasData()) scene_.animeEventEffect->state().ClearTracks();
        scene_.animeEventEffect->gameObject()->SetActive(false);
    }
}

void GameLogic::UpdateHeader() {
    if (scene_.header) scene_.header->UpdateState();
}

void GameLogic::UpdateLineBadge() { extras_.UpdateLineBadge(); }

void GameLogic::ShowTutorial() { tutorial_.Show(); }

void GameLogic::PlayHeroineLoop(const std::string& animation) {
    if (scene_.animeCharacter && scene_.animeCharacter->HasData()) scene_.animeCharacter->state().SetAnimation(0, animation, true);
}
