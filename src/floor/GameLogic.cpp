#include "floor/GameLogic.h"

#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/loop/Time.h"
#include "floor/FloorShell.h"
#include "ui/footer/Footer.h"
#include "platform/Ads.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

::SaveData& Save() { return SystemManager::SaveData(); }

}  // namespace

void GameLogic::Awake() { instance = this; }

void GameLogic::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GameLogic::Start() {
    InstallPurchaseGrant();
    layerHooks_.Add(engine::Hooks::Install<SystemManager::Salvora1InstalledEvent>(
        engine::BindWeak(this, [this] { OnSalvora1Installed(); })));

    shopfloor::shell::SetActiveFooter(true);
    shopfloor::shell::SetHeartMeterMaxEvent(engine::BindWeak(this, [this] { HighPriceProductCall(); }));
    shopfloor::shell::SetHeartTap(engine::BindWeak(this, [this] { HeartTap(); }));
    layerHooks_.Add(engine::Hooks::Install<Footer::ShowGameTutorial>([] {
        if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
    }));

    if (animeCharacter && animeCharacter->HasData()) {
        heroineHandler_ = animeCharacter->state().AddCompleteHandler(
            engine::BindWeak(this, [this](engine::anim::AnimationState& state, int track, int loops) {
                OnCompletePlayerAnimation(state, track, loops);
            }));
        animeCharacter->state().SetAnimation(0, Save().PlayerAnimation(TevriAnimeState::Normal), true);
    }

    if (TutorialManager::IsFinished()) {
        if (auto* sales = Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(Save().IsShareBonus());
        ShowPRApps();
        CheckLoginBonus(engine::BindWeak(this, [this] { ShowHomeScreenInterstitial(); }));
    } else {
        if (auto* sales = Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(true);
        ShowTutorial();
        EnableButtons(false);
        shopfloor::shell::EnableFooterButtons(false);
    }

    platform::CurrentAds().HideSecondaryBanner(1);
    UpdateShopStage();
    UpdateLineBadge();
    UpdateEventTicketBadge();
    ResumeGameData();
    CheckMovieEvent();
    if (header) header->UpdateState();
}

void GameLogic::Update() {
    if (IsCharacterChangeWait) return;
    if (TutorialManager::IsFinished()) {
        CustomerCall();
        ProductsCall();
        return;
    }
    // In the tutorial only the mafia event runs the clock: its customer keeps ordering
    // and is held at the table until the player has 30,000.
    if (TutorialManager::IsGameTutorials() && TutorialManager::GetScene() == TutorialManager::Scene::MafieEvent &&
        playCustomer && !playCustomer->_Enable) {
        TableData& table = Save().TableData;
        if (Save().Money <= 29'999 && table.CustomerChangeTimeCount <= 0.5f) table.CustomerChangeTimeCount = 0.5f;
        ProductsCall();
        CustomerCall();
    }
}

void GameLogic::CustomerCall() {
    TableData& table = Save().TableData;
    table.CustomerChangeTimeCount -= engine::Time::deltaTime();
    if (table.CustomerChangeTimeCount > 0.0f) return;
    const bool timerEvent = Save().CanCustomerSpecialEvent() && !isMoveAdVibeMode;
    ChangeCustomer(timerEvent ? CustomerMode::Event_Timer : CustomerMode::Normal, nullptr);
}

void GameLogic::ProductsCall() {
    TableData& table = Save().TableData;
    table.ProductCallTimeCount -= engine::Time::deltaTime();
    if (table.ProductCallTimeCount > 0.0f) return;
    table.ProductCallTimeCount = playCustomer ? Utilities::ExtendObject::ProductCallTime(*playCustomer)
                                              : Utilities::GameSettings::ProductCallTime;
    RandomSetProduct();
}

void GameLogic::RebuildAreas() {
    areaIndexNode.clear();
    const Tabula::ShopsRow* shop = Save().CurrentShop();
    const std::int32_t size = shop ? shop->_TableSize : 0;
    // The scene has one anchor per area of the largest table; never index past them.
    const std::int32_t areas = std::min<std::int32_t>(size, std::int32_t(adventAreas.size()));
    for (std::int32_t area = 0; area < areas; ++area) areaIndexNode.emplace(area, true);
}

void GameLogic::UpdateShopStage() {
    UpdateSofa();
    RebuildAreas();
    ReseatShownOrders();
}

void GameLogic::ReseatShownOrders() {
    // Orders on show keep their order and move to the lowest areas, and their saved
    // records follow them, so no area holds two orders and the save matches the table.
    const auto shown = ShownOrders();
    if (shown.empty()) return;  // at scene start the saved orders are not on show yet
    std::vector<TableItem>& saved = Save().TableData.TableItems;
    std::vector<TableItem> reseated;
    std::vector<bool> taken(saved.size(), false);
    for (const auto& [oldArea, product] : shown) {
        ProductItem* item = nullptr;
        for (engine::GameObject* child : adventAreas[std::size_t(oldArea)]->children())
            if (auto* found = child->GetComponent<ProductItem>(); found && !found->Collected()) item = found;
        if (!item) continue;
        const auto free = std::find_if(areaIndexNode.begin(), areaIndexNode.end(), [](const auto& e) { return e.second; });
        std::size_t savedAt = saved.size();
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (!taken[i] && saved[i].AreaIndex == oldArea && saved[i].ProductID == product->_ProductID) {
                savedAt = i;
                break;
            }
        if (savedAt < saved.size()) taken[savedAt] = true;
        if (free == areaIndexNode.end()) {
            engine::Destroy(item->gameObject());  // a smaller table: the order has no place left
            continue;
        }
        free->second = false;
        item->areaIndex = free->first;
        item->gameObject()->SetParent(adventAreas[std::size_t(free->first)], false);
        if (savedAt < saved.size()) reseated.push_back(TableItem{product->_ProductID, free->first});
    }
    saved = std::move(reseated);
}

std::map<std::int32_t, const Tabula::ProductsRow*> GameLogic::ShownOrders() const {
    std::map<std::int32_t, const Tabula::ProductsRow*> shown;
    for (std::size_t area = 0; area < adventAreas.size(); ++area) {
        if (!adventAreas[area]) continue;
        for (engine::GameObject* child : adventAreas[area]->children()) {
            auto* item = child->GetComponent<ProductItem>();
            if (item && !item->Collected() && !child->IsDestroyPending()) shown[std::int32_t(area)] = item->product();
        }
    }
    return shown;
}

void GameLogic::ResumeGameData() {
    isResumeFinished = false;
    playCustomer = Save().TableData.CustomerData();
    if (!playCustomer) {
        engine::Log::Warning("The saved customer " + std::to_string(Save().TableData.CustomerID) +
                             " is not in the table; customer 1 is seated");
        playCustomer = Tabula::Customers::Instance().GetRow(Tabula::Customers::rowIds::ID_1);
        Save().TableData.CustomerID = playCustomer->_CustomerID;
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
                const bool inside = areaIndexNode.count(item.AreaIndex) > 0;
                const bool repeated = inside && !areaIndexNode[item.AreaIndex];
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
            saved = std::move(kept);
        },
        [this] {
            isResumeFinished = true;
            if (playCustomer && !playCustomer->_Enable) {
                SoundManager::PlayBGM(BGM::Table_Event, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
                ShowEventEffect(true);
            }
            shopfloor::shell::CurtainOpen(1.0f, nullptr);
            PlayCustomerLoop();
        }));
}

void GameLogic::PlayCustomerLoop() {
    if (animeCustomer && animeCustomer->HasData()) animeCustomer->state().SetAnimation(0, "animation", true);
}

void GameLogic::ShowEventEffect(bool shown) {
    if (eventEffectFrame) eventEffectFrame->SetActive(shown);
    if (!animeEventEffect) return;
    if (shown) {
        animeEventEffect->gameObject()->SetActive(true);
        if (animeEventEffect->HasData()) animeEventEffect->state().SetAnimation(0, "effect", true);
    } else {
        if (animeEventEffect->HasData()) animeEventEffect->state().ClearTracks();
        animeEventEffect->gameObject()->SetActive(false);
    }
}

engine::Button* GameLogic::Button(ButtonIndex index) const {
    const auto at = std::size_t(index);
    return at < uiButtons.size() ? uiButtons[at] : nullptr;
}
