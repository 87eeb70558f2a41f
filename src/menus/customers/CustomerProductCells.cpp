/*
 * Builds a fixed run of display cells under a container: wanted products from the front, then
 * cells coloured as empty. Each cell is made by the caller's maker, filled, stripped of its button
 * and raycasts, and then placed.
 */
#include "menus/customers/CustomerProductCells.h"

#include "core/Utilities/ExtendObject.h"
#include "engine/render/Graphic.h"
#include "tables/sheets/Products.h"

namespace menus {

void BuildCustomerProductCells(const Tabula::CustomersRow& customer, engine::GameObject* container,
                               const ProductCellMaker& maker, bool markArrived) {
    if (!container || !maker) return;
    const bool came = Utilities::ExtendObject::IsCustomerOn(customer);
    for (int i = 0; i < kCustomerProductCells; ++i) {
        ProductMenuItemsRow* cell = maker(container);
        if (!cell) continue;
        // With three wanted products, cells 0 to 2 take them and cells 3 to 8 are empty; products
        // after the ninth are not shown.
        if (i < static_cast<int>(customer._MustProducts.size())) {
            // An id without a product leaves the cell as the template has it.
            if (const Tabula::ProductsRow* product = Tabula::Products::Instance().Find(customer._MustProducts[i])) {
                cell->Product(*product);
                const bool stocked = Utilities::ExtendObject::GetCurrentLevel(*product) > 0;
                // Grey takes precedence: a product at level 0 never gets the arrival mark, whether
                // or not the customer has come.
                if (!stocked) cell->ShadowLightGray();
                else if (markArrived && !came) cell->ShowTextStock();
            }
        } else {
            if (cell->rawImage) cell->rawImage->color = kEmptyProductCell;
            else if (auto* ground = cell->gameObject()->GetComponent<engine::Graphic>()) ground->color = kEmptyProductCell;
            cell->IllustOFF();
        }
        // Here a cell only shows what a customer wants: taps go through it to the row.
        if (cell->button) engine::Destroy(cell->button);
        // Cleared so the cell keeps no pointer to the button handed to Destroy.
        cell->button = nullptr;
        for (auto* graphic : cell->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
        engine::GameObject* node = cell->gameObject();
        node->SetParent(container, false);
        node->transform().localScale = {1, 1};
        node->transform().anchoredPosition = {0, 0};
    }
}

}  // namespace menus
