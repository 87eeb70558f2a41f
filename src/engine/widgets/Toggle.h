#pragma once
// A toggle (check box or tab): a tap flips it; its graphic (the check mark) shows while
// it is on. Toggles in one group are exclusive: switching one on switches the others
// off, and without allowSwitchOff a tap on the one that is on leaves it on.
// onValueChanged runs for every change, on and off.
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public Cloneable<Toggle> {
public:
    WeakRef<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

    // A copied toggle joins the copy of its group; a copy never joins (and so never
    // switches off) a group outside itself.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Selectable>(), clone::Link(&Toggle::graphic), clone::Copy(&Toggle::onValueChanged),
                          clone::Set(&Toggle::isOn_, &Toggle::SetIsOnWithoutNotify),
                          clone::Join(&Toggle::group_, &Toggle::SetGroup)};
    }

protected:
    void Awake() override { ShowGraphic(); }
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
};

class ToggleGroup : public Component, public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff();

    // The copies of its toggles join the copy of the group themselves.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&ToggleGroup::allowSwitchOff), clone::Skip(&ToggleGroup::toggles_)};
    }

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(Toggle* on);

    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
