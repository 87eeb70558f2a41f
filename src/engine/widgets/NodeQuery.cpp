#include "engine/widgets/NodeQuery.h"

#include "engine/input/PointerEvents.h"
#include "engine/widgets/DrawPasses.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace engine::NodeQuery {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool HandlesPointer(const Component* c) {
    return dynamic_cast<const IPointerClickHandler*>(c) || dynamic_cast<const IPointerDownHandler*>(c) ||
           dynamic_cast<const IPointerUpHandler*>(c) || dynamic_cast<const IPointerExitHandler*>(c) ||
           dynamic_cast<const IPointerEnterHandler*>(c) || dynamic_cast<const IBeginDragHandler*>(c) ||
           dynamic_cast<const IDragHandler*>(c);
}

}  // namespace

std::string PathOf(const GameObject& node) {
    std::string path = node.name();
    for (const GameObject* up = node.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

bool PathEndsWith(const GameObject& node, std::string_view pattern) {
    const bool anchored = pattern.starts_with('/');
    if (anchored) pattern.remove_prefix(1);
    if (pattern.empty()) return false;
    const auto names = Split(pattern);
    const GameObject* at = &node;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!at || at->name() != *name) return false;
        at = at->parent();
    }
    return !anchored || at == nullptr;
}

std::vector<GameObject*> DrawnNodes() {
    std::vector<GameObject*> nodes;
    DrawPasses::VisitDrawnNodes([&](GameObject& node) { nodes.push_back(&node); });
    return nodes;
}

GameObject* FindDrawn(std::string_view pattern) {
    for (GameObject* node : DrawnNodes())
        if (PathEndsWith(*node, pattern)) return node;
    return nullptr;
}

bool IsInteractable(const GameObject& node) {
    if (!node.activeInHierarchy()) return false;
    for (const Component* c : node.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* selectable = dynamic_cast<const Selectable*>(c)) return selectable->IsInteractable();
    }
    for (const Component* c : node.components())
        if (c->isActiveAndEnabled() && HandlesPointer(c)) return true;
    return false;
}

std::optional<std::string> OwnText(const GameObject& node) {
    if (const auto* field = node.GetComponent<InputField>()) return field->text();
    if (const auto* text = node.GetComponent<Text>()) return text->text();
    return std::nullopt;
}

}  // namespace engine::NodeQuery
