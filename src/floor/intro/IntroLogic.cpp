/*
 * Plays the first-run story as one coroutine loop driven by the tutorial step that TutorialManager
 * holds. A turn reads that step, sets up panels and figures, awaits the talk, advances the step
 * and then loops or returns. It returns where something else takes over: the reloaded scene, the
 * name entry or the shop floor. The name entry comes back through AfterNameEntry, which plays its
 * own talk and then awaits the loop again. Talk reads the pages of the current step, so the step
 * must not advance before its talk has ended.
 */
#include "floor/intro/IntroLogic.h"

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/SceneName.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "ui/DefaultUI.h"
#include "ui/ShellAwaits.h"
#include "ui/message/MessageBox.h"

namespace {

using Scene = TutorialManager::Scene;

// Loops the animation on track 0 in place of the one before, so a figure holds its pose until the
// next call.
void Pose(engine::SkeletonAnimation* figure, const char* animation) {
    if (figure) figure->state().SetAnimation(0, animation, true);
}

void SetShown(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void IntroLogic::Start() { Step(); }

void IntroLogic::Step() { StartCoroutine(Story()); }

void IntroLogic::ShowFigures(bool waiter, bool heroine) {
    SetShown(boyAnimation, waiter);
    SetShown(tevriAnimation, heroine);
}

// The name entry is a child of the main panel and could appear with it, so it is switched off
// separately.
void IntroLogic::ShowMainPanel() {
    SetShown(panelIntro, false);
    SetShown(panelInput, true);
    SetShown(inputFrame, false);
}

// Turns the window's callback into something to co_await: done is handed to the window, and the
// routine goes on when the window calls it.
engine::Completion IntroLogic::Talk(MessageBox* window, engine::SkeletonAnimation* figure) {
    return {[this, window, figure](std::function<void()> done) {
        const Tabula::TutorialsRow* first = TutorialManager::GetStartTurotialsRow();
        if (!window || !first) {
            // The story stops here; nothing to go on from.
            engine::Log::Error("intro: no window or no pages for step " +
                               std::string(TutorialManager::SceneName(TutorialManager::GetScene())));
            // done is not called on this path, so the awaiting routine stays suspended and the
            // step does not advance.
            return;
        }
        SetShown(window, true);
        Utilities::VoidDelegate typing, typed;
        if (figure) {
            typing = engine::BindWeak(this, [figure] { Pose(figure, "talk"); });
            typed = engine::BindWeak(this, [figure] { Pose(figure, "wait"); });
        }
        window->Show(*first, std::move(done), typing, typed);
    }};
}

void IntroLogic::NextStep(MessageBox* window) {
    TutorialManager::NextScene();
    SetShown(window, false);
}

engine::Routine IntroLogic::Story() {
    for (;;) {
        switch (TutorialManager::GetScene()) {
            case Scene::Introduction:
                DefaultUI::CurtainOpen(1, {});
                ShowMainPanel();
                if (spriteBackground) spriteBackground->color = engine::Color::black();
                ShowFigures(true, false);
                SetShown(messageBoxInput, false);
                co_await ui::awaits::BlackFadeIn(3.0f);
                co_await Talk(messageBoxInput, boyAnimation);
                NextStep(messageBoxInput);
                co_await engine::WaitForSeconds{0.5f};
                // The curtain covers the change from the main panel to the opening panel; the
                // FirstIntro turn opens it again.
                co_await ui::awaits::CurtainClose(1);
                co_await engine::WaitForSeconds{1.0f};
                break;
            case Scene::FirstIntro:
                DefaultUI::CurtainOpen(1, {});
                SetShown(panelIntro, true);
                SetShown(panelInput, false);
                SetShown(messageBoxIntro, false);
                co_await ui::awaits::BlackFadeIn(5.0f);
                co_await Talk(messageBoxIntro, introAnimation);
                // The step moves on before the reload because the new scene's Start picks its case
                // from it; otherwise this same talk would play again. NextStep is not used, so the
                // window is left showing.
                TutorialManager::NextScene();
                // The reloaded scene's start runs the waiter's greeting.
                FadeManager::LoadLevel(Utilities::SceneName::Intro, 1.0f);
                co_return;
            case Scene::BoysGreeting:
                ShowFigures(true, false);
                ShowMainPanel();
                if (spriteBackground) spriteBackground->color = engine::Color::white();
                SetShown(messageBoxInput, false);
                co_await engine::WaitForSeconds{1.0f};
                co_await Talk(messageBoxInput, boyAnimation);
                NextStep(messageBoxInput);
                co_await engine::WaitForSeconds{0.5f};
                break;
            case Scene::InputName:
                ShowFigures(false, true);
                SetShown(inputFrame, false);
                SetShown(messageBoxInput, false);
                co_await engine::WaitForSeconds{0.5f};
                co_await Talk(messageBoxInput, tevriAnimation);
                // OnClickSetName accepts a press only at NameRegistered, so the step advances
                // before the entry is shown.
                NextStep(messageBoxInput);
                SetShown(inputFrame, true);  // the name entry waits for the player
                co_return;
            case Scene::OwnerQuestion:
            case Scene::OwnerCheer:
            case Scene::TevriAnswer:
            case Scene::TevriThankYou: {
                // The owner speaks with Tevri off the panel; Tevri answers on it.
                const Scene scene = TutorialManager::GetScene();
                const bool tevriTalks = scene == Scene::TevriAnswer || scene == Scene::TevriThankYou;
                SetShown(tevriAnimation, tevriTalks);
                co_await engine::WaitForSeconds{0.5f};
                co_await Talk(messageBoxInput, tevriTalks ? tevriAnimation : nullptr);
                NextStep(messageBoxInput);
                co_await engine::WaitForSeconds{0.5f};
                break;
            }
            case Scene::FirstIntroFinish:
                ShowFigures(true, false);
                ShowMainPanel();
                SetShown(messageBoxInput, false);
                co_await engine::WaitForSeconds{1.0f};
                // Talk gets no figure here, so the waiter keeps the talk pose across the pages
                // instead of dropping to "wait" after each one.
                Pose(boyAnimation, "talk");
                co_await Talk(messageBoxInput, nullptr);
                Pose(boyAnimation, "wait");
                co_await engine::WaitForSeconds{1.0f};
                co_await HandOverToTheFloor();
                co_return;
            default:
                // Step 4 is run by the name entry; later steps belong to the floor.
                co_return;
        }
    }
}

engine::Routine IntroLogic::HandOverToTheFloor() {
    TutorialManager::NextScene();
    // Written again as the floor takes over, so leaving before its first pause loses nothing.
    SystemManager::SetSaveData();
    // Awaited first, so the footer, the music and the scene change come only after the curtain has
    // closed.
    co_await ui::awaits::CurtainClose(1);
    DefaultUI::SetActiveFooter(true);
    SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
    FadeManager::LoadLevel(Utilities::SceneName::Game, 0.8f);
}

// Story has no case for NameRegistered, so that talk is played here; when Story is awaited, the
// step is already one further.
engine::Routine IntroLogic::AfterNameEntry() {
    co_await Talk(messageBoxInput, tevriAnimation);
    NextStep(messageBoxInput);
    co_await engine::WaitForSeconds{0.5f};
    co_await Story();
}

void IntroLogic::OnClickSetName() {
    if (TutorialManager::GetScene() != Scene::NameRegistered || !inputName) return;
    SoundManager::PlaySE(SE::System_OK);
    const std::string typed = inputName->text();
    // An empty box never advances the step. With an earlier name saved, the first press fills the
    // box and a second press accepts it; with none saved, the box stays empty.
    if (typed.empty()) {
        // Offer the name of an earlier run again (empty for a new player).
        inputName->SetText(SystemManager::SaveData().UserName.value_or(std::string()));
        return;
    }
    SystemManager::SaveData().UserName = typed;
    // Written at once: a player who leaves before the floor is offered the name again.
    SystemManager::SetSaveData();
    // The step stays at NameRegistered until the talk in AfterNameEntry ends, so the check at the
    // top would still let a second press through. Hiding the frame takes the confirm button away
    // and keeps the talk from starting twice.
    SetShown(inputFrame, false);
    StartCoroutine(AfterNameEntry());
}
