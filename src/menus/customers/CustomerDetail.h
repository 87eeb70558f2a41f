#pragma once
// The detail panel of the customer list: name, description, the customer's figure, the
// products it wants and the share block. The sibling title's heroine has no products; until
// she has come her panel shows her shadow, a hint and a container of her own.
#include "core/Utilities/States.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "menus/customers/CustomerProductCells.h"
#include "ui/share/ShareItems.h"

class CustomerDetail : public engine::Component {
public:
    static constexpr engine::Vec2 kModelPosition{0, -230};

    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Text> txtName;
    engine::WeakRef<engine::Text> txtDescription;
    engine::WeakRef<engine::Text> txtMenuDescription;
    engine::WeakRef<engine::GameObject> customerParent;
    engine::WeakRef<engine::GameObject> contentsParent;
    engine::WeakRef<engine::GameObject> contentsTevriParent;
    menus::ProductCellMaker ProductMenuItemsRowPrefab;
    engine::WeakRef<ShareItems> shareItems;
    // The figure's scale under customerParent, so it stands as tall as on the floor.
    float modelScale = 1.0f;

    void ShowWhisCustomer(const Tabula::CustomersRow& customer);
    void OnClickClose();
    void ShareCompletion(bool isSucceeded, Utilities::ShareType type);
    void OnClickApp();

    // The packaged figure the panel asked for last ("" for none).
    const std::string& modelPath() const { return modelPath_; }

private:
    void PlaceModel(std::string path);

    std::string modelPath_;
};
