/*
 * Holds the layout and behaviour that the notice panels share. BuildNoticePanel creates the nodes,
 * lets the caller's attach function add the concrete component and fills the fields that the click
 * handlers use. A derived panel then calls Place to join the canvas. The check box reports its
 * state through the virtual StoreCheck, and closing runs the Close callback and destroys the
 * panel.
 */
#include "menus/notices/NoticePanel.h"

#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/info/PanelCanvas.h"
#include "ui/look/PanelParts.h"
#include "ui/look/ShellLook.h"

namespace menus {

using Key = Tabula::Languages::rowIds;

void NoticePanel::Place() {
    if (engine::RectTransform* canvas = ui::PanelCanvas()) gameObject()->SetParent(canvas->gameObject(), false);
    auto& t = gameObject()->transform();
    t.localScale = {1, 1};
    t.anchoredPosition = {0, 0};
    t.StretchToParent();
}

void NoticePanel::OnClickCheckBox() {
    isOnCheck = !isOnCheck;
    SoundManager::PlaySE(isOnCheck ? SE::System_OK : SE::System_Cancel);
    ui::look::ShowCheckBox(*imgCheckbox, *txtCheckbox, isOnCheck, isOnCheck ? ColorOn : ColorOff);
    // Stored on each tap and not at closing, so ticking and then unticking the box ends with false
    // stored.
    StoreCheck(isOnCheck);
}

void NoticePanel::OnClickClose() {
    if (closed_) return;  // one tap, one Close
    // Set before the callback runs, so a second call made from inside it returns at the test
    // above.
    closed_ = true;
    SoundManager::PlaySE(SE::System_Cancel);
    if (Close) {
        // The callback is run from a local, so it stays intact even if it assigns a new function
        // to Close.
        auto close = std::move(Close);
        Close = nullptr;
        close();
    }
    engine::Destroy(gameObject());
}

NoticeParts BuildNoticePanel(const char* name, NoticePanel* (*attach)(engine::GameObject*), bool withLink) {
    NoticeParts parts;
    parts.root = engine::GameObject::Create(name);
    parts.root->transform().StretchToParent();
    // attach must return the component it put on the root, because the pointer is used below
    // without a null test.
    NoticePanel* panel = attach(parts.root);
    ui::look::Backdrop(parts.root);

    const engine::Rect frame{70, 700, 940, withLink ? 640.0f : 560.0f};
    engine::GameObject* frameNode = ui::look::PlacedNode("Frame", parts.root, frame);
    frameNode->AddComponent<ui::RoundedPanel>()->SetLook(ui::look::kFrame);

    // With a link the frame's top is 1340 and textTop 1280, so the text spans 940 to 1240; without
    // one they are 1260 and 1200, and it spans 900 to 1200.
    const float textTop = frame.yMax() - 60;
    engine::GameObject* value = ui::look::PlacedNode("Value", parts.root, {frame.x + 60, textTop - (withLink ? 340.0f : 300.0f), frame.width - 120, withLink ? 300.0f : 300.0f});
    panel->txtValue = ui::look::Label(value, "", 46);
    panel->txtValue->raycastTarget = false;

    if (withLink) {
        // The headline itself is the link, underlined in the shell's rose.
        value->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kDeepViolet, ui::look::kRose, 30, 4});
        parts.btnLink = value->AddComponent<engine::Button>();
    }
    auto row = ui::look::MakeCheckBoxRow(parts.root, {frame.x + 120, frame.y + 30, frame.width - 240, 100},
                                         TabulaStringLocalize::GetLocalize(Key::DontDisplayToday), panel->ColorOff);
    panel->imgCheckbox = row.box;
    panel->txtCheckbox = row.label;
    row.button->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickCheckBox(); }));

    auto* close = ui::look::LabelledButton("CloseButton", parts.root, {340, frame.y - 170, 400, 130}, ui::look::kCancelButton,
                                           TabulaStringLocalize::GetLocalize(Key::Close));
    close->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickClose(); }));
    return parts;
}

}  // namespace menus
