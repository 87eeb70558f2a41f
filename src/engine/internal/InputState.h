#pragma once
// What the input phase of a frame collected, for the polling queries of engine/input/Input.h.
#include <optional>
#include <set>
#include <string>

#include "engine/input/Input.h"

namespace engine::detail {

struct InputState {
    std::set<KeyCode> held, down, up;
    bool buttonHeld = false;
    bool buttonDown = false;
    bool buttonUp = false;
    Vec2 pointer;
    std::string text;
    // The input method's text being composed; it stays until committed or dropped.
    std::string composition;
    // Where the focused text field stands (reference units), for the input method's
    // candidate window; unset while no field asks.
    std::optional<Rect> textInputRect;
    bool textInput = false;
};

InputState& Inputs();
// Forgets this frame's Down/Up answers and typed text (start of each input phase).
void BeginInputFrame();
// Back to nothing held (a runtime starting or ending).
void ResetInput();

}  // namespace engine::detail
