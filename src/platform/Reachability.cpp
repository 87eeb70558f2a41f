#include "platform/Reachability.h"

#include "engine/Settings.h"

namespace platform::Reachability {

// Quietly: the stand-ins' install step warns about an unknown word once.
NetworkReachability Current() {
    return engine::Settings::Get("platform.network", "lan") == "lan" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                      : NetworkReachability::NotReachable;
}

}  // namespace platform::Reachability
