#pragma once
// The item shop's detail panel: the item with what it costs and what is at hand, and
// the two buy buttons (money; Dia for paid items), each enabled only while affordable
// and held grey for half a second after its tap (a hold that ends after the panel is
// gone is dropped).
#include <functional>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "menus/common/MenuDelegates.h"

namespace engine {
struct Sprite;
}

class ShoppingItemDetail : public engine::Component {
public:
    engine::Button* btnClose = nullptr;
    engine::Image* imgItem = nullptr;
    engine::Text* txtAppealValue = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtHoldMoneyValue = nullptr;
    engine::Text* txtPriceMoneyValue = nullptr;
    engine::Button* btnPurchase = nullptr;
    engine::GameObject* groupDiaStatus = nullptr;
    engine::Text* txtHoldDiaValue = nullptr;
    engine::Text* txtPriceDiaValue = nullptr;
    engine::Button* btnDiaPurchase = nullptr;
    std::shared_ptr<engine::Sprite> imgSpecialItem;  // the picture of every special item
    const Tabula::ItemsRow* _item = nullptr;
    ItemDelegate Selected;
    ItemDelegate DiaSelected;
    std::function<void()> Closed;

    void ShowWithItem(const Tabula::ItemsRow& item);
    void OnClickPurchase();
    void OnClickDiaPurchase();
    void OnClickClose();

protected:
    // Money and Dia can change while the panel is open: the buttons follow.
    void Update() override;

private:
    void RefreshAmounts();
    bool holdMoney_ = false;  // the money button's half second after a tap
    bool holdDia_ = false;
    std::int64_t shownMoney_ = -1;
    std::int32_t shownDia_ = -1;
};
