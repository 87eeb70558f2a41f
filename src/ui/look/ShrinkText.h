#pragma once
// A one-line label whose text may be longer than its box in some language or for some
// name: the size is lowered, a step at a time, until the line fits the box's width.
#include "engine/widgets/Text.h"

namespace ui::look {

// Sets the largest size from `largest` down to `smallest` at which the text, unwrapped,
// fits the width of its rectangle; `smallest` when none does.
void ShrinkToWidth(engine::Text& text, int largest, int smallest = 20);

}  // namespace ui::look
