#pragma once
// The footer bar's template: a dark bar along the bottom edge with two menu buttons on
// either side of the round heart button, the heart meter as a ring around it, a badge
// corner on every button, and the floating heart's template.
#include "engine/scene/GameObject.h"
#include "ui/footer/Footer.h"

namespace ui {

inline constexpr float kFooterHeight = 210;

// Builds the bar under parent (a full-screen canvas) and answers its Footer.
Footer* BuildFooter(engine::GameObject* parent);

}  // namespace ui
