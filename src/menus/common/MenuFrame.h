#pragma once
// The frame every spending menu shares: a dimmed backdrop that keeps taps off the floor,
// a framed sheet below the header with a caption and the close button, and a scrolling
// grid for the rows.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"

namespace menus::widgets {

inline constexpr float kSheetX = 24, kSheetY = 210, kSheetW = 1032, kSheetH = 1680;

struct MenuFrame {
    engine::GameObject* root = nullptr;   // stretched over the menu canvas
    engine::GameObject* sheet = nullptr;  // the framed sheet; children placed from its top-left
    engine::Button* btnClose = nullptr;
};

// A menu template's root with the sheet and its caption; the caller activates it once
// its parts are in place.
MenuFrame BuildMenuFrame(const char* name, const std::string& caption);

// A vertically scrolling grid inside parent; answers the container the rows go into.
engine::GameObject* ScrollGrid(engine::GameObject* parent, float x, float y, float w, float h, engine::Vec2 cell,
                               int columns, float spacing);

// A panel over the whole menu, hidden at first, with its own dim and sheet.
engine::GameObject* DetailSheet(engine::GameObject* menuRoot, const char* name, float y, float h,
                                engine::GameObject** sheetOut);

}  // namespace menus::widgets
