#include "ui/share/ShareItems.h"

#include "engine/scene/GameObject.h"

engine::Component* ShareItems::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<ShareItems>();
    copy->ShareCompletion = ShareCompletion;
    return copy;
}
