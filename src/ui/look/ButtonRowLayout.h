#pragma once
// Lays the active children of a row side by side, equally wide (at most maxChildWidth),
// centred and as tall as the row: one button sits in the middle, two share the row.
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layout.h"

namespace ui {

class ButtonRowLayout : public engine::LayoutGroup, public engine::Cloneable<ButtonRowLayout> {
public:
    float spacing = 40;
    float maxChildWidth = 370;

    void SetLayout() override;
    engine::Vec2 PreferredSize() override;

    static constexpr auto CloneMembers() {
        using namespace engine::clone;
        return std::tuple{Base<engine::LayoutGroup>(), Copy(&ButtonRowLayout::spacing), Copy(&ButtonRowLayout::maxChildWidth)};
    }

protected:
    void RecordInputs(engine::LayoutRecord& record) override;
};

}  // namespace ui
