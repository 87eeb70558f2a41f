#pragma once
// The shop remodel: the four shop grades, the current one marked open, only the next one
// offered, the later ones hidden and the earlier ones blacked out; the detail panel buys
// the next grade once the appeal level and the money allow it.
#include <functional>

#include "core/SystemManager.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/menus/PopupMenuBase.h"
#include "menus/common/MenuDelegates.h"

class ShopItemRow : public engine::Component {
public:
    engine::Image* imgShop = nullptr;
    engine::Image* imgShopShadow = nullptr;
    engine::Text* txtOpen = nullptr;
    engine::Text* txtRank = nullptr;
    engine::Text* txtTableCount = nullptr;
    engine::Text* txtAppealLevel = nullptr;
    engine::Text* txtUpgradeCost = nullptr;
    engine::Image* imgQuestion = nullptr;
    engine::Image* imgBlack = nullptr;
    engine::Image* imgFullBlack = nullptr;
    engine::Button* button = nullptr;
    ShopItemDelegate selected;
    const Tabula::ShopsRow* _shop = nullptr;

    const Tabula::ShopsRow* shop() const { return _shop; }
    void shop(const Tabula::ShopsRow& row);
    void ClickShop();
};

class ShopItemDetail : public engine::Component {
public:
    engine::Button* btnClose = nullptr;
    engine::Image* imgShop = nullptr;
    engine::Image* imgShopShadow = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtTableCount = nullptr;
    engine::Text* txtAppealLevel = nullptr;
    engine::Text* txtHoldMoneyValue = nullptr;
    engine::Text* txtUpgradeCostValue = nullptr;
    engine::Button* btnUpgrade = nullptr;
    const Tabula::ShopsRow* _shop = nullptr;
    std::function<void()> Closed;
    ShopDelegate Selected;

    void ShowWithShop(const Tabula::ShopsRow& shop);
    void OnClickUpgrade();
    void OnClickClose();

protected:
    // Money can change while the panel is open: the button follows.
    void Update() override;

private:
    bool Allowed() const;
    std::int64_t shownMoney_ = -1;
};

class ShopItems : public PopupMenuBase {
public:
    std::function<ShopItemRow*(engine::GameObject* parent)> shopItemRowPrefab;
    ShopItemDetail* shopItemDetail = nullptr;

    ui::MenuClass menuClass() const override { return ui::MenuClass::ShopItems; }
    void ShowMenu() override;
    void ShopRowSelected(const Tabula::ShopsRow& shop);
    void ShopSelected(const Tabula::ShopsRow& shop);

    // What a bought grade brings, told after the remodel dialog.
    struct RemodelNews {
        std::int32_t grade = 0;
        bool birthday = false;  // the birthday's card and thread were recorded
        bool kimono = false;    // card 19 and its thread were unlocked
    };
    // Everything a grade brings, at once: the grade, the cost, the floor, the header and
    // the event cards with their threads.
    static RemodelNews Remodel(const Tabula::ShopsRow& shop);
    // After the remodel dialog: the panel closed and the list rebuilt...
    void RemodelShown();
    // ...and, menu or not, the birthday show, the waiter's dialogue or the album notice.
    static void TellRemodel(const RemodelNews& news);

protected:
    void Start() override;

private:
    static void RecordEvent(SystemManager::SpecialEvent event);
};
