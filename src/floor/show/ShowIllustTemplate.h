#pragma once
// The illustration show's template: a full-screen background, the five animations, the
// card frame with its close button, the caption and the level-up message with its heart.
class ShowIllust;

namespace shopfloor {

// A fresh show, not yet started, on no canvas.
ShowIllust* BuildShowIllust();

}  // namespace shopfloor
