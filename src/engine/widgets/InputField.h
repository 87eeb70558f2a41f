#pragma once
// A one-line text entry. A tap focuses it (the keyboard's text goes to it), a tap
// elsewhere or Return ends the edit. The limit counts code points, so a character is
// never cut in half; text set from code is held to the limit too. The field shows its
// text as typed (no rich-text tags) with a blinking caret while focused, and its
// placeholder while empty and not focused. While an input method composes a word, the
// word shows after the text, underlined, until it is committed (and then held to the
// limit). The caret is a mark of its own, so blinking never moves the text; a text
// wider than its label scrolls left so its end and the caret stay in view (put a
// RectMask2D on the field to clip what runs past the left edge).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Event.h"
#include "engine/render/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public Cloneable<InputField> {
public:
    WeakRef<Text> textComponent;
    WeakRef<Graphic> placeholder;
    // Most code points the text may hold; 0 for no limit.
    std::size_t characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // The text the label shows: the text and, while focused, the word being composed.
    std::string shownText() const;
    // The caret mark (made with the first focus; nullptr before), and the underline of
    // the word being composed.
    Image* caret() const { return caret_.Get(); }
    Image* compositionUnderline() const { return underline_.Get(); }
    void SetText(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;

    // The text is set after the limit, so the copy holds it to the same limit. A copy is
    // not focused and makes its own marks when it is.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Selectable>(),
                          clone::Copy(&InputField::characterLimit),
                          clone::Link(&InputField::textComponent),
                          clone::Link(&InputField::placeholder),
                          clone::Copy(&InputField::onValueChanged),
                          clone::Copy(&InputField::onEndEdit),
                          clone::Set(&InputField::text_, &InputField::SetText),
                          clone::Skip(&InputField::focused_),
                          clone::Skip(&InputField::focusedThisFrame_),
                          clone::Skip(&InputField::caret_),
                          clone::Skip(&InputField::underline_),
                          clone::Skip(&InputField::labelRest_)};
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Appends typed text within the limit; answers whether anything changed.
    bool Append(const std::string& typed);
    // Places the label (scrolled when the text is wider), the caret and the underline.
    void PlaceMarks(Text& label);
    Image* MakeMark(const char* name, Text& label);

    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    WeakRef<Image> caret_;
    WeakRef<Image> underline_;
    // Where the label rests when its text fits; scrolling moves it from here.
    std::optional<Vec2> labelRest_;
};

}  // namespace engine
