#include "engine/widgets/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ComponentKinds.h"

namespace engine {
namespace {

int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

float Align(int slot, float space, float used) {
    return slot == 0 ? 0 : slot == 1 ? (space - used) / 2 : space - used;
}

// Every layout group and fitter in existence, so the per-frame pass need not search the
// tree for them; and the order it last found them in, kept until the tree or the set changes.
struct LayoutMembers {
    std::vector<const Component*> members;
    std::uint64_t version = 1;
    std::uint64_t orderedAtHierarchy = 0;
    std::uint64_t orderedAtVersion = 0;
    // Shared, so a pass keeps its order without copying it while a nested one replaces it.
    std::shared_ptr<const std::vector<GameObject*>> postOrder = std::make_shared<std::vector<GameObject*>>();
};

LayoutMembers& Members() {
    static auto* members = new LayoutMembers;  // never freed: components may outlive static destruction
    return *members;
}

void Enlist(const Component* c) {
    Members().members.push_back(c);
    ++Members().version;
}

void Dismiss(const Component* c) {
    auto& members = Members().members;
    if (auto it = std::find(members.rbegin(), members.rend(), c); it != members.rend()) members.erase(std::next(it).base());
    ++Members().version;
}

// Sibling indices from the root down (the root's among every root), or nothing for a
// node the tree walk would not reach.
std::optional<std::vector<int>> TreePath(const GameObject& node, const std::vector<GameObject*>& roots) {
    std::vector<int> path;
    const GameObject* at = &node;
    for (; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        const auto it = std::find(siblings.begin(), siblings.end(), at);
        if (it == siblings.end()) return std::nullopt;
        path.push_back(int(it - siblings.begin()));
    }
    const auto it = std::find(roots.begin(), roots.end(), at);
    if (it == roots.end()) return std::nullopt;
    path.push_back(int(it - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// The active nodes holding a group or a fitter, inner ones first: the order of a
// post-order walk of the loaded scenes.
std::vector<GameObject*> ActiveLayoutNodes() {
    const auto roots = SceneManager::GetAllRootGameObjects();
    std::vector<std::pair<std::vector<int>, GameObject*>> found;
    for (const Component* c : Members().members) {
        GameObject* node = c->gameObject();
        if (!node || !node->IsAlive() || !node->activeInHierarchy()) continue;
        if (auto path = TreePath(*node, roots)) found.emplace_back(std::move(*path), node);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const std::size_t common = std::min(a.first.size(), b.first.size());
        for (std::size_t i = 0; i < common; ++i)
            if (a.first[i] != b.first[i]) return a.first[i] < b.first[i];
        return a.first.size() > b.first.size();  // below comes before above
    });
    std::vector<GameObject*> nodes;
    for (const auto& [path, node] : found)
        if (nodes.empty() || nodes.back() != node) nodes.push_back(node);
    return nodes;
}

void CollectPostOrder(GameObject& node, std::vector<GameObject*>& out) {
    if (!node.activeSelf()) return;
    for (GameObject* child : node.children()) CollectPostOrder(*child, out);
    if (kinds::Find<LayoutGroup>(node) || kinds::Find<ContentSizeFitter>(node)) out.push_back(&node);
}

// The run asked every group to lay out at every pass (RuntimeOptions::layOutEverything).
bool LayOutEverything() {
    const Runtime* runtime = Runtime::Current();
    return runtime && runtime->options().layOutEverything;
}

bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void LayOut(const std::vector<GameObject*>& postOrder) {
    // Inner groups and fitters first so outer ones see their sizes; then outer to inner
    // again so widths handed down reach the inner groups. When the first pass moved and
    // sized nothing, every group already saw what it would see again.
    bool moved = false;
    for (GameObject* node : postOrder) {
        if (auto* fitter = kinds::Find<ContentSizeFitter>(*node); fitter && fitter->enabled()) {
            const Vec2 before = node->transform().sizeDelta;
            fitter->Fit();
            moved = moved || !SameBits(before, node->transform().sizeDelta);
        }
        if (auto* group = kinds::Find<LayoutGroup>(*node); group && group->enabled())
            moved = group->LayOutIfChanged() || moved;
    }
    if (!moved && !LayOutEverything()) return;
    for (auto it = postOrder.rbegin(); it != postOrder.rend(); ++it)
        if (auto* group = kinds::Find<LayoutGroup>(**it); group && group->enabled()) group->LayOutIfChanged();
}

}  // namespace

LayoutGroup::LayoutGroup() { Enlist(this); }
LayoutGroup::~LayoutGroup() { Dismiss(this); }
ContentSizeFitter::ContentSizeFitter() { Enlist(this); }
ContentSizeFitter::~ContentSizeFitter() { Dismiss(this); }

void LayoutRecord::Node(const void* node) {
    const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(node));
    words_.push_back(std::uint32_t(bits));
    words_.push_back(std::uint32_t(bits >> 32));
}

bool LayoutRecord::SameFrom(std::size_t from, const LayoutRecord& other) const {
    return words_.size() == other.words_.size() && from <= words_.size() &&
           std::equal(words_.begin() + long(from), words_.end(), other.words_.begin() + long(from));
}

bool LayoutGroup::IsLayoutChild(const GameObject& child) {
    if (!child.activeSelf()) return false;
    const auto* element = kinds::Find<LayoutElement>(child);
    return !(element && element->enabled() && element->ignoreLayout);
}

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> children;
    for (GameObject* child : gameObject()->children())
        if (IsLayoutChild(*child)) children.push_back(child);
    return children;
}

void LayoutGroup::RecordPlaced(LayoutRecord& record) const {
    for (const GameObject* child : placed_) {
        const RectTransform& t = child->transform();
        record.Point(t.anchorMin);
        record.Point(t.anchorMax);
        record.Point(t.sizeDelta);
        record.Point(t.anchoredPosition);
    }
}

bool LayoutGroup::LayOutIfChanged() {
    // What SetLayout would read now: the rectangle, the shared settings, the children it
    // places with their pivots, and the rest its kind reads. (A child's size follows from
    // the rectangle and the fields recorded below.)
    now_.Clear();
    const Rect area = transform().rect();
    now_.Area(area);
    now_.Area({padding.left, padding.right, padding.top, padding.bottom});
    now_.Count(int(childAlignment));
    placed_.clear();
    for (GameObject* child : gameObject()->children()) {
        if (!IsLayoutChild(*child)) continue;
        placed_.push_back(child);
        now_.Node(child);
        now_.Point(child->transform().pivot);
    }
    RecordInputs(now_);
    const std::size_t inputs = now_.size();
    // ... and whether each child still stands where it was put.
    RecordPlaced(now_);
    if (now_ == seen_ && !LayOutEverything()) return false;
    SetLayout();
    seen_ = now_;
    seen_.Truncate(inputs);
    RecordPlaced(seen_);
    return !seen_.SameFrom(inputs, now_);
}

void LayoutGroup::Place(GameObject& child, float x, float y, Vec2 size) {
    auto& t = child.transform();
    t.anchorMin = t.anchorMax = {0.0f, 1.0f};
    t.sizeDelta = size;
    t.anchoredPosition = {x + t.pivot.x * size.x, -(y + (1.0f - t.pivot.y) * size.y)};
}

void VerticalLayoutGroup::SetLayout() {
    const Rect area = transform().rect();
    const float innerWidth = area.width - padding.left - padding.right;
    const float innerHeight = area.height - padding.top - padding.bottom;
    const auto children = LayoutChildren();
    std::vector<Vec2> sizes;
    float total = 0;
    for (GameObject* child : children) {
        // The child's rectangle within this one, without walking up the tree again.
        Vec2 size = child->transform().RectIn(area).size();
        if (childControlWidth || childControlHeight) {
            const Vec2 preferred = LayoutRebuilder::PreferredSize(*child);
            if (childControlWidth) size.x = childForceExpandWidth ? innerWidth : preferred.x;
            if (childControlHeight) size.y = preferred.y;
        }
        sizes.push_back(size);
        total += size.y;
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    if (childControlHeight && childForceExpandHeight && total < innerHeight && !children.empty()) {
        const float extra = (innerHeight - total) / static_cast<float>(children.size());
        for (auto& size : sizes) size.y += extra;
        total = innerHeight;
    }
    float y = padding.top + Align(Row(childAlignment), innerHeight, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = padding.left + Align(Column(childAlignment), innerWidth, sizes[i].x);
        Place(*children[i], x, y, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

void VerticalLayoutGroup::RecordInputs(LayoutRecord& record) {
    record.Number(spacing);
    record.Flag(childControlWidth);
    record.Flag(childControlHeight);
    record.Flag(childForceExpandWidth);
    record.Flag(childForceExpandHeight);
    if (!childControlWidth && !childControlHeight) return;
    for (GameObject* child : gameObject()->children())
        if (IsLayoutChild(*child)) record.Point(LayoutRebuilder::PreferredSize(*child));
}

Vec2 VerticalLayoutGroup::PreferredSize() {
    float width = 0;
    float height = 0;
    const auto children = LayoutChildren();
    const Rect area = transform().rect();
    for (GameObject* child : children) {
        const Vec2 size = childControlHeight || childControlWidth ? LayoutRebuilder::PreferredSize(*child)
                                                                  : child->transform().RectIn(area).size();
        width = std::max(width, size.x);
        height += size.y;
    }
    if (!children.empty()) height += spacing * static_cast<float>(children.size() - 1);
    return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void GridLayoutGroup::RecordInputs(LayoutRecord& record) {
    record.Point(cellSize);
    record.Point(spacing);
    record.Count(int(constraint));
    record.Count(constraintCount);
}

int GridLayoutGroup::Columns(std::size_t count) const {
    const int n = static_cast<int>(std::max<std::size_t>(count, 1));
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        case Constraint::FixedRowCount: return std::max(1, (n + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    const float inner = transform().rect().width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 0.001f))) : 1;
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect area = transform().rect();
    const int columns = Columns(children.size());
    const int count = static_cast<int>(children.size());
    const int used = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = used * cellSize.x + (used - 1) * spacing.x;
    const float blockHeight = rows * cellSize.y + (rows - 1) * spacing.y;
    const float left = padding.left + Align(Column(childAlignment), area.width - padding.left - padding.right, blockWidth);
    const float top = padding.top + Align(Row(childAlignment), area.height - padding.top - padding.bottom, blockHeight);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[i], left + column * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y), cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize() {
    const auto count = LayoutChildren().size();
    const int columns = Columns(count);
    const int rows = count == 0 ? 0 : static_cast<int>((count + columns - 1) / columns);
    const int used = std::min<int>(columns, static_cast<int>(std::max<std::size_t>(count, 1)));
    const float width = constraint == Constraint::Flexible
                            ? transform().rect().width
                            : used * cellSize.x + (used - 1) * spacing.x + padding.left + padding.right;
    const float height = rows == 0 ? 0 : rows * cellSize.y + (rows - 1) * spacing.y;
    return {width, height + padding.top + padding.bottom};
}

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    Vec2 preferred;
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize();
    else
        preferred = LayoutRebuilder::PreferredSize(*gameObject());
    if (horizontalFit == FitMode::PreferredSize)
        transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

namespace LayoutRebuilder {

void RebuildAll() {
    LayoutMembers& members = Members();
    if (members.orderedAtHierarchy != detail::HierarchyVersion() || members.orderedAtVersion != members.version) {
        members.postOrder = std::make_shared<const std::vector<GameObject*>>(ActiveLayoutNodes());
        members.orderedAtHierarchy = detail::HierarchyVersion();
        members.orderedAtVersion = members.version;
    }
    // Held: a group laying out may change the tree, and a nested pass the order.
    const auto nodes = members.postOrder;
    LayOut(*nodes);
}

void Rebuild(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> nodes;
    CollectPostOrder(*root, nodes);
    LayOut(nodes);
}

Vec2 PreferredSize(GameObject& node) {
    std::optional<Vec2> size;
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->enabled()) {
        size = group->PreferredSize();
    } else {
        for (Component* c : node.components()) {
            if (auto* sized = dynamic_cast<ILayoutSize*>(c); sized && c->enabled()) {
                size = sized->PreferredLayoutSize();
                break;
            }
        }
    }
    if (!size) size = node.transform().rect().size();   // its current size, worked out only when needed
    if (auto* element = node.GetComponent<LayoutElement>(); element && element->enabled()) {
        if (element->preferredWidth >= 0) size->x = element->preferredWidth;
        if (element->preferredHeight >= 0) size->y = element->preferredHeight;
    }
    return *size;
}

}  // namespace LayoutRebuilder
}  // namespace engine
