/*
 * Builds a shop menu inside the real frame for tests that need scrolling contents. Make()
 * assembles the object and its frame, and ShowMenu() later fills contentsParent with the rows, so
 * the frame has to exist before the menu is shown.
 */
#pragma once
// A menu in the shared frame with a column of numbered rows, long enough to scroll.
#include <string>

#include "engine/widgets/Widgets.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/MenuFrameTemplate.h"

namespace uitest {

class FramedMenu : public PopupMenuBase {
public:
    // Twelve rows of 190 make 2280 units, more than a screen 1920 high.
    static constexpr int kRows = 12;
    ui::MenuFrame frame;

    ui::MenuClass menuClass() const override { return ui::MenuClass::ShopItems; }
    void ShowMenu() override {
        for (int i = 1; i <= kRows; ++i) {
            // Rows are added without removing earlier ones, so a second call on the same contents
            // would double them.
            engine::GameObject* row = engine::GameObject::Create("Row" + std::to_string(i), contentsParent.Get());
            row->AddComponent<engine::LayoutElement>()->preferredHeight = 190;
            auto* face = row->AddComponent<ui::RoundedPanel>();
            face->SetLook({ui::look::kDeepViolet, ui::look::kRose, 30, 3});
            face->raycastTarget = false;
            auto* label = engine::GameObject::Create("Label", row)->AddComponent<engine::Text>();
            label->gameObject()->transform().StretchToParent();
            label->fontSize = 52;
            label->alignment = engine::TextAnchor::MiddleCenter;
            label->raycastTarget = false;
            label->SetText("No. " + std::to_string(i));
        }
    }

    // A copy of the template, as the menus layer makes one.
    static PopupMenuBase* Make() {
        engine::GameObject* root = engine::GameObject::Create("FramedMenuTemplate");
        // Kept inactive until the frame is in place, so the menu never becomes active half built.
        root->SetActive(false);
        auto* menu = root->AddComponent<FramedMenu>();
        menu->frame = ui::BuildMenuFrame(*menu, "Shop");
        root->SetActive(true);
        return menu;
    }
};

}  // namespace uitest
