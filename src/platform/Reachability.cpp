#include "platform/Reachability.h"

#include <optional>

namespace platform::Reachability {
namespace {
std::optional<NetworkReachability> g_override;
}

NetworkReachability Current() { return g_override.value_or(NetworkReachability::ReachableViaLocalAreaNetwork); }
void SetOverride(NetworkReachability value) { g_override = value; }
void ClearOverride() { g_override.reset(); }

}  // namespace platform::Reachability
