#pragma once
// The frame every menu template shares: a rimmed panel over the dimmed floor with the
// menu's title, a close button wired to PopupMenuBase::OnClickClose, and a vertical
// scroll view whose scrollbar handle fades (uGUIRichScrollRect). The menu fills
// `content`, a column that grows with its rows.
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/menus/uGUIRichScrollRect.h"

namespace ui {

struct MenuFrame {
    engine::GameObject* frame = nullptr;
    engine::Text* title = nullptr;
    engine::Button* btnClose = nullptr;
    uGUIRichScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;  // also the menu's contentsParent
};

// Builds the frame on the menu's own object; call while that object is inactive (a
// template), so the scroll view finds its handle when it wakes.
MenuFrame BuildMenuFrame(PopupMenuBase& menu, const std::string& title);

}  // namespace ui
