#include "engine/widgets/InputField.h"

#include <algorithm>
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
    // While a word is being composed, its keys belong to the input method.
    const bool composing = !Input::compositionString().empty();
    if (!composing && Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        auto codePoints = utf8::Decode(text_);
        codePoints.pop_back();
        text_ = utf8::Encode(codePoints);
        changed = true;
    }
    if (changed) onValueChanged.Invoke(text_);
    if (!composing && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

std::string InputField::shownText() const {
    return focused_ ? text_ + Input::compositionString() : text_;
}

Image* InputField::MakeMark(const char* name, Text& label) {
    GameObject* node = GameObject::Create(name, label.gameObject());
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = {0, 0.5f};
    t.pivot = {0, 0.5f};
    auto* mark = node->AddComponent<Image>();
    mark->color = label.color;
    mark->raycastTarget = false;
    return mark;
}

void InputField::PlaceMarks(Text& label) {
    RectTransform& t = label.transform();
    if (!labelRest_) labelRest_ = t.anchoredPosition;
    const float box = t.rect().width;
    const std::string shown = label.text();
    const float width = label.PreferredLayoutSize().x;
    const float committed = shown.size() == text_.size() ? width : [&] {
        label.SetText(text_);
        const float w = label.PreferredLayoutSize().x;
        label.SetText(shown);
        return w;
    }();

    // Where the text's left edge sits in the label for its alignment.
    float left = 0;
    switch (label.alignment) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
            left = (box - width) / 2; break;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            left = box - width; break;
        default: break;
    }
    // A text wider than the label keeps its end in view.
    const float overflow = width - box;
    const float shift = overflow > 0 ? -(left + width - box) : 0;
    t.anchoredPosition = {labelRest_->x + shift, labelRest_->y};

    const float lineHeight = float(label.fontSize) * 1.15f;
    if (!caret_) caret_ = MakeMark("Caret", label);
    Image* caret = caret_.Get();
    caret->transform().sizeDelta = {std::max(2.0f, float(label.fontSize) / 16.0f), lineHeight};
    caret->transform().anchoredPosition = {left + width + 2, 0};
    caret->color = label.color;
    caret->gameObject()->SetActive(focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f);

    const bool composing = width > committed;
    if (composing && !underline_) underline_ = MakeMark("CompositionUnderline", label);
    if (Image* underline = underline_.Get()) {
        underline->gameObject()->SetActive(composing);
        underline->transform().sizeDelta = {width - committed, std::max(2.0f, float(label.fontSize) / 18.0f)};
        underline->transform().anchoredPosition = {left + committed, -lineHeight / 2};
        underline->color = label.color;
    }
}

void InputField::LateUpdate() {
    if (focused_) {
        const auto corners = transform().GetWorldCorners();
        Input::SetTextInputRect(Rect::MinMax(corners[0], corners[2]));
    }
    if (Text* label = textComponent.Get()) {
        label->supportRichText = false;
        label->SetText(shownText());
        PlaceMarks(*label);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
