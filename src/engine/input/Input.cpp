#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/internal/InputState.h"

namespace engine {

namespace detail {

InputState& Inputs() {
    static InputState state;
    return state;
}

void BeginInputFrame() {
    InputState& s = Inputs();
    s.down.clear();
    s.up.clear();
    s.buttonDown = false;
    s.buttonUp = false;
    s.text.clear();
}

void ResetInput() { Inputs() = InputState{}; }

}  // namespace detail

namespace Input {

bool GetKey(KeyCode key) { return detail::Inputs().held.count(key) != 0; }
bool GetKeyDown(KeyCode key) { return detail::Inputs().down.count(key) != 0; }
bool GetKeyUp(KeyCode key) { return detail::Inputs().up.count(key) != 0; }

bool GetMouseButton(int button) { return button == 0 && detail::Inputs().buttonHeld; }
bool GetMouseButtonDown(int button) { return button == 0 && detail::Inputs().buttonDown; }
bool GetMouseButtonUp(int button) { return button == 0 && detail::Inputs().buttonUp; }
Vec2 mousePosition() { return detail::Inputs().pointer; }

const std::string& inputString() { return detail::Inputs().text; }
const std::string& compositionString() { return detail::Inputs().composition; }

void StartTextInput() {
    detail::Inputs().textInput = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void SetTextInputRect(Rect reference) { detail::Inputs().textInputRect = reference; }

void StopTextInput() {
    detail::Inputs().textInputRect.reset();
    detail::Inputs().textInput = false;
    detail::Inputs().composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool isTextInputActive() { return detail::Inputs().textInput; }

}  // namespace Input
}  // namespace engine
