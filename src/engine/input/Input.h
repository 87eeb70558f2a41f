#pragma once
// Keys and the pointer as the game polls them during a frame. Events arrive at the start
// of a frame (real SDL events in a window, injected ones in tests) and the Down/Up
// answers hold for that one frame. Escape is the platform's back key.
#include <string>

#include "engine/render/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// The back key was released in this frame.
inline bool BackKeyReleased() { return GetKeyUp(KeyCode::Escape); }

// Button 0 is the primary button (left mouse button or a touch).
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
// The pointer's last position in reference units (origin bottom-left, y up).
Vec2 mousePosition();

// UTF-8 text typed in this frame while text input is on.
const std::string& inputString();
// What the input method is composing now (a Japanese or Chinese word before it is
// committed); "" when nothing is being composed. Committed text arrives in inputString.
const std::string& compositionString();
void StartTextInput();
// Where the field being typed into stands, so the input method opens its word list
// beside it rather than in a corner of the screen.
void SetTextInputRect(Rect reference);
void StopTextInput();
bool isTextInputActive();

}  // namespace Input

}  // namespace engine
