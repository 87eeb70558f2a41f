#pragma once
// One customer of the list: picture and name once the customer has come, else a question
// mark and "？？？", with the products the customer wants.
#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"
#include "menus/customers/CustomerProductCells.h"
#include "tables/sheets/Customers.h"

using CustomerDelegate = std::function<void(const Tabula::CustomersRow&)>;

class CustomerItemsRow : public engine::Component {
public:
    static constexpr const char* kUnknownName = "？？？";

    engine::WeakRef<engine::Image> imgQuestion;
    engine::WeakRef<engine::Image> imgCharacter;
    engine::WeakRef<engine::Text> txtName;
    engine::WeakRef<engine::GameObject> contentsParent;
    menus::ProductCellMaker ProductMenuItemsRowPrefab;
    CustomerDelegate Selected;

    const Tabula::CustomersRow* Customer() const { return customer; }
    void Customer(const Tabula::CustomersRow& row);
    void OnClickCustomer();

private:
    const Tabula::CustomersRow* customer = nullptr;
};
