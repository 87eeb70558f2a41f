// The customer change and its staging: caption, the heroine's exit, curtain, the new
// figure, the table cleared and the counters reset, costs, then the entrance.
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "floor/PackagedResources.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Shops.h"

namespace {

::SaveData& Save() { return SystemManager::SaveData(); }

// False when the figure, its data or the animation is missing. Callers that rely on the completion
// then take the next step themselves, as it would not come.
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

// Two ways lead to ChangeCustomerStaging: at once when an event customer leaves, otherwise through
// the caption and the heroine's exit on track 1, whose completion calls it.
void GameLogic::ChangeCustomer(CustomerMode cm, const Tabula::CustomersRow* customer) {
    // The next customer is picked now; the staging reads it once the curtain has closed.
    const int serial = rotation_.Begin(cm, customer);
    const Tabula::CustomersRow* leaving = rotation_.Leaving();
    if (leaving && !leaving->_Enable) {
        ChangeCustomerStaging();  // an event customer leaves without caption or exit
        return;
    }
    shopfloor::shell::ChangeCall(engine::BindWeak(this, [this, serial] {
        // The caption may pop after another change has begun; the older serial is then no longer
        // current and its callback stops here.
        if (!rotation_.IsCurrent(serial)) return;
        if (rotation_.Mode() == CustomerMode::Normal) {
            Clear(animeCustomer_);
            Play(animeCustomer_, 0, "wait", false);
        }
        // Cleared first, so the idle loop on track 0 does not run on beneath the exit on track 1.
        Clear(scene_.animeCharacter);
        // Without the heroine's exit there is no track-1 completion to wait for.
        if (!Play(scene_.animeCharacter, 1, Save().PlayerAnimation(TevriAnimeState::Out), false)) ChangeCustomerStaging();
    }));
}

void GameLogic::ChangeCustomerStaging() {
    shopfloor::shell::CurtainClose(1.0f, engine::BindWeak(this, [this] {
        StartCoroutine(SetCustomerCharacter(
            1.0f, [this] { ChangeProvisional(); }, [this] { ChangeCompletion(); }));
    }));
}

// Shared by the start and by each change. provisional runs as soon as the new figure is made,
// still behind the black panel, and is the place to fill the table; completion runs wait seconds
// later, with the panel off.
engine::Routine GameLogic::SetCustomerCharacter(float wait, std::function<void()> provisional,
                                                std::function<void()> completion) {
    shopfloor::shell::SetActiveBlack(true);
    if (scene_.customerArea && scene_.customerArea->childCount() > 0) engine::Destroy(scene_.customerArea->GetChild(0));
    shopfloor::shell::HeartMeterReset();

    // A copy: the routine is suspended during the load, and the figure must carry the name that
    // was requested.
    const std::string art = rotation_.Seated() ? rotation_.Seated()->_Object : std::string();
    auto request = shopfloor::PackagedResources::LoadAsync("Customers/" + art);
    while (!request->isDone()) co_await engine::WaitForEndOfFrame{};
    extras_.UpdateSofa();

    if (scene_.customerArea) {
        engine::GameObject* figure = engine::GameObject::Create("Customer_" + art, scene_.customerArea);
        figure->transform().localScale = {1, 1};
        figure->transform().anchoredPosition = {0, 0};
        animeCustomer_ = figure->AddComponent<engine::SkeletonAnimation>();
        // Without an asset the figure has no data; Play then returns false and the entrances take
        // their fallback paths.
        if (request->asset()) animeCustomer_->SetData(request->asset());
        else engine::Log::Warning("No packaged figure Customers/" + art);
    }
    if (provisional) provisional();
    co_await engine::WaitForSeconds{wait};
    shopfloor::shell::SetActiveBlack(false);
    if (completion) completion();
}

void GameLogic::ChangeProvisional() {
    orders_.Clear();
    RebuildAreas();
    if (rotation_.Mode() != CustomerMode::Normal) {
        rotation_.SetEventWait(true);
        // An event customer starts with a full table: each call takes the lowest free area, so a
        // size of 4 asks for four orders.
        for (std::int32_t i = 0; i < TableSize(); ++i) RandomSetProduct();
    } else {
        Clear(animeCustomer_);
        Play(animeCustomer_, 0, "wait", false);
    }
    // An active frame tells that the event music is on; only then is the table music brought back.
    if (scene_.eventEffectFrame && scene_.eventEffectFrame->activeSelf()) {
        SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
        ShowEventEffect(false);
    }
}

void GameLogic::ChangeCompletion() {
    Clear(scene_.animeCharacter);
    // Must happen before an entrance clears the busy flag; Update would otherwise find the expired
    // customer counter and start another change.
    if (rotation_.Seated()) Save().TableData.ResetCustomer(*rotation_.Seated());
    switch (rotation_.Mode()) {
        case CustomerMode::Event_Ticket:
            // Spent only while the player still has one: a ticket never goes negative.
            if (Save().EventTicket > 0) Save().EventTicket -= 1;
            extras_.UpdateEventTicketBadge();
            EventEntrance();
            break;
        case CustomerMode::Event_Dia:
            if (Save().Dia > 0) Save().Dia -= 1;
            UpdateHeader();
            EventEntrance();
            break;
        case CustomerMode::Event_Timer:
            Save().PlayCustomerSpecialEvent();
            // 88 holds only while the message is up; the closing tap sets 91. The curtain stays
            // closed until then, because EventEntrance opens it.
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
            // A milestone event goes before the movie offer, and that before the plain entrance;
            // the movie is not even asked about when a milestone is due.
            const SystemManager::SpecialEvent due = CheckSpecialEvent();
            if (due != SystemManager::SpecialEvent::Noting) {
                if (scene_.charactersArea) scene_.charactersArea->SetActive(false);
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
    if (!animeCustomer_ || !animeCustomer_->HasData()) return false;
    // The id is kept so that OnCompleteEventStart can remove the handler. It is stored even when
    // SetAnimation then fails, and the caller's fallback goes through the same removal.
    eventStartHandler_ = animeCustomer_->state().AddCompleteHandler(
        engine::BindWeak(this, [this](engine::anim::AnimationState& state, int track, int loops) {
            OnCompleteEventStart(state, track, loops);
        }));
    return animeCustomer_->state().SetAnimation(0, "start", false);
}

void GameLogic::EventEntrance() {
    Play(scene_.animeCharacter, 0, Save().PlayerAnimation(TevriAnimeState::Normal), true);
    Clear(animeCustomer_);
    // In this tutorial scene "start" is not played here: the tutorial step is shown first, once
    // the curtain is open.
    const bool mafiaTutorial = TutorialManager::GetScene() == TutorialManager::Scene::MafieEvent;
    if (!mafiaTutorial) {
        // The completion is attached before "start" plays, so however short the animation
        // is against the curtain, its end is seen and the busy flag clears.
        if (!PlayEventStart()) {
            engine::Log::Warning("The event customer has no entrance animation; it is seated at once");
            // Runs a frame later, after CurtainOpen below has been called. Track 0 and one loop
            // stand for the end of "start"; without a figure the flags are cleared directly, or
            // the floor's clock would stay stopped.
            SystemManager::CallWaitForOneFrame(this, [this] {
                if (animeCustomer_ && animeCustomer_->HasData()) OnCompleteEventStart(animeCustomer_->state(), 0, 1);
                else {
                    rotation_.SetEventWait(false);
                    rotation_.SetBusy(false);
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
    rotation_.SetEventWait(false);
    rotation_.SetBusy(false);
    // Removed before the idle loop starts on the same track 0; left attached, the handler would
    // run again when a loop ends.
    if (eventStartHandler_) state.RemoveCompleteHandler(eventStartHandler_);
    eventStartHandler_ = 0;
    PlayCustomerLoop();
    ShowEventEffect(true);
}

void GameLogic::NormalEntrance() {
    shopfloor::shell::SetEffectCameraDepth(91);
    const bool entering = Play(scene_.animeCharacter, 2, Save().PlayerAnimation(TevriAnimeState::In), false);
    shopfloor::shell::CurtainOpen(1.0f, nullptr);
    // The figure is there but has no entrance animation: the completion is called by hand for
    // track 2, so the change ends the same way.
    if (!entering && scene_.animeCharacter && scene_.animeCharacter->HasData()) OnCompletePlayerAnimation(scene_.animeCharacter->state(), 2, 1);
    else if (!entering) {
        // No heroine figure at all: the change still ends.
        rotation_.SetBusy(false);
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
    // After an event customer's change, OnCompleteEventStart clears the flag instead.
    if (rotation_.Mode() == CustomerMode::Normal) {
        rotation_.SetBusy(false);
        Clear(animeCustomer_);
        PlayCustomerLoop();
    }
    if (TutorialManager::IsGameTutorials()) {
        // The scene moves on before ShowTutorial, so the step shown is the new one.
        TutorialManager::NextScene();
        ShowTutorial();
    }
}
