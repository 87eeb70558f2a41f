#pragma once
// The interface root's scene data: builds every layer under the root object and wires
// the DefaultUI fields to them (see DefaultUI.h for the layer order).
#include "engine/scene/GameObject.h"

class DefaultUI;

namespace ui {

void BuildRootLayers(engine::GameObject* root, DefaultUI& ui);

}  // namespace ui
