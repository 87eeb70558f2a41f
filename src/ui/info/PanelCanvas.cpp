/*
 * Spares the panels a direct dependency on DefaultUI.
 */
#include "ui/info/PanelCanvas.h"

#include "ui/DefaultUI.h"

namespace ui {

engine::RectTransform* PanelCanvas() { return DefaultUI::NoticeCanvas(); }

}  // namespace ui
