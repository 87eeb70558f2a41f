#pragma once
// Puts a bundle's sprite on an image once the bundle is delivered. No error handler: a
// missing bundle leaves the picture as it is. A sprite the bundle lacks clears it.
#include <string>

#include "engine/render/Image.h"

namespace menus {

void SetBundleSprite(engine::Image* image, const std::string& bundle, const std::string& sprite);

// Shows or hides the node of a part that may be unset.
void SetShown(engine::Component* part, bool shown);
void SetShown(engine::GameObject* part, bool shown);

}  // namespace menus
