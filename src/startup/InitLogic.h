#pragma once
// InitLogic: where the player goes after the content is in. It loads the sounds, then
// sends a player who finished the tutorial through the information page and the tips to
// the shop floor, a player in the intro steps (a new player too) to the intro with a
// fresh game, and a player in the floor tutorial back to its first step on the floor.
#include "core/SystemManager.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

class InitLoader;

class InitLogic : public engine::Component {
public:
    InitLoader* initLoader = nullptr;  // scene data

    // The start-up signal handler: sets the loader's completion to the branch below.
    void Initialize();
    void ShowInformation();
    void ShowTipsAndTextAD();
    void NextScene();
    engine::Routine LoadingGameScene();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadingCompletion();
    void Branch();

    SystemManager::InitializeEvent::Token token_ = 0;
};
