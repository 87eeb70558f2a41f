/*
 * Fills one reusable panel with a customer's name, description, product cells and animated figure.
 * ShowWhisCustomer first clears what the previous customer left, then picks one of three layouts
 * from two facts: whether the customer has come and whether it is a tevri one. The figure arrives
 * later through a coroutine, and modelPath_ tells that coroutine whether its result is still
 * wanted. During the customers step of the tutorial, showing the panel also moves the tutorial on.
 */
#include "menus/customers/CustomerDetail.h"

#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Application.h"
#include "engine/widgets/Camera.h"
#include "floor/PackagedResources.h"
#include "menus/common/BundleSprite.h"
#include "menus/common/MenuLinks.h"
#include "menus/common/MenuWidgets.h"
#include "menus/customers/CustomerItemsRow.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"

namespace {

using Key = Tabula::Languages::rowIds;

using menus::widgets::DestroyChildren;

// The whole product area: the cells' container and its heading live in it.
engine::GameObject* ProductArea(engine::GameObject* cells) { return cells ? cells->parent() : nullptr; }

}  // namespace

void CustomerDetail::ShowWhisCustomer(const Tabula::CustomersRow& customer) {
    gameObject()->SetActive(true);
    if (engine::GameObject* cameraNode = engine::GameObject::Find("CustomerCamera"))
        if (auto* camera = cameraNode->GetComponent<engine::Camera>()) camera->SetEnabled(true);
    // The panel is hidden and not destroyed on closing, so cells and figure of the last customer
    // are still here and must go first.
    DestroyChildren(contentsParent.Get());
    if (engine::GameObject* holder = customerParent.Get(); holder && holder->childCount() > 0) engine::Destroy(holder->GetChild(0));
    // Makes a load still running for the previous customer outdated. This matters most in the last
    // layout, which requests no figure: a late "Customers/A" is compared with the empty path and
    // dropped.
    modelPath_.clear();

    const bool came = Utilities::ExtendObject::IsCustomerOn(customer);
    const bool tevri = Utilities::ExtendObject::IsCustomerTevri(customer);
    // Without a cell container this is null, which SetShown accepts, so the layouts below need no
    // test of their own.
    engine::GameObject* productArea = ProductArea(contentsParent.Get());
    if (came) {
        if (engine::Text* name = txtName.Get()) name->SetText(TabulaStringLocalize::Name(customer));
        menus::SetShown(txtDescription.Get(), true);
        if (engine::Text* description = txtDescription.Get()) description->SetText(TabulaStringLocalize::Description(customer));
        // A tevri customer has no product cells, so the whole area is hidden, heading included.
        menus::SetShown(productArea, !tevri);
        if (!tevri)
            if (engine::Text* heading = txtMenuDescription.Get()) heading->SetText(TabulaStringLocalize::GetLocalize(Key::LikeMenu));
        menus::SetShown(customerParent.Get(), true);
        PlaceModel("Customers/" + customer._Object);
        menus::SetShown(shareItems.Get(), true);
        if (ShareItems* share = shareItems.Get()) {
            // Set again on each showing because the same share part serves every customer. The
            // weak binding covers a share that ends after the panel is gone.
            share->ShareCompletion = engine::BindWeak(this, [this](bool ok, Utilities::ShareType type) { ShareCompletion(ok, type); });
            share->TakeCaptureName = "characters.png";
        }
        menus::SetShown(contentsTevriParent.Get(), false);
    } else if (tevri) {
        // A tevri customer who has not come yet: name withheld, a fixed hint as the description,
        // and the shadow figure in place of the real one.
        if (engine::Text* name = txtName.Get()) name->SetText(CustomerItemsRow::kUnknownName);
        menus::SetShown(txtDescription.Get(), true);
        if (engine::Text* description = txtDescription.Get())
            description->SetText(TabulaStringLocalize::GetLocalize(Key::Customers_Description_Tevri_Before));
        menus::SetShown(customerParent.Get(), true);
        PlaceModel("Customers/" + customer._Object + "_Shadow");
        menus::SetShown(productArea, false);
        menus::SetShown(contentsTevriParent.Get(), true);
        // Nothing of an earlier customer may show through: no share, no heading.
        menus::SetShown(shareItems.Get(), false);
        if (engine::Text* heading = txtMenuDescription.Get()) heading->SetText("");
    } else {
        // An ordinary customer who has not come yet: no description, figure or share, but the
        // product cells stay, under the shipping status heading.
        if (engine::Text* name = txtName.Get()) name->SetText(CustomerItemsRow::kUnknownName);
        menus::SetShown(txtDescription.Get(), false);
        menus::SetShown(productArea, true);
        if (engine::Text* heading = txtMenuDescription.Get()) heading->SetText(TabulaStringLocalize::GetLocalize(Key::Shippingstatus));
        menus::SetShown(contentsTevriParent.Get(), false);
        menus::SetShown(customerParent.Get(), false);
        menus::SetShown(shareItems.Get(), false);
    }
    // Cells depend on tevri alone, so an ordinary customer gets them whether it has come or not.
    // This matches the layouts above, which show the product area in just those cases.
    if (!tevri) menus::BuildCustomerProductCells(customer, contentsParent.Get(), ProductMenuItemsRowPrefab, true);

    if (TutorialManager::GetScene() == TutorialManager::Scene::Customers) {
        menus::SetShown(btnClose.Get(), false);
        DefaultUI::ResetSpotlightUI(nullptr);
        DefaultUI::SetActiveBlack(false);
        // The scene advances before ShowTutorial, so the step shown is the one after this. It also
        // means that opening the panel again does not enter this block unless the tutorial returns
        // to the Customers scene.
        TutorialManager::NextScene();
        menus::link::ShowTutorial();
    }
}

