#pragma once
// Routes pointer input to the node under the pointer (see PointerEvents.h for the rules).
// The hit test is replaceable so canvases can order and block their subtrees.
#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/render/Math.h"

namespace engine {

class Graphic;

namespace EventSystem {

// Answers the graphic hit at a reference-space point, or nullptr.
using Raycaster = std::function<Graphic*(Vec2 worldPoint)>;
// Replaces the hit test (default: RaycastScene); an empty function restores the default.
// Answers the previous one.
Raycaster SetRaycaster(Raycaster raycaster);
Graphic* Raycast(Vec2 worldPoint);

// The object the pointer is over while pressed, or nullptr.
GameObject* CurrentPointerTarget();
bool IsPointerPressed();

// For the frame loop: one pointer sample in reference units.
void PointerDown(Vec2 position);
void PointerMove(Vec2 position);
void PointerUp(Vec2 position);
void Scroll(Vec2 position, Vec2 delta);
// Forgets any press in progress without sending events (a runtime ending).
void Reset();

// The object (hit itself or an ancestor) that would receive events of interface H.
template <class H>
GameObject* GetEventHandler(GameObject* hit);

}  // namespace EventSystem

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine::EventSystem {

template <class H>
GameObject* GetEventHandler(GameObject* hit) {
    for (GameObject* node = hit; node; node = node->parent())
        for (Component* c : node->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return node;
    return nullptr;
}

}  // namespace engine::EventSystem
