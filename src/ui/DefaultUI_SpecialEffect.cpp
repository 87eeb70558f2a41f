// Special events: the record of each event and, for the big ones, the presentation behind
// the curtain with the illustration show. The presentation runs on the interface root, so
// a scene change does not cut it; it holds the floor's busy flag so that no customer
// change or order interrupts it.
#include <memory>

#include "core/Utilities/States.h"
#include "engine/Log.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/ShellAwaits.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/presentation/PresentationHooks.h"

namespace {

using Event = SystemManager::SpecialEvent;
namespace Floor = ui::PresentationHooks;

bool FloorBusy() {
    return engine::Hooks::Installed<Floor::IsCharacterChangeWait>() && engine::Hooks::Call<Floor::IsCharacterChangeWait>();
}

void SetFloorBusy(bool busy) {
    if (engine::Hooks::Installed<Floor::SetCharacterChangeWait>()) engine::Hooks::Call<Floor::SetCharacterChangeWait>(busy);
}

void SetEffectCamera(bool enabled) {
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->SetEnabled(enabled);
}

// The event's illustration as New, its "Event" chat thread marked new, the badge refreshed.
void Record(Event specialEvent) {
    if (!SystemManager::IsRegistedUser()) return;
    const auto id = static_cast<std::int32_t>(specialEvent);
    SaveData& save = SystemManager::SaveData();
    save.UnlockIllust(id, Utilities::IllustState::New);
    save.LineData.SetItem("Event", id);
    if (engine::Hooks::Installed<Floor::UpdateLineBadge>()) engine::Hooks::Call<Floor::UpdateLineBadge>();
}

}  // namespace

void DefaultUI::ShowSpecialEffect(SystemManager::SpecialEvent specialEvent, Utilities::VoidDelegate Provisional,
                                  Utilities::VoidDelegate Finish) {
    switch (specialEvent) {
        case Event::Birthday:
        case Event::Salvora_Tevri:
        case Event::Complete:
            // The routine's first steps run now, before the record below.
            if (DefaultUI* root = Instance())
                root->StartCoroutine(root->PlayAnimations(static_cast<ShowIllustStyle>(specialEvent), std::move(Finish)));
            else engine::Log::Info("No interface root: the special event is recorded without its show");
            Record(specialEvent);
            break;
        case Event::TargetAmount_100000000:
        case Event::TargetAmount_300000000:
            // The caller has unlocked the illustration itself.
            if (Provisional) Provisional();
            ShowIllustAnimation(specialEvent == Event::TargetAmount_100000000 ? ShowIllustStyle::TargetAmount_1
                                                                              : ShowIllustStyle::TargetAmount_2,
                                std::move(Finish));
            break;
        default: Record(specialEvent); break;
    }
}

void DefaultUI::ShowIllustAnimation(ShowIllustStyle style, Utilities::VoidDelegate completed) {
    const auto show = engine::Hooks::Get<ui::PresentationHooks::ShowIllust>();
    if (!show) {
        // Nothing to show: go on at once rather than leave the caller waiting.
        engine::Log::Info("No illustration show available");
        if (completed) completed();
        return;
    }
    show(style, DefaultCanvas(), std::move(completed));
}

engine::Routine DefaultUI::PlayAnimations(ShowIllustStyle style, Utilities::VoidDelegate Finish) {
    const bool customerEvent = style == ShowIllustStyle::Salvora_Tevri;
    if (style == ShowIllustStyle::BirthDay || style == ShowIllustStyle::Complete) {
        SetActiveBlack(true);
        if (FloorBusy()) {
            engine::WeakRef<DefaultDialog> dialog =
                DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::PleaseWait));
            if (DefaultDialog* shown = dialog.Get()) {
                if (shown->YesNoButton) shown->YesNoButton->SetActive(false);
                shown->Show();
            }
            while (FloorBusy()) co_await engine::WaitForNextFrame{};
            if (DefaultDialog* shown = dialog.Get()) shown->Dismiss();
        }
    }
    SetFloorBusy(true);
    if (IsOpenMenus()) {
        IsActiveAdHeader(false, false);
        SetEffectCamera(true);  // the menu had turned it off
    }
    CurtainClose(1, {});
    co_await engine::WaitForSeconds{1};
    CurtainOpen(1, {});
    co_await engine::WaitForEndOfFrame{};
    if (customerEvent) {
        auto chatRunning = std::make_shared<bool>(true);
        ShowEventChat([chatRunning] {
            *chatRunning = false;
            CloseMenus();
            IsActiveAdNatural(false);
        });
        // A chat list that was open already serves as the event's; one closed by any other
        // way (the back key) before its finish ends the wait as well.
        while (*chatRunning && ui::OpenMenuTag::IsOpen(ui::MenuClass::ChatItems)) co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::Completion{[style](Utilities::VoidDelegate shown) { ShowIllustAnimation(style, std::move(shown)); }};
    // The end of a presentation: the curtain closes, stays 1 s, opens; then the floor goes on.
    co_await ui::awaits::CurtainClose(1);
    co_await engine::WaitForSeconds{1};
    co_await ui::awaits::CurtainOpen(1);
    SetActiveBlack(false);
    SetFloorBusy(false);
    if (IsOpenMenus()) SetEffectCamera(false);
    if (Finish) Finish();
}