// Requests the figure at path and returns at once; the holder stays empty until the load is done.
// The path is recorded even when there is no holder.
void CustomerDetail::PlaceModel(std::string path) {
    modelPath_ = path;
    engine::GameObject* holder = customerParent.Get();
    if (!holder) return;
    auto request = shopfloor::PackagedResources::LoadAsync(path);
    engine::WeakRef<engine::GameObject> target = holder;
    // The load can outlast both the holder and the panel, so the coroutine keeps weak references
    // and resolves them only after waiting.
    engine::WeakRef<CustomerDetail> self = this;
    // Placed when the load is done; a newer request in the meantime wins.
    StartCoroutine(engine::MakeRoutine([request, target, self, path]() -> engine::Routine {
        while (!request->isDone()) co_await engine::WaitForNextFrame{};
        CustomerDetail* detail = self.Get();
        engine::GameObject* parent = target.Get();
        // If A is requested and then B, A finishes with modelPath_ already naming B, so it ends
        // here without placing anything. A load that brought no asset ends here as well and leaves
        // the holder empty.
        if (!detail || !parent || detail->modelPath_ != path || !request->asset()) co_return;
        // Created as a child of the holder, which is where the next ShowWhisCustomer looks for the
        // figure to remove.
        engine::GameObject* figure = engine::GameObject::Create("Model", parent);
        figure->transform().localScale = {detail->modelScale, detail->modelScale};
        figure->transform().anchoredPosition = kModelPosition;
        auto* animation = figure->AddComponent<engine::SkeletonAnimation>();
        animation->SetData(request->asset());
        // The animation state is touched only once the component reports data, so an asset it
        // cannot use leaves a figure that does not play.
        if (animation->HasData()) animation->state().SetAnimation(0, "animation", true);
    }));
}

void CustomerDetail::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    // Hiding keeps the panel and its parts for the next customer; the list behind it stays open.
    gameObject()->SetActive(false);
}

// The outcome of a share changes nothing on this panel, so both arguments are ignored.
void CustomerDetail::ShareCompletion(bool, Utilities::ShareType) {}

void CustomerDetail::OnClickApp() {
    SoundManager::PlaySE(SE::System_OK);
    engine::Application::OpenURL(Utilities::PlayerSettingsValue::URL_SHARE());
}
