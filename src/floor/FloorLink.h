#pragma once
// What the screens above the floor ask of it: the one way the menus reach the shop floor.
// The floor of the loaded scene answers; outside scene "game" there is none.
#include <string>

namespace shopfloor {

class FloorLink {
public:
    // The floor of the loaded scene, or nullptr.
    static FloorLink* Current();

    virtual void UpdateHeader() = 0;
    virtual void UpdateLineBadge() = 0;
    virtual void UpdateShopStage() = 0;  // the table after a grade change
    virtual void ShowTutorial() = 0;     // the next floor tutorial step
    virtual bool IsCharacterChangeWait() const = 0;  // the floor's clock stands still
    // The heroine plays this animation on track 0, looping.
    virtual void PlayHeroineLoop(const std::string& animation) = 0;

protected:
    ~FloorLink() = default;
};

}  // namespace shopfloor
