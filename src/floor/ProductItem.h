#pragma once
// ProductItem: one order standing on a table area. The finger sliding off its picture
// collects it (once): the price rises from it and the item removes itself.
#include <cstdint>
#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace Tabula {
struct ProductsRow;
}

// Told the area the order stood on, its product and the price it sold for when the order
// is collected; the rising label shows that same price.
using ProductItemDelegate =
    std::function<void(std::int32_t areaIndex, const Tabula::ProductsRow* product, std::int64_t price)>;

// Not the store's product record (Utilities::Orvell::ProductItem): the floor's order is a
// scene component of its own.
class ProductItem : public engine::Component {
public:
    engine::Image* imgDrinkProduct = nullptr;
    engine::Image* imgFoodProduct = nullptr;
    engine::Text* txtPopupPrice = nullptr;  // disabled until the order is collected
    std::int32_t areaIndex = 0;
    ProductItemDelegate selected;

    const Tabula::ProductsRow* product() const { return product_; }
    // Stores the row and shows its picture (a drink or a food).
    void product(const Tabula::ProductsRow* row);

    // The pointer left the picture: collects the order unless a menu is open or an event
    // customer is being seated.
    void PointerExitProduct();
    void ScaleFinished();
    void Finished();
    bool Collected() const { return collected_; }

private:
    engine::Image* ShownImage() const;

    const Tabula::ProductsRow* product_ = nullptr;
    std::int64_t soldFor_ = 0;  // fixed when collected
    bool collected_ = false;
};

