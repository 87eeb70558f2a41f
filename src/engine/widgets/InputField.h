#pragma once
// A one-line text entry. A tap focuses it (the keyboard's text goes to it), a tap
// elsewhere or Return ends the edit. The limit counts code points, so a character is
// never cut in half; text set from code is held to the limit too. The field shows its
// text as typed (no rich-text tags) with a blinking caret while focused, and its
// placeholder while empty and not focused.
#include <cstddef>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    WeakRef<Text> textComponent;
    WeakRef<Graphic> placeholder;
    // Most code points the text may hold; 0 for no limit.
    std::size_t characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Appends typed text within the limit; answers whether anything changed.
    bool Append(const std::string& typed);

    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
};

}  // namespace engine
