// The customer change and its staging: caption, the heroine's exit, curtain, the new
// figure, the table cleared and the counters reset, costs, then the entrance.
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "floor/PackagedResources.h"
#include "floor/UniformPick.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Shops.h"

namespace {

::SaveData& Save() { return SystemManager::SaveData(); }

bool Play(engine::SkeletonAnimation* figure, int track, const std::string& animation, bool loop) {
    return figure && figure->HasData() && figure->state().SetAnimation(track, animation, loop);
}

void Clear(engine::SkeletonAnimation* figure) {
    if (figure && figure->HasData()) figure->state().ClearTracks();
}

std::int32_t TableSize() {
    const Tabula::ShopsRow* shop = Save().CurrentShop();
    return shop ? shop->_TableSize : 0;
}

}  // namespace

void GameLogic::ChangeCustomer(CustomerMode cm, const Tabula::CustomersRow* customer) {
    leavingCustomer_ = playCustomer;
    customerMode = cm;
    IsCharacterChangeWait = true;
    ++changeSerial_;

    // The next customer is picked now; the staging reads it once the curtain has closed.
    const Tabula::CustomersRow* next = nullptr;
    if (cm != CustomerMode::Normal) {
        std::vector<const Tabula::CustomersRow*> events;
        for (const auto& row : Tabula::Customers::Instance().Rows)
            if (row._MustLevel == 0) events.push_back(&row);
        next = shopfloor::UniformPick(events);
    } else {
        const auto available = Save().AppearanceCustomers();
        if (available.size() < 2) {
            next = available.empty() ? leavingCustomer_ : available.front();
        } else {
            std::vector<const Tabula::CustomersRow*> others;
            for (const auto* row : available)
                if (!leavingCustomer_ || row->_CustomerID != leavingCustomer_->_CustomerID) others.push_back(row);
            next = shopfloor::UniformPick(others.empty() ? available : others);
        }
    }
    if (customer) next = customer;
    if (next) playCustomer = next;

    if (leavingCustomer_ && !leavingCustomer_->_Enable) {
        ChangeCustomerStaging();  // an event customer leaves without caption or exit
        return;
    }
    const int serial = changeSerial_;
    shopfloor::shell::ChangeCall(engine::BindWeak(this, [this, serial] {
        if (serial != changeSerial_) return;
        if (customerMode == CustomerMode::Normal) {
            Clear(animeCustomer);
            Play(animeCustomer, 0, "wait", false);
        }
        Clear(animeCharacter);
        // Without the heroine's exit there is no track-1 completion to wait for.
        if (!Play(animeCharacter, 1, Save().PlayerAnimation(TevriAnimeState::Out), false)) ChangeCustomerStaging();
    }));
}

void GameLogic::ChangeCustomerStaging() {
    shopfloor::shell::CurtainClose(1.0f, engine::BindWeak(this, [this] {
        StartCoroutine(SetCustomerCharacter(
            1.0f, [this] { ChangeProvisional(); }, [this] { ChangeCompletion(); }));
    }));
}

engine::Routine GameLogic::SetCustomerCharacter(float wait, std::function<void()> provisional,
                                                std::function<void()> completion) {
    shopfloor::shell::SetActiveBlack(true);
    if (customerArea && customerArea->childCount() > 0) engine::Destroy(customerArea->GetChild(0));
    shopfloor::shell::HeartMeterReset();

    const std::string art = playCustomer ? playCustomer->_Object : std::string();
    auto request = shopfloor::PackagedResources::LoadAsync("Customers/" + art);
    while (!request->isDone()) co_await engine::WaitForEndOfFrame{};
    UpdateSofa();

    if (customerArea) {
        engine::GameObject* figure = engine::GameObject::Create("Customer_" + art, customerArea);
        figure->transform().localScale = {1, 1};
        figure->transform().anchoredPosition = {0, 0};
        animeCustomer = figure->AddComponent<engine::SkeletonAnimation>();
        if (request->asset()) animeCustomer->SetData(request->asset());
        else engine::Log::Warning("No packaged figure Customers/" + art);
    }
    if (provisional) provisional();
    co_await engine::WaitForSeconds{wait};
    shopfloor::shell::SetActiveBlack(false);
    if (completion) completion();
}

void GameLogic::ClearTable() {
    for (engine::GameObject* anchor : adventAreas)
        if (anchor)
            for (engine::GameObject* child : anchor->children()) engine::Destroy(child);
}

void GameLogic::ChangeProvisional() {
    ClearTable();
    RebuildAreas();
    if (customerMode != CustomerMode::Normal) {
        IsEventModeWait = true;
        for (std::int32_t i = 0; i < TableSize(); ++i) RandomSetProduct();
    } else {
        Clear(animeCustomer);
        Play(animeCustomer, 0, "wait", false);
    }
    if (eventEffectFrame && eventEffectFrame->activeSelf()) {
        SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
        ShowEventEffect(false);
    }
}

