#include "floor/show/PresentationInstall.h"

#include "floor/GameLogic.h"
#include "floor/show/ShowIllust.h"
#include "floor/show/ShowIllustTemplate.h"
#include "ui/presentation/PresentationHooks.h"

namespace shopfloor {

void InstallPresentationHooks() {
    ui::PresentationHooks& hooks = ui::CurrentPresentationHooks();
    // Each asks for the floor of the moment: after a scene change there is none to touch.
    hooks.IsCharacterChangeWait = [] {
        GameLogic* floor = GameLogic::Instance();
        return floor && floor->IsCharacterChangeWait();
    };
    hooks.SetCharacterChangeWait = [](bool busy) {
        if (GameLogic* floor = GameLogic::Instance()) floor->Rotation().SetBusy(busy);
    };
    hooks.UpdateLineBadge = [] {
        if (GameLogic* floor = GameLogic::Instance()) floor->UpdateLineBadge();
    };
    hooks.ShowIllust = [](ShowIllustStyle style, engine::RectTransform* parent, Utilities::VoidDelegate completed) {
        BuildShowIllust()->Show(style, parent, std::move(completed));
    };
}

}  // namespace shopfloor
