// The back key's calls, over the manager's back-key service (core/input/BackKey.h).
#include "core/SystemManager.h"
#include "engine/Log.h"

void SystemManager::Update() {
    if (Registered() == this) backKey_.OnFrame();
}

void SystemManager::ShowQuitMessage() {
    if (SystemManager* manager = Registered()) manager->backKey_.ShowQuitQuestion();
    else engine::Log::Warning("Quit question not shown: no application manager");
}

bool SystemManager::IsQuitMessageShown() {
    SystemManager* manager = Registered();
    return manager && manager->backKey_.QuitQuestionShown();
}
