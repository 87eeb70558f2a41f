#pragma once
// The canvas the notice panels (information page, tips, text ads) open on: above the
// curtain, which stands closed while the tutorial's end shows them.
#include "engine/render/RectTransform.h"

namespace ui {

// nullptr while no interface root exists.
engine::RectTransform* PanelCanvas();

}  // namespace ui
