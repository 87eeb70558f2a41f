#pragma once
// The floor tutorial: each scene is prepared, the waiter types its pages, and after the
// last page the scene's finishing step either goes straight on or lights up the one
// control the player must use next. The screen that owns that control advances the scene
// and comes back here through Show.
#include "engine/loop/Routine.h"

class GameLogic;

namespace shopfloor {

class FloorTutorial {
public:
    explicit FloorTutorial(GameLogic& floor) : floor_(floor) {}

    // Prepares the current tutorial scene and shows its pages; Finish runs after the last.
    void Show();
    void Finish();
    // The footer's floating heart was caught.
    void HeartTap();

private:
    engine::Routine Outro();

    GameLogic& floor_;
};

}  // namespace shopfloor
