#include "startup/InitLogic.h"

#include "core/TutorialManager.h"
#include "core/Utilities/SceneName.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneManager.h"
#include "platform/Ads.h"
#include "startup/InitLoader.h"
#include "startup/StartupShell.h"

void InitLogic::Awake() {
    token_ = SystemManager::InitHandler.Add(engine::BindWeak(this, [this] { Initialize(); }));
}

void InitLogic::OnDestroy() { SystemManager::InitHandler.Remove(token_); }

void InitLogic::Initialize() {
    SystemManager::InitHandler.Remove(token_);
    if (initLoader) initLoader->LoadingCompletion = engine::BindWeak(this, [this] { LoadingCompletion(); });
}

void InitLogic::LoadingCompletion() {
    platform::CurrentAds().HideSecondaryBanner(1);
    SoundManager::Loading(engine::BindWeak(this, [this] { Branch(); }));
}

void InitLogic::Branch() {
    if (TutorialManager::IsFinished()) {
        ShowInformation();
    } else if (TutorialManager::IsIntroTutorials()) {
        SystemManager::SaveData().Initalize();
        TutorialManager::SetScene(TutorialManager::Scene::Introduction);
        startup::shell::SetActiveFooter(false);
        engine::SceneManager::LoadScene(Utilities::SceneName::Intro);
    } else if (TutorialManager::IsGameTutorials()) {
        SystemManager::SaveData().Initalize();
        TutorialManager::SetScene(TutorialManager::Scene::GameIntro);
        SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
        StartCoroutine(LoadingGameScene());
        startup::shell::SetActiveFooter(true);
    }
}

void InitLogic::ShowInformation() {
    startup::shell::SetEffectCameraDepth(88);
    startup::shell::SetActiveFooter(false);
    startup::shell::ShowInformation(engine::BindWeak(this, [this] { ShowTipsAndTextAD(); }));
    SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
}

void InitLogic::ShowTipsAndTextAD() {
    // Text advertisements are never shown at start-up.
    startup::shell::ShowTips(engine::BindWeak(this, [this] { NextScene(); }));
}

void InitLogic::NextScene() {
    StartCoroutine(LoadingGameScene());
    startup::shell::SetActiveFooter(true);
    startup::shell::SetEffectCameraDepth(91);
}

engine::Routine InitLogic::LoadingGameScene() {
    auto operation = engine::SceneManager::LoadSceneAsync(Utilities::SceneName::Game);
    operation->priority = -1;  // the lowest background priority
    co_await operation;
}
