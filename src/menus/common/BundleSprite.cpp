/*
 * Requests a bundle and sets the sprite from the delivery callback, and switches the nodes of
 * optional parts on or off.
 */
#include "menus/common/BundleSprite.h"

#include "core/bundles/AssetBundleManager.h"

namespace menus {

void SetBundleSprite(engine::Image* image, const std::string& bundle, const std::string& sprite) {
    if (!image) return;
    // Binding weakly to the image ties the callback to its life, since the lambda itself holds a
    // plain pointer.
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        bundle, engine::BindWeak(image, [image, sprite](const std::shared_ptr<engine::AssetBundle>& loaded) {
            image->sprite = std::const_pointer_cast<engine::Sprite>(loaded->LoadAsset<engine::Sprite>(sprite));
        }));
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace menus
