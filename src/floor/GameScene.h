#pragma once
// Scene "game": the shop floor's objects (backdrop, sofa, the heroine and the customer,
// the table with one anchor per area, the event frame, the cheer, the floor buttons) and
// the GameLogic wired to them.
class GameLogic;

namespace shopfloor {

// The most areas any table has; the scene holds one anchor for each.
inline constexpr int kAreaAnchors = 35;

GameLogic* BuildGameScene();

}  // namespace shopfloor
