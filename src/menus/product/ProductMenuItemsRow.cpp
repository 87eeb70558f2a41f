/*
 * Fills one product cell from the product's current rank and reacts to its tap. Product() must run
 * first: it stores the row that a tap later hands to Selected, and picks the drink or the food
 * picture. The remaining methods alter a filled cell for other screens, and every widget is
 * checked for null because not all cells carry all parts.
 */
#include "menus/product/ProductMenuItemsRow.h"

#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "menus/common/MenuWidgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Products.h"
#include "ui/look/ShrinkText.h"

using Key = Tabula::Languages::rowIds;

void ShowProductPicture(const Tabula::ProductsRow& product, std::int32_t rank, engine::Image* drink,
                        engine::Image* drinkShadow, engine::Image* food, engine::Image* foodShadow) {
    // Type 1 is a drink; any other value is shown as food.
    const bool isDrink = product._Type == 1;
    if (drink) drink->gameObject()->SetActive(isDrink);
    if (food) food->gameObject()->SetActive(!isDrink);
    // Only the silhouette of the product's own kind follows the stock.
    engine::Image* shadow = isDrink ? drinkShadow : foodShadow;
    // The silhouette lies over the picture, so rank 0 covers it and rank 1 uncovers it. The other
    // kind's silhouette needs no change: it is a child of a picture just switched off.
    if (shadow) shadow->gameObject()->SetActive(rank <= 0);
    engine::Image* picture = isDrink ? drink : food;
    const std::string id = "ID_" + std::to_string(product._ProductID);
    menus::widgets::LoadSprite(picture, "sprites/products", id + ".png");
    if (shadow) menus::widgets::LoadSprite(shadow, "sprites/products", id + "_Shadow.png");
}

void ProductMenuItemsRow::Product(const Tabula::ProductsRow& row) {
    product = &row;
    const std::int32_t rank = Utilities::ExtendObject::GetCurrentLevel(row);
    const bool stocked = rank > 0;
    ShowProductPicture(row, rank, imgDrinkProduct, imgDrinkProductShadow, imgFoodProduct, imgFoodProductShadow);
    if (txtName) {
        txtName->SetText(stocked ? row._Name : "???");
        // Shrinking comes after SetText because the fitted size depends on the new name's width.
        if (nameFitSize > 0) ui::look::ShrinkToWidth(*txtName, nameFitSize);
    }
    if (txtLevel) {
        txtLevel->gameObject()->SetActive(stocked);
        txtLevel->SetText("Rank " + std::to_string(rank));
    }
    if (txtPrice)
        txtPrice->SetText(stocked ? Utilities::TextFormat::Amount(Utilities::ExtendObject::GetCurrentSellingPrice(row)) +
                                        TabulaStringLocalize::GetLocalize(Key::Yen)
                                  : "？？？");
}

void ProductMenuItemsRow::OnClickProductMenu() {
    SoundManager::PlaySE(SE::System_OK);
    // A cell whose owner set no Selected still clicks but does nothing more.
    if (Selected && product) Selected(*product);
}

// Call this after Product(), which switches one of the two pictures on again. Silhouettes built as
// children of the pictures vanish with them.
void ProductMenuItemsRow::IllustOFF() {
    if (imgDrinkProduct) imgDrinkProduct->gameObject()->SetActive(false);
    if (imgFoodProduct) imgFoodProduct->gameObject()->SetActive(false);
}

void ProductMenuItemsRow::ShowTextStock() {
    if (!txtStatus) return;
    txtStatus->SetText(TabulaStringLocalize::GetLocalize(Key::GoodsArrived));
    txtStatus->gameObject()->SetActive(true);
}

void ProductMenuItemsRow::ShadowLightGray() {
    if (rawImage) rawImage->color = {0.6f, 0.6f, 0.6f, 1};
    if (imgDrinkProductShadow) imgDrinkProductShadow->color = {0.8f, 0.8f, 0.8f, 1};
    if (imgFoodProductShadow) imgFoodProductShadow->color = {0.8f, 0.8f, 0.8f, 1};
}
