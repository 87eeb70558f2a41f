#pragma once
// The dialog template, our scene data for dialogs: a dimmed backdrop that takes every
// tap, and a centred frame that grows with its message: the title, the share-block
// slot, the row of No and Yes, and the third button under them.
#include "engine/scene/GameObject.h"

namespace ui {

// Builds the template (inactive) under parent and answers its root.
engine::GameObject* BuildDialogTemplate(engine::GameObject* parent);

}  // namespace ui
