#pragma once
// Lays the active children of a row side by side, equally wide (at most maxChildWidth),
// centred and as tall as the row: one button sits in the middle, two share the row.
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layout.h"

namespace ui {

class ButtonRowLayout : public engine::LayoutGroup, public engine::ICloneable {
public:
    float spacing = 40;
    float maxChildWidth = 370;

    void SetLayout() override;
    engine::Vec2 PreferredSize() override;
    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    void RecordInputs(engine::LayoutRecord& record) override;
};

}  // namespace ui
