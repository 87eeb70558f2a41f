#pragma once
// The product menu's detail panel: the product's state and prices with the button that
// buys its next rank. A purchase plays a short celebration (spinning stars, the new
// rank) and the panel is filled again half a second later, or after the birthday show
// when the purchase made the birthday due. Newly available customers are announced by
// the waiter after the tutorial.
#include <functional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"

namespace Tabula {
struct CustomersRow;
struct ProductsRow;
}  // namespace Tabula

class ProductMenuDetail : public engine::Component {
public:
    engine::Button* btnClose = nullptr;
    engine::Image* imgDrinkProduct = nullptr;
    engine::Image* imgDrinkProductShadow = nullptr;
    engine::Image* imgFoodProduct = nullptr;
    engine::Image* imgFoodProductShadow = nullptr;
    engine::Text* txtStatus = nullptr;
    engine::Text* txtShopLevel = nullptr;
    engine::Text* txtRank = nullptr;
    engine::Text* txtMaxRankMessage = nullptr;
    engine::VerticalLayoutGroup* vLayoutGroup = nullptr;  // the price block
    engine::Text* txtSellingRank = nullptr;
    engine::Text* txtSellingPriceValue = nullptr;  // its parent is the selling-price group
    engine::Text* txtMoneyValue = nullptr;
    engine::Text* txtPurchasePriceValue = nullptr;
    engine::Button* btnPurchase = nullptr;
    engine::GameObject* animationStars = nullptr;
    bool isUpdated = false;  // a purchase since the menu opened: closing rebuilds the menu
    std::vector<const Tabula::CustomersRow*> releasedCustomers;
    const Tabula::ProductsRow* _product = nullptr;
    std::function<void()> Closed;

    void ShowWhisProduct(const Tabula::ProductsRow& product);
    void OnClickPurchars();
    void OnClickClose();
    void CheckReleaseCustomers();

    // The regular customers who can come now, in table order.
    static std::vector<const Tabula::CustomersRow*> AvailableCustomers();
    // The announcement naming the given customers, as the waiter says it.
    static std::string ReleaseMessage(const std::vector<const Tabula::CustomersRow*>& customers);

protected:
    void Start() override;
    // Money can change while the panel is open (a bought pack, a reward): the button
    // follows what is affordable now.
    void Update() override;

private:
    bool Affordable() const;
    void SpotlightPanel();
    void TutorialStepDone();
    bool celebrating_ = false;      // between a purchase and the refill the button stays grey
    std::int64_t shownMoney_ = -1;  // the money the button was last set for
};
