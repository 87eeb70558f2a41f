#pragma once
// The objects of scene "game" the floor works with, as the scene builder made them. The
// floor takes them once, before its start, and reads them from then on.
#include <functional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

class Header;
class OrvellApps;
class ProductItem;

namespace shopfloor {

enum class ButtonIndex : int { Settings = 0, Dia = 1, Chat = 2, Phone = 3, Sales = 4, Movie = 5 };

struct FloorScene {
    engine::Image* imgSofa = nullptr;
    engine::GameObject* charactersArea = nullptr;  // the heroine and the customer
    engine::GameObject* customerArea = nullptr;    // the seated customer's figure is its only child
    engine::SkeletonAnimation* animeCharacter = nullptr;  // the heroine
    engine::SkeletonAnimation* animeEventEffect = nullptr;
    engine::GameObject* eventEffectFrame = nullptr;
    ::Header* header = nullptr;
    engine::Text* txtCheer = nullptr;
    engine::GameObject* lineBadgeFrame = nullptr;
    engine::Text* txtLineBadgeValue = nullptr;
    engine::GameObject* ticketBadgeFrame = nullptr;
    engine::Text* txtTicketBadgeValue = nullptr;
    std::vector<engine::Button*> uiButtons;  // by ButtonIndex
    std::vector<engine::GameObject*> adventAreas;  // one anchor per table area
    // Makes one order's item under the given anchor (the product template).
    std::function<ProductItem*(engine::GameObject* parent)> ProductItemPrefab;
    engine::GameObject* prAppsParent = nullptr;  // the cross-promotion tiles' container
    // Makes one cross-promotion tile under the given container (the tile template).
    std::function<OrvellApps*(engine::GameObject* parent)> PRAppsItemPrefab;

    engine::Button* Button(ButtonIndex index) const {
        const auto at = std::size_t(index);
        return at < uiButtons.size() ? uiButtons[at] : nullptr;
    }
};

}  // namespace shopfloor
