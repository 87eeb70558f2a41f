#pragma once
// One product cell: the product's picture (drink or food) with its silhouette while it
// is not stocked, and, where the template carries them, its name, rank and selling
// price. The product menu lists these; the customer screens reuse the cell to show what
// a customer wants (IllustOFF, ShowTextStock, ShadowLightGray).
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "menus/common/MenuDelegates.h"

class ProductMenuItemsRow : public engine::Component {
public:
    engine::Image* imgDrinkProduct = nullptr;
    engine::Image* imgDrinkProductShadow = nullptr;
    engine::Image* imgFoodProduct = nullptr;
    engine::Image* imgFoodProductShadow = nullptr;
    engine::Text* txtName = nullptr;   // may be absent
    engine::Text* txtLevel = nullptr;  // may be absent
    engine::Text* txtPrice = nullptr;  // may be absent
    engine::Text* txtStatus = nullptr;
    engine::Graphic* rawImage = nullptr;   // the cell's ground
    int nameFitSize = 0;                   // a one-line name's largest size, lowered to fit; 0: it wraps
    engine::Button* button = nullptr;      // the cell's tap
    const Tabula::ProductsRow* product = nullptr;
    ProductDelegate Selected;

    const Tabula::ProductsRow* Product() const { return product; }
    // Fills the cell from the product's rank.
    void Product(const Tabula::ProductsRow& row);

    void OnClickProductMenu();
    void IllustOFF();
    void ShowTextStock();
    void ShadowLightGray();
};

// Shared by the cell and the detail panel: the picture of the product's kind shown, its
// silhouette while not stocked (the product's shape in white, tinted by the image), the
// pictures loaded.
void ShowProductPicture(const Tabula::ProductsRow& product, std::int32_t rank, engine::Image* drink,
                        engine::Image* drinkShadow, engine::Image* food, engine::Image* foodShadow);
