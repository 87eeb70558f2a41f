#pragma once
// Hands the special-event presentation of the interface root what it needs of the shop
// floor: the busy flag and chat badge of the floor running at the time, and the
// illustration show. Installing again changes nothing.
namespace shopfloor {

void InstallPresentationHooks();

}  // namespace shopfloor
