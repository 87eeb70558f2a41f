#pragma once
// One row of the item shop: picture, name, prices and the points the item adds. A row
// the player cannot buy yet is blacked out; its tap explains why.
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "menus/common/MenuDelegates.h"

class ShoppingItemRow : public engine::Component {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* imgBlackOut = nullptr;  // its enabled flag is the row's lock
    engine::Text* txtPrice = nullptr;
    engine::Text* txtDia = nullptr;
    engine::Text* txtAppealPoint = nullptr;
    engine::Button* button = nullptr;
    ItemDelegate selected;
    const Tabula::ItemsRow* item = nullptr;

    const Tabula::ItemsRow* Item() const { return item; }
    void Item(const Tabula::ItemsRow& row);
    void LockIcon(bool isLock);
    void BuyItem();
};
