#pragma once
// The share block: three buttons that share the game to Twitter, Facebook and LINE.
// For now it is the slot the share-style dialog reserves, holding the completion the
// dialog installs; the buttons and the share itself come with the sharing layer.
#include <functional>

#include "core/Utilities/States.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"

// Called after each share launch: whether it went out, and where.
using ShareDelegate = std::function<void(bool isSucceeded, Utilities::ShareType type)>;

class ShareItems : public engine::Component, public engine::ICloneable {
public:
    // May be empty; test before calling.
    ShareDelegate ShareCompletion;

    engine::Component* CloneInto(engine::GameObject& target) const override;
};
