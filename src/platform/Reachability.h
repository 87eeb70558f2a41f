#pragma once
// Whether the device can reach the network. A desktop is taken to be on a local network;
// tests switch the answer to exercise the offline paths.
namespace platform::Reachability {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

NetworkReachability Current();
inline bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
void SetOverride(NetworkReachability value);
void ClearOverride();

}  // namespace platform::Reachability
