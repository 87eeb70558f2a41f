/*
 * Connects four presentation hooks to the shop floor and returns the tokens that hold the
 * connections. Three of them look up the running floor at the moment of the call; with no floor
 * the wait question answers false and the other two do nothing. The fourth needs no floor: it
 * builds a show for each call and starts it.
 */
#include "floor/show/PresentationInstall.h"

#include "floor/GameLogic.h"
#include "floor/show/ShowIllust.h"
#include "floor/show/ShowIllustTemplate.h"
#include "ui/presentation/PresentationHooks.h"

namespace shopfloor {

engine::HookTokens InstallPresentationHooks() {
    namespace Hooks = ui::PresentationHooks;
    using engine::Hooks::Install;
    engine::HookTokens tokens;
    // Each asks for the floor of the moment.
    tokens.Add(Install<Hooks::IsCharacterChangeWait>([] {
        GameLogic* floor = GameLogic::Instance();
        return floor && floor->IsCharacterChangeWait();
    }));
    tokens.Add(Install<Hooks::SetCharacterChangeWait>([](bool busy) {
        if (GameLogic* floor = GameLogic::Instance()) floor->Rotation().SetBusy(busy);
    }));
    tokens.Add(Install<Hooks::UpdateLineBadge>([] {
        if (GameLogic* floor = GameLogic::Instance()) floor->UpdateLineBadge();
    }));
    tokens.Add(Install<Hooks::ShowIllust>(
        [](ShowIllustStyle style, engine::RectTransform* parent, Utilities::VoidDelegate completed) {
            BuildShowIllust()->Show(style, parent, std::move(completed));
        }));
    return tokens;
}

}  // namespace shopfloor
