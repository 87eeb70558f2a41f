#pragma once
// The status bar's template: a dark band along the top edge, money across the first row,
// Dia and the appeal level side by side below it; money and Dia beside a small caption.
#include "engine/scene/GameObject.h"
#include "ui/header/Header.h"

namespace ui {

inline constexpr float kHeaderHeight = 200;

// Builds the bar under parent (a full-screen canvas of the game scene) and answers its Header.
Header* BuildHeader(engine::GameObject* parent);

}  // namespace ui
