#pragma once
// Layout groups place their active children inside their own rectangle; a content size
// fitter sizes its node to what its layout group (or text) prefers, as a scroll view's
// content needs. Layout runs every frame after the tweens and again just before drawing;
// call LayoutRebuilder::Rebuild to read positions at once after building rows. Those
// passes visit only the nodes that hold a group or a fitter, not the whole tree, and a
// group lays out again only when something it reads or placed has changed since it last
// did (transform fields are plain values, so it keeps a record of them and compares).
//
// Children are anchored at the group's top-left corner; their pivots are respected.
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Clone.h"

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
class LayoutElement : public Component, public Cloneable<LayoutElement> {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&LayoutElement::ignoreLayout), clone::Copy(&LayoutElement::preferredWidth),
                          clone::Copy(&LayoutElement::preferredHeight)};
    }
};

// The values a layout group read or placed, word for word, to compare with another time's.
class LayoutRecord {
public:
    void Number(float value) { words_.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Point(Vec2 value) {
        Number(value.x);
        Number(value.y);
    }
    void Area(const Rect& value) {
        Point({value.x, value.y});
        Point({value.width, value.height});
    }
    void Count(int value) { words_.push_back(std::uint32_t(value)); }
    void Flag(bool value) { words_.push_back(value ? 1u : 0u); }
    void Node(const void* node);

    std::size_t size() const { return words_.size(); }
    void Truncate(std::size_t size) { words_.resize(size); }
    void Clear() { words_.clear(); }
    // Whether the words from `from` on are those of other from the same place.
    bool SameFrom(std::size_t from, const LayoutRecord& other) const;
    bool operator==(const LayoutRecord&) const = default;

private:
    std::vector<std::uint32_t> words_;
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

    // SetLayout, unless nothing it reads or placed has changed since it last ran (then it
    // would place every child as it stands). Answers whether a child moved or resized.
    bool LayOutIfChanged();

    // A copy lays out anew.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&LayoutGroup::padding), clone::Copy(&LayoutGroup::childAlignment),
                          clone::Skip(&LayoutGroup::seen_), clone::Skip(&LayoutGroup::now_),
                          clone::Skip(&LayoutGroup::placed_)};
    }

protected:
    std::vector<GameObject*> LayoutChildren() const;
    // Whether the group places this child: active, and not told to keep out.
    static bool IsLayoutChild(const GameObject& child);
    // Anchors child at the top-left corner and puts its rectangle at (x, y) from that
    // corner (y down) with the given size.
    static void Place(GameObject& child, float x, float y, Vec2 size);

    // Everything SetLayout reads besides its own rectangle and, for each child it places,
    // that child's pivot and transform (which the group records itself): the
    // group's settings, and what the children would like to be where it asks them. A value
    // left out here is one whose changes the layout will not follow.
    virtual void RecordInputs(LayoutRecord& record) = 0;

private:
    void RecordPlaced(LayoutRecord& record) const;

    LayoutRecord seen_;  // what the last SetLayout read, then what it placed
    LayoutRecord now_;   // the same taken now
    std::vector<const GameObject*> placed_;  // the children it places, found once a pass
};

class VerticalLayoutGroup : public LayoutGroup, public Cloneable<VerticalLayoutGroup> {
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

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<LayoutGroup>(),
                          clone::Copy(&VerticalLayoutGroup::spacing),
                          clone::Copy(&VerticalLayoutGroup::childControlWidth),
                          clone::Copy(&VerticalLayoutGroup::childControlHeight),
                          clone::Copy(&VerticalLayoutGroup::childForceExpandWidth),
                          clone::Copy(&VerticalLayoutGroup::childForceExpandHeight)};
    }

protected:
    void RecordInputs(LayoutRecord& record) override;
};

class GridLayoutGroup : public LayoutGroup, public Cloneable<GridLayoutGroup> {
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

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<LayoutGroup>(), clone::Copy(&GridLayoutGroup::cellSize),
                          clone::Copy(&GridLayoutGroup::spacing), clone::Copy(&GridLayoutGroup::constraint),
                          clone::Copy(&GridLayoutGroup::constraintCount)};
    }

protected:
    void RecordInputs(LayoutRecord& record) override;
};

class ContentSizeFitter : public Component, public Cloneable<ContentSizeFitter> {
public:
    ContentSizeFitter();
    ~ContentSizeFitter() override;

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&ContentSizeFitter::horizontalFit), clone::Copy(&ContentSizeFitter::verticalFit)};
    }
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
