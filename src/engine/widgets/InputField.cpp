#include "engine/widgets/InputField.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Text.h"

namespace engine {

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = utf8::Truncate(text, characterLimit);
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusedThisFrame_ = true;
    Input::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::StopTextInput();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

bool InputField::Append(const std::string& typed) {
    std::string accepted;
    std::size_t count = utf8::CodePointCount(text_);
    for (std::size_t pos = 0; pos < typed.size();) {
        const char32_t c = utf8::Next(typed, pos);
        if (c < 0x20 || c == 0x7F) continue;   // one line: no control characters
        if (characterLimit > 0 && count >= characterLimit) break;
        utf8::Append(accepted, c);
        ++count;
    }
    if (accepted.empty()) return false;
    text_ += accepted;
    return true;
}

void InputField::Update() {
    if (!focused_) return;
    const bool justFocused = focusedThisFrame_;
    focusedThisFrame_ = false;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A press anywhere outside the field ends the edit.
    if (!justFocused && Input::GetMouseButtonDown(0)) {
        GameObject* target = EventSystem::CurrentPointerTarget();
        if (!target || (target != gameObject() && !target->IsChildOf(gameObject()))) {
            DeactivateInputField();
            return;
        }
    }
    bool changed = Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        auto codePoints = utf8::Decode(text_);
        codePoints.pop_back();
        text_ = utf8::Encode(codePoints);
        changed = true;
    }
    if (changed) onValueChanged.Invoke(text_);
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
    if (Text* label = textComponent.Get()) {
        label->supportRichText = false;
        const bool caretOn = focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
        label->SetText(caretOn ? text_ + "|" : text_);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
