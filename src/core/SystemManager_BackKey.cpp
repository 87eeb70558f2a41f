// The Android back key: close the open menus after the tutorial, otherwise ask to quit.
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/Platform.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "tables/localize/TabulaTextLocalize.h"

void SystemManager::Update() {
    if (Registered() != this) return;
    if (!engine::Input::BackKeyReleased()) return;  // first: it is the cheap test, asked every frame
    if (Utilities::Platform::OS() != "Android") return;
    if (engine::Hooks::Call<core::hooks::IsBackKeyTaken>()) return;
    if (TutorialManager::IsFinished() && engine::Hooks::Call<core::hooks::IsOpenMenus>()) {
        engine::Hooks::Call<core::hooks::CloseMenus>();
        return;
    }
    ShowQuitMessage();
}

void SystemManager::ShowQuitMessage() {
    if (isShown) return;
    if (!engine::Hooks::Installed<core::hooks::ShowQuitDialog>()) {
        engine::Log::Warning("Quit question not shown: no dialog layer");
        return;
    }
    isShown = true;
    engine::Hooks::Call<core::hooks::ShowQuitDialog>(QuitDialog{
        TabulaTextLocalize::Translate(Tabula::Languages::rowIds::AppQuitMessage),
        [] {
            isShown = false;
            engine::Application::Quit();
        },
        [] { isShown = false; },
    });
}
