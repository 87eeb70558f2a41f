#include "floor/intro/IntroLogic.h"

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/SceneName.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "ui/DefaultUI.h"
#include "ui/message/MessageBox.h"

namespace {

using Scene = TutorialManager::Scene;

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

std::function<void()> IntroLogic::Later(void (IntroLogic::*step)()) {
    return engine::BindWeak(this, [this, step] { (this->*step)(); });
}

void IntroLogic::ShowFigures(bool waiter, bool heroine) {
    SetShown(boyAnimation, waiter);
    SetShown(tevriAnimation, heroine);
}

void IntroLogic::ShowMainPanel() {
    SetShown(panelIntro, false);
    SetShown(panelInput, true);
    SetShown(inputFrame, false);
}

void IntroLogic::Talk(MessageBox* window, engine::SkeletonAnimation* figure, std::function<void()> finished) {
    const Tabula::TutorialsRow* first = TutorialManager::GetStartTurotialsRow();
    if (!window || !first) {
        engine::Log::Error("intro: no window or no pages for step " +
                           std::string(TutorialManager::SceneName(TutorialManager::GetScene())));
        return;
    }
    SetShown(window, true);
    Utilities::VoidDelegate typing, typed;
    if (figure) {
        typing = engine::BindWeak(this, [figure] { Pose(figure, "talk"); });
        typed = engine::BindWeak(this, [figure] { Pose(figure, "wait"); });
    }
    window->Show(*first, engine::BindWeak(this, std::move(finished)), typing, typed);
}

void IntroLogic::NextAfter(MessageBox* window, float seconds) {
    TutorialManager::NextScene();
    SetShown(window, false);
    SystemManager::CallWaitForSeconds(seconds, Later(&IntroLogic::Step));
}

void IntroLogic::Step() {
    switch (TutorialManager::GetScene()) {
        case Scene::Introduction:
            DefaultUI::CurtainOpen(1, {});
            ShowMainPanel();
            if (spriteBackground) spriteBackground->color = engine::Color::black();
            ShowFigures(true, false);
            SetShown(messageBoxInput, false);
            DefaultUI::BlackFadeIn(3.0f, engine::BindWeak(this, [this] {
                Talk(messageBoxInput, boyAnimation, [this] {
                    TutorialManager::NextScene();
                    SetShown(messageBoxInput, false);
                    SystemManager::CallWaitForSeconds(0.5f, engine::BindWeak(this, [this] {
                        DefaultUI::CurtainClose(1, engine::BindWeak(this, [this] {
                            SystemManager::CallWaitForSeconds(1.0f, Later(&IntroLogic::Step));
                        }));
                    }));
                });
            }));
            break;
        case Scene::FirstIntro:
            DefaultUI::CurtainOpen(1, {});
            SetShown(panelIntro, true);
            SetShown(panelInput, false);
            SetShown(messageBoxIntro, false);
            DefaultUI::BlackFadeIn(5.0f, engine::BindWeak(this, [this] {
                Talk(messageBoxIntro, introAnimation, [] {
                    TutorialManager::NextScene();
                    // The reloaded scene's start runs the waiter's greeting.
                    FadeManager::LoadLevel(Utilities::SceneName::Intro, 1.0f);
                });
            }));
            break;
        case Scene::BoysGreeting:
            ShowFigures(true, false);
            ShowMainPanel();
            if (spriteBackground) spriteBackground->color = engine::Color::white();
            SetShown(messageBoxInput, false);
            SystemManager::CallWaitForSeconds(1.0f, engine::BindWeak(this, [this] {
                Talk(messageBoxInput, boyAnimation, [this] { NextAfter(messageBoxInput, 0.5f); });
            }));
            break;
        case Scene::InputName:
            ShowFigures(false, true);
            SetShown(inputFrame, false);
            SetShown(messageBoxInput, false);
            SystemManager::CallWaitForSeconds(0.5f, engine::BindWeak(this, [this] {
                Talk(messageBoxInput, tevriAnimation, [this] {
                    TutorialManager::NextScene();
                    SetShown(messageBoxInput, false);
                    SetShown(inputFrame, true);   // the name entry waits for the player
                });
            }));
            break;
        case Scene::OwnerQuestion:
        case Scene::OwnerCheer:
            SetShown(tevriAnimation, false);
            SystemManager::CallWaitForSeconds(0.5f, engine::BindWeak(this, [this] {
                Talk(messageBoxInput, nullptr, [this] { NextAfter(messageBoxInput, 0.5f); });
            }));
            break;
        case Scene::TevriAnswer:
        case Scene::TevriThankYou:
            SetShown(tevriAnimation, true);
            SystemManager::CallWaitForSeconds(0.5f, engine::BindWeak(this, [this] {
                Talk(messageBoxInput, tevriAnimation, [this] { NextAfter(messageBoxInput, 0.5f); });
            }));
            break;
        case Scene::FirstIntroFinish:
            ShowFigures(true, false);
            ShowMainPanel();
            SetShown(messageBoxInput, false);
            SystemManager::CallWaitForSeconds(1.0f, engine::BindWeak(this, [this] {
                Pose(boyAnimation, "talk");
                Talk(messageBoxInput, nullptr, [this] {
                    Pose(boyAnimation, "wait");
                    SystemManager::CallWaitForSeconds(1.0f, Later(&IntroLogic::Finish));
                });
            }));
            break;
        default:
            // Step 4 is run by the name entry; later steps belong to the floor.
            break;
    }
}

void IntroLogic::Finish() {
    TutorialManager::NextScene();
    // Written again as the floor takes over, so leaving before its first pause loses nothing.
    SystemManager::SetSaveData();
    DefaultUI::CurtainClose(1, [] {
        DefaultUI::SetActiveFooter(true);
        SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
        FadeManager::LoadLevel(Utilities::SceneName::Game, 0.8f);
    });
}

void IntroLogic::OnClickSetName() {
    if (TutorialManager::GetScene() != Scene::NameRegistered || !inputName) return;
    SoundManager::PlaySE(SE::System_OK);
    const std::string typed = inputName->text();
    if (typed.empty()) {
        // Offer the name of an earlier run again (empty for a new player).
        inputName->SetText(SystemManager::SaveData().UserName.value_or(std::string()));
        return;
    }
    SystemManager::SaveData().UserName = typed;
    // Written at once: a player who leaves before the floor is offered the name again.
    SystemManager::SetSaveData();
    SetShown(inputFrame, false);
    Talk(messageBoxInput, tevriAnimation, [this] { NextAfter(messageBoxInput, 0.5f); });
}
