#include "engine/widgets/Clone.h"

#include <vector>

namespace engine {
namespace {

struct Made {
    const Component* original;
    Component* copy;
    const ComponentCloner* cloner;
};

GameObject* CloneNode(const GameObject& node, GameObject* parent, bool isRoot, CloneMap& map, std::vector<Made>& made) {
    GameObject* copy = GameObject::Create(node.name(), parent);
    // The copy wakes only once it is complete.
    if (isRoot) copy->SetActive(false);
    else copy->SetActive(node.activeSelf());
    map.Add(&node, copy);
    copy->SetLayer(node.layer());
    const auto& from = node.transform();
    auto& to = copy->transform();
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.localScale = from.localScale;
    to.localRotation = from.localRotation;
    to.localRotationY = from.localRotationY;
    for (Component* component : node.components()) {
        if (component->IsDestroyPending()) continue;
        const auto* cloneable = dynamic_cast<const ICloneable*>(component);
        const ComponentCloner* cloner = cloneable ? cloneable->Cloner() : nullptr;
        if (!cloner) continue;
        Component* duplicate = cloner->copy(*component, *copy);
        duplicate->SetEnabled(component->enabled());
        map.Add(component, duplicate);
        made.push_back({component, duplicate, cloner});
    }
    for (GameObject* child : node.children())
        if (!child->IsDestroyPending()) CloneNode(*child, copy, false, map, made);
    return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Made> made;
    GameObject* copy = CloneNode(original, parent, true, map, made);
    for (const Made& m : made) m.cloner->fixReferences(*m.copy, map);
    for (const Made& m : made) m.cloner->joinGroups(*m.original, *m.copy, map);
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace engine
