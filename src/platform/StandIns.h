#pragma once
// Installs the desktop stand-ins of the phone services, each as its setting asks:
//   platform.ads    "test" (default: test-mode networks with their panels) or "none" (no fill)
//   platform.store  "sandbox" (default: the sandbox store over catalogue) or "none" (no products)
//   platform.share  "sheet" (default: the browser's share pages) or "none" (share unavailable)
// An unknown value is logged and taken as "none".
#include <vector>

#include "engine/render/SurfaceLayout.h"
#include "platform/Store.h"

namespace platform {

void InstallDesktopStandIns(std::vector<StoreProduct> storeCatalogue);

// The drawing surface the stand-ins the settings ask for need, known before the engine
// starts: the test-mode banner has a band of its own below the game's frame, so it covers
// none of the game's controls; without it the surface is the frame alone.
engine::SurfaceLayout StandInSurfaceLayout();

// True while a stand-in's full-screen panel (an ad, the store's confirmation) is open. On a
// phone those are the system's screens: the back key is theirs, not the game's.
bool IsStandInPanelOpen();

}  // namespace platform
