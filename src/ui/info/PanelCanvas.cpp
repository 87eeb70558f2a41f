#include "ui/info/PanelCanvas.h"

#include "ui/DefaultUI.h"

namespace ui {

// The root has one canvas for menus and dialogs until the menu canvas joins it.
engine::RectTransform* PanelCanvas() { return DefaultUI::DefaultCanvas(); }

}  // namespace ui
