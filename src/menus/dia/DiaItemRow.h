#pragma once
// One pack row of the paid-currency shop: the pack's size and its price, the store's text
// when the store knows the product, else the table's yen price. Tapping it confirms with
// a sound and hands the pack to the shop.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tables/sheets/Dias.h"

using DiaItemDelegate = std::function<void(const Tabula::DiasRow& row)>;

class DiaItemRow : public engine::Component {
public:
    engine::Text* txtName = nullptr;
    engine::Text* txtPriceValue = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* imgOnlyOnce = nullptr;  // the one-time pack's mark; may be unset
    DiaItemDelegate selected;

    const Tabula::DiasRow* dia() const { return _dia; }
    // Stores the pack and fills the row; the row's object is named after the pack id.
    void dia(const Tabula::DiasRow& row);
    void OnClickDone();

private:
    const Tabula::DiasRow* _dia = nullptr;
};
