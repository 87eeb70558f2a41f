#pragma once
// Installs the desktop stand-ins of the phone services, each as its setting asks:
//   platform.ads    "test" (default: test-mode networks with their panels) or "none" (no fill)
//   platform.store  "sandbox" (default: the sandbox store over catalogue) or "none" (no products)
//   platform.share  "sheet" (default: the browser's share pages) or "none" (share unavailable)
// An unknown value is logged and taken as "none".
#include <vector>

#include "platform/Store.h"

namespace platform {

void InstallDesktopStandIns(std::vector<StoreProduct> storeCatalogue);

}  // namespace platform
