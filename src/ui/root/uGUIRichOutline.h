#pragma once
// A fuller outline than the engine's four diagonal copies: copyCount tinted copies of the
// text spread around a whole circle (an ellipse of effectDistance), under the text, so a
// bold caption reads on any background.
#include "engine/widgets/Outline.h"

class uGUIRichOutline : public engine::Outline {
public:
    int copyCount = 16;

    std::vector<engine::Vec2> CopyOffsets() const override { return RingOffsets(copyCount, effectDistance); }
};