void GameLogic::ChangeCompletion() {
    Clear(animeCharacter);
    if (playCustomer) Save().TableData.ResetCustomer(*playCustomer);
    switch (customerMode) {
        case CustomerMode::Event_Ticket:
            // Spent only while the player still has one: a ticket never goes negative.
            if (Save().EventTicket > 0) Save().EventTicket -= 1;
            UpdateEventTicketBadge();
            EventEntrance();
            break;
        case CustomerMode::Event_Dia:
            if (Save().Dia > 0) Save().Dia -= 1;
            if (header) header->UpdateState();
            EventEntrance();
            break;
        case CustomerMode::Event_Timer:
            Save().PlayCustomerSpecialEvent();
            shopfloor::shell::SetEffectCameraDepth(88);
            shopfloor::shell::MessageText(
                TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::DastrelComming),
                engine::BindWeak(this,
                                 [this] {
                                     shopfloor::shell::CloseTutorial();
                                     shopfloor::shell::SetEffectCameraDepth(91);
                                     EventEntrance();
                                 }),
                true);
            break;
        case CustomerMode::Normal: {
            const SystemManager::SpecialEvent due = CheckSpecialEvent();
            if (due != SystemManager::SpecialEvent::Noting) {
                if (charactersArea) charactersArea->SetActive(false);
                StartCoroutine(PlaySpecialEvent(due, nullptr));
            } else if (Save().CanMovieInterstital()) {
                MovieInterstitialOffer();
            } else {
                NormalEntrance();
            }
            break;
        }
    }
}

bool GameLogic::PlayEventStart() {
    if (!animeCustomer || !animeCustomer->HasData()) return false;
    eventStartHandler_ = animeCustomer->state().AddCompleteHandler(
        engine::BindWeak(this, [this](engine::anim::AnimationState& state, int track, int loops) {
            OnCompleteEventStart(state, track, loops);
        }));
    return animeCustomer->state().SetAnimation(0, "start", false);
}

void GameLogic::EventEntrance() {
    Play(animeCharacter, 0, Save().PlayerAnimation(TevriAnimeState::Normal), true);
    Clear(animeCustomer);
    const bool mafiaTutorial = TutorialManager::GetScene() == TutorialManager::Scene::MafieEvent;
    if (!mafiaTutorial) {
        // The completion is attached before "start" plays, so however short the animation
        // is against the curtain, its end is seen and the busy flag clears.
        if (!PlayEventStart()) {
            engine::Log::Warning("The event customer has no entrance animation; it is seated at once");
            SystemManager::CallWaitForOneFrame(this, [this] {
                if (animeCustomer && animeCustomer->HasData()) OnCompleteEventStart(animeCustomer->state(), 0, 1);
                else {
                    IsEventModeWait = false;
                    IsCharacterChangeWait = false;
                    ShowEventEffect(true);
                }
            });
        }
    }
    shopfloor::shell::CurtainOpen(1.0f, engine::BindWeak(this, [this, mafiaTutorial] {
        SoundManager::PlayBGM(BGM::Table_Event, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
        if (mafiaTutorial) ShowTutorial();
    }));
}

void GameLogic::OnCompleteEventStart(engine::anim::AnimationState& state, int trackIndex, int loopCount) {
    if (trackIndex != 0) return;
    IsEventModeWait = false;
    IsCharacterChangeWait = false;
    if (eventStartHandler_) state.RemoveCompleteHandler(eventStartHandler_);
    eventStartHandler_ = 0;
    PlayCustomerLoop();
    ShowEventEffect(true);
}

void GameLogic::NormalEntrance() {
    shopfloor::shell::SetEffectCameraDepth(91);
    const bool entering = Play(animeCharacter, 2, Save().PlayerAnimation(TevriAnimeState::In), false);
    shopfloor::shell::CurtainOpen(1.0f, nullptr);
    if (!entering && animeCharacter && animeCharacter->HasData()) OnCompletePlayerAnimation(animeCharacter->state(), 2, 1);
    else if (!entering) {
        // No heroine figure at all: the change still ends.
        IsCharacterChangeWait = false;
        PlayCustomerLoop();
    }
}

void GameLogic::OnCompletePlayerAnimation(engine::anim::AnimationState& state, int trackIndex, int loopCount) {
    if (trackIndex == 1) {
        ChangeCustomerStaging();
        return;
    }
    if (trackIndex != 2) return;
    state.ClearTracks();
    state.SetAnimation(0, Save().PlayerAnimation(TevriAnimeState::Normal), true);
    if (customerMode == CustomerMode::Normal) {
        IsCharacterChangeWait = false;
        Clear(animeCustomer);
        PlayCustomerLoop();
    }
    if (TutorialManager::IsGameTutorials()) {
        TutorialManager::NextScene();
        ShowTutorial();
    }
}
