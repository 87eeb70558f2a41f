#pragma once
// A screen text that the localisation layer fills. The engine's text widget implements
// it next to being a Component, so TabulaTextLocalize finds it on its own object with
// GetComponent<engine::ITextTarget>().
#include <string>

namespace engine {

class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    // Switches the canvas that draws this text (and all else it draws) off or on again;
    // switching it off for one frame forces the text to be drawn anew.
    virtual void SetCanvasEnabled(bool enabled) = 0;

protected:
    ITextTarget() = default;
    ITextTarget(const ITextTarget&) = default;
    ITextTarget& operator=(const ITextTarget&) = default;
};

}  // namespace engine
