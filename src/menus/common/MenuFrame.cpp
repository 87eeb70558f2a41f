/*
 * Builds the node trees that menu templates are assembled from: the framed root, a scrolling grid
 * and a detail panel with its own dim. The root and the detail panel are created inactive, so
 * callers can fill them before they show. Rows go into the container that ScrollGrid returns,
 * which grows with them inside a clipped view.
 */
#include "menus/common/MenuFrame.h"

#include "engine/widgets/Widgets.h"
#include "menus/common/MenuWidgets.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/uGUIRichScrollRect.h"

namespace menus::widgets {

MenuFrame BuildMenuFrame(const char* name, const std::string& caption) {
    MenuFrame frame;
    frame.root = engine::GameObject::Create(name);
    frame.root->SetActive(false);
    frame.root->transform().StretchToParent();
    Fill("Backdrop", frame.root)->AddComponent<engine::Image>()->color = ui::look::kDim;
    frame.sheet = Panel("Sheet", frame.root, kSheetX, kSheetY, kSheetW, kSheetH, ui::look::kFrame);
    Label("Caption", frame.sheet, 40, 24, kSheetW - 200, 90, 50, engine::TextAnchor::MiddleLeft, true)->SetText(caption);
    // The caption runs from 40 to 40 + 832 = 872 and this button starts at 1032 - 124 = 908, so
    // the two do not overlap. Being 96 wide, it ends at 1004, 28 short of the sheet's right edge.
    frame.btnClose = CloseButton(frame.sheet, kSheetW - 124, 22);
    return frame;
}

engine::GameObject* ScrollGrid(engine::GameObject* parent, float x, float y, float w, float h, engine::Vec2 cell,
                               int columns, float spacing) {
    engine::GameObject* view = Box("Scroll View", parent, x, y, w, h);
    // A clear picture so drags between rows reach the scroll view.
    auto* ground = view->AddComponent<engine::Image>();
    ground->color = engine::Color::clear();
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<uGUIRichScrollRect>();
    engine::GameObject* content = engine::GameObject::Create("Content", view);
    auto& t = content->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    // The anchors span the view's width, so a width delta of 0 means exactly as wide as the view.
    // The height h is a starting value that the size fitter below replaces with what the rows
    // need.
    t.sizeDelta = {0, h};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {spacing, spacing};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->padding = {0, 0, 8, 24};
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = engine::WeakRef<engine::GameObject>(content);
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return content;
}

engine::GameObject* DetailSheet(engine::GameObject* menuRoot, const char* name, float y, float h,
                                engine::GameObject** sheetOut) {
    engine::GameObject* panel = Fill(name, menuRoot);
    Fill("Backdrop", panel)->AddComponent<engine::Image>()->color = ui::look::kDim;
    // Opaque: the list's texts must not show through the detail's.
    ui::PanelLook sheet = ui::look::kWindow;
    sheet.fill.a = 1;
    *sheetOut = Panel("Sheet", panel, 70, y, 940, h, sheet);
    panel->SetActive(false);
    return panel;
}

}  // namespace menus::widgets
