#pragma once
// The message window's template: a framed window across the lower part of the screen, a
// rose speaker tab on its upper edge, the message inside, and the bobbing next arrow in
// its lower right corner. A tap anywhere on the window calls OnClickNext.
#include "engine/scene/GameObject.h"
#include "ui/message/MessageBox.h"

namespace ui {

struct MessageWindowOptions {
    bool speakerLabel = true;
    // Centre of the window in its parent (a full-screen canvas), reference units.
    engine::Vec2 position{0, -580};
};

// Builds the window under parent and answers its MessageBox.
MessageBox* BuildMessageWindow(engine::GameObject* parent, MessageWindowOptions options = {});

}  // namespace ui
