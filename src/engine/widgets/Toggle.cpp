#include "engine/widgets/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* owner = group_.Get();
    if (!on && owner && !owner->allowSwitchOff && isOn_) {
        // The last toggle on in a group without switch-off stays on.
        bool anotherOn = false;
        for (Toggle* t : owner->Toggles()) anotherOn |= (t != this && t->isOn_);
        if (!anotherOn) return;
    }
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (on && owner) owner->TurnOthersOff(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->TurnOthersOff(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group_.Get()) owner->Unregister(this);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get()) toggles.push_back(t);
    return toggles;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const auto& ref) { return ref.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [&](const auto& ref) { return !ref || ref.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle* on) {
    for (Toggle* t : Toggles())
        if (t != on && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
