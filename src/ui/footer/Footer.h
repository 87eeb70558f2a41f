#pragma once
// Footer: the bottom bar of the interface root: five menu buttons (customers, products,
// the heart, items, shop) and the heart meter around the heart.
//
// Each heart tap adds 1 to the meter; a tap that leaves it on a multiple of 5 releases a
// floating heart on the menu canvas, worth 5 more when caught. The meter holds 0 … 99:
// reaching 100 empties it and fires HeartMeterMaxEvent once (with "heart_get"); without
// the event it only empties. The meter lives as long as the root, unsaved.
//
//   DefaultUI::Footer()->HeartMeterMaxEvent = engine::BindWeak(floor, [floor] { ... });
//   tokens.Add(engine::Hooks::Install<Footer::ShowGameTutorial>([floor] { floor->ShowTutorial(); }));
//   DefaultUI::SetActiveFooter(true);
// The menu buttons open their menus through DefaultUI's openers (DefaultUI::SetMenuOpener).
#include <functional>
#include <vector>

#include "core/Utilities/VoidDelegate.h"
#include "engine/Hooks.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

class Footer : public engine::Component {
public:
    // The template's button order, which the tutorial relies on.
    enum ButtonIndex { kCustomers = 0, kMenus = 1, kHeart = 2, kItems = 3, kShops = 4 };
    static constexpr int kMeterFull = 100;
    static constexpr int kHeartEvery = 5;   // taps between floating hearts
    static constexpr int kCaughtHeart = 5;  // steps a caught heart adds

    engine::WeakRef<engine::GameObject> btnHeart;
    std::vector<engine::WeakRef<engine::GameObject>> menuButtons;
    int heartMeter = 0;
    engine::WeakRef<engine::GameObject> HeartItemPrefab;  // carries a HeartItem
    engine::WeakRef<engine::Image> imgHeartMeter;
    Utilities::VoidDelegate HeartMeterMaxEvent;
    Utilities::VoidDelegate HeartTap;

    // The shop floor's next tutorial step (GameLogic::ShowTutorial on the running floor);
    // the floor fills the slot while its scene runs. Unfilled, the step is only logged.
    struct ShowGameTutorial : engine::HookSlot<void()> {};

    void OnClickCustomers();
    void OnClickMenus();
    void OnClickItems();
    void OnClickShops();
    void OnClickHeart();

    void AddHeartMeter(int value);
    void HeartMeterReset();

    void EnableButtons(bool isEnable);
    void EnableButton(bool isEnable, int index);
    // The "!" badge in the corner of the button at index (something new behind it).
    void SetBadge(int index, bool shown);
    bool IsBadgeShown(int index) const;

private:
    void ReleaseHeart();
    void ShowFill();
};
