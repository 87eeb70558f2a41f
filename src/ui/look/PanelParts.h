#pragma once
// Pieces the full-screen notice panels share (the information page, the tip and the
// text-advertisement panels): a dimmed backdrop that keeps taps off the floor, a framed
// box, a button with a label, and the not-today check box with its label.
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/look/RoundedPanel.h"

namespace ui::look {

// Placed by its bottom-left corner in the parent's rectangle (reference units).
engine::GameObject* PlacedNode(const char* name, engine::GameObject* parent, engine::Rect rect);
void Backdrop(engine::GameObject* panel);
engine::Text* Label(engine::GameObject* parent, const std::string& text, int size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button* LabelledButton(const char* name, engine::GameObject* parent, engine::Rect rect, const PanelLook& face,
                               const std::string& text);

struct CheckBoxRow {
    engine::GameObject* row = nullptr;
    engine::Image* box = nullptr;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
};
// A box and its label in one tappable row, first drawn unticked in `off`.
CheckBoxRow MakeCheckBoxRow(engine::GameObject* parent, engine::Rect rect, const std::string& text, engine::Color off);
// The box ticked or not, box and label in the state's colour.
void ShowCheckBox(engine::Image& box, engine::Text& label, bool ticked, engine::Color colour);

// The check-box colours of the notice panels.
inline constexpr engine::Color kCheckOn{1.0f, 0.9098039f, 0.0f, 1.0f};
inline constexpr engine::Color kCheckOff{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

}  // namespace ui::look
