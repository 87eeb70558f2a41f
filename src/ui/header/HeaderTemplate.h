#pragma once
// The status bar's template: a dark band along the top edge with money and Dia side by
// side and the appeal level below, each value under a small caption.
#include "engine/scene/GameObject.h"
#include "ui/header/Header.h"

namespace ui {

inline constexpr float kHeaderHeight = 200;

// Builds the bar under parent (a full-screen canvas of the game scene) and answers its Header.
Header* BuildHeader(engine::GameObject* parent);

}  // namespace ui
