#pragma once
// The canvas the notice panels (information page, tips, text ads) open on: the menu canvas.
#include "engine/render/RectTransform.h"

namespace ui {

// nullptr while no interface root exists.
engine::RectTransform* PanelCanvas();

}  // namespace ui
