#pragma once
// The share block as the scenes hold it: three round buttons side by side, each in its
// network's colour, with the network's name as its picture.
#include "engine/render/Math.h"
#include "engine/scene/GameObject.h"

class ShareItems;

namespace ui {

// Builds the block under parent, inactive (it wires its buttons when it first wakes), and
// answers its ShareItems. The block's node is named "ShareItems"; the buttons "Twitter",
// "Facebook" and "LINE".
ShareItems* BuildShareItems(engine::GameObject* parent, engine::Vec2 size);

}  // namespace ui
