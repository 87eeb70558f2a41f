#pragma once
// The local wall clock. Nothing in the game reads the system clock directly:
// tests fix the clock and jump it, the running game follows the system.
#include "engine/DateTime.h"

namespace engine::WallClock {

DateTime Now();
DateTime Today();

// Fixes the clock at this value until it is jumped or released.
void Set(DateTime now);
// Moves a fixed clock (fixing it at the current time first when it follows the system).
void Advance(TimeSpan span);
void UseSystemClock();
bool IsFixed();

}  // namespace engine::WallClock
