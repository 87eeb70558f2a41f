#include "core/input/BackKey.h"

#include "core/TutorialManager.h"
#include "core/UpperLayerHooks.h"
#include "core/Utilities/Platform.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "tables/localize/TabulaTextLocalize.h"

void BackKey::OnFrame() {
    if (!engine::Input::BackKeyReleased()) return;  // first: it is the cheap test, asked every frame
    if (Utilities::Platform::OS() != "Android") return;
    if (engine::Hooks::Call<core::hooks::IsBackKeyTaken>()) return;
    if (TutorialManager::IsFinished() && engine::Hooks::Call<core::hooks::IsOpenMenus>()) {
        engine::Hooks::Call<core::hooks::CloseMenus>();
        return;
    }
    ShowQuitQuestion();
}

void BackKey::ShowQuitQuestion() {
    if (*quitShown_) return;
    if (!engine::Hooks::Installed<core::hooks::ShowQuitDialog>()) {
        engine::Log::Warning("Quit question not shown: no dialog layer");
        return;
    }
    *quitShown_ = true;
    engine::Hooks::Call<core::hooks::ShowQuitDialog>(core::QuitDialog{
        TabulaTextLocalize::Translate(Tabula::Languages::rowIds::AppQuitMessage),
        [shown = quitShown_] {
            *shown = false;
            engine::Application::Quit();
        },
        [shown = quitShown_] { *shown = false; },
    });
}
