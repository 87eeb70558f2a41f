#pragma once
// Layout groups place their active children inside their own rectangle; a content size
// fitter sizes its node to what its layout group (or text) prefers, as a scroll view's
// content needs. Layout runs every frame after the tweens and again just before drawing;
// call LayoutRebuilder::Rebuild to read positions at once after building rows. Those
// passes visit only the nodes that hold a group or a fitter, not the whole tree.
//
// Children are anchored at the group's top-left corner; their pivots are respected.
#include "engine/render/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace engine {

using text::TextAnchor;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Something that knows the size it would like (texts).
class ILayoutSize {
public:
    virtual ~ILayoutSize() = default;
    virtual Vec2 PreferredLayoutSize() = 0;
};

// Per-child overrides: leave it out of its group, or give its preferred size (-1: unset).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size that holds every child, padding included.
    virtual Vec2 PreferredSize() = 0;

protected:
    std::vector<GameObject*> LayoutChildren() const;
    // Anchors child at the top-left corner and puts its rectangle at (x, y) from that
    // corner (y down) with the given size.
    static void Place(GameObject& child, float x, float y, Vec2 size);
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Whether the group sets the children's sizes (to their preferred size, or to the
    // full inner width when forced) or leaves them as they are.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    Vec2 PreferredSize() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Rows fill left to right from the top-left corner.
    void SetLayout() override;
    Vec2 PreferredSize() override;
    int Columns(std::size_t childCount) const;
};

class ContentSizeFitter : public Component {
public:
    ContentSizeFitter();
    ~ContentSizeFitter() override;

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

namespace LayoutRebuilder {
// Lays out every active group and fitter of the loaded scenes (inner ones first).
void RebuildAll();
// Lays out root's subtree now.
void Rebuild(GameObject* root);
// What a node would like to be: a LayoutElement's numbers, a layout group's or a text's
// preferred size, else its current size.
Vec2 PreferredSize(GameObject& node);
}  // namespace LayoutRebuilder

}  // namespace engine
