#pragma once
// The item shop: three tabs of items bought with money or Dia, the appeal level with
// its meter, and the detail panel. A purchase fills the meter level by level, one
// second per step; each level reached unlocks its card, opens its chat thread and plays
// the level-up show, and the player is sent to the chat at the end.
//
// The points of the purchase in progress wait in SystemManager::SurplusAppealPoint(), and
// SystemManager::IsLevelUP is set from the first level gained until the final check. A
// save in between credits what is pending; each step recomputes what is left from the
// save, so no point is counted twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/ItemType.h"
#include "core/Utilities/VoidDelegate.h"
#include "engine/loop/Routine.h"
#include "engine/render/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "ui/menus/PopupMenuBase.h"
#include "menus/items/ShoppingItemDetail.h"
#include "menus/items/ShoppingItemRow.h"

namespace Tabula {
struct LevelsRow;
}

class ShoppingItems : public PopupMenuBase {
public:
    // Row makers per tab (index = tab - 1).
    std::vector<std::function<ShoppingItemRow*(engine::GameObject* parent)>> togglePrefabs;
    std::vector<engine::Color> toggleOnImages;   // a tab's face when selected
    std::vector<engine::Color> toggleOffImages;  // and when not
    std::vector<engine::Toggle*> toggleTabs;
    std::vector<engine::Vec2> toggleGridSize;
    std::vector<std::string> toggleDescriptions;
    engine::Image* imgHeartBadge = nullptr;
    engine::Text* txtHeartBadge = nullptr;
    engine::Text* txtDescriptionSP = nullptr;
    engine::Text* txtAppealLevel = nullptr;
    engine::Text* txtAppealMeter = nullptr;
    engine::Image* imgAppealMeter = nullptr;
    engine::Text* txtMoney = nullptr;
    engine::Text* txtDescription = nullptr;
    ShoppingItemDetail* itemDetail = nullptr;
    Utilities::ItemType _state = Utilities::ItemType::Free;
    bool isLevelMaxChanging = false;
    std::int32_t SpecialEventItemID = 0;

    static constexpr engine::Color colorYellow{1, 0.9f, 0, 1};

    ShoppingItems();
    ui::MenuClass menuClass() const override { return ui::MenuClass::ShoppingItems; }

    void ShowMenu() override;
    void UpdateAppeal();
    void UpdateMoneyText();
    void ChangeItems();
    bool CheckHeartBadgeCount();
    void OnClickChange(engine::Toggle* toggle);

    void PurchaseItem(const Tabula::ItemsRow& item, bool isMoney);
    void PurchaseCompletion();
    engine::Routine AnimationMeter(std::int32_t addPoint, Utilities::VoidDelegate completion);
    void PurchaseFinised();
    void CheckLevelUP();

protected:
    void Start() override;
    // Money and Dia can change while the menu is open (a bought pack): the line follows.
    void Update() override;
    void OnDestroy() override;

private:
    int TabIndex() const { return int(_state) - 1; }
    // The level-up step after a meter step that reached the threshold of targetLevel.
    void LevelUpStep(std::int32_t targetLevel);
    static void ShowLevelUpDialog();
    void SetMeter(float gained, std::int32_t span, const std::string& text);
    bool raycasterOff_ = false;  // the meter switched the menu canvas's input off
    std::int64_t shownMoney_ = -1;
    std::int32_t shownDia_ = -1;
    friend struct MeterInputGuard;
};

// The current level row and the one after it (nullptr at the top level).
std::pair<const Tabula::LevelsRow*, const Tabula::LevelsRow*> AppealLevels();
