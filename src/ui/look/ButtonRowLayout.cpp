#include "ui/look/ButtonRowLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace ui {

void ButtonRowLayout::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const engine::Rect area = transform().rect();
    const float inner = area.width - padding.left - padding.right;
    const float height = area.height - padding.top - padding.bottom;
    const float n = float(children.size());
    const float width = std::max(0.0f, std::min(maxChildWidth, (inner - spacing * (n - 1)) / n));
    const float used = width * n + spacing * (n - 1);
    float x = padding.left + (inner - used) / 2;
    for (engine::GameObject* child : children) {
        Place(*child, x, padding.top, {width, height});
        x += width + spacing;
    }
}

void ButtonRowLayout::RecordInputs(engine::LayoutRecord& record) {
    record.Number(spacing);
    record.Number(maxChildWidth);
}

engine::Vec2 ButtonRowLayout::PreferredSize() {
    const float n = float(LayoutChildren().size());
    const float width = n > 0 ? maxChildWidth * n + spacing * (n - 1) : 0;
    return {width + padding.left + padding.right, transform().rect().height};
}

}  // namespace ui
