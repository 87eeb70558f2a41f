#pragma once
// Whether the device can reach the network. A desktop is taken to be on a local network
// unless the setting "platform.network" is "none" (any other word than "lan" counts as
// "none", as the other stand-in switches do): then the game behaves as a phone offline.
namespace platform::Reachability {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

NetworkReachability Current();
inline bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

}  // namespace platform::Reachability
