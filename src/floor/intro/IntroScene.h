#pragma once
// Scene "intro": the background, the opening panel (the heroine and its window), the
// main panel (waiter, heroine, window) and the name entry, with the IntroLogic wired to
// them. The story starts with the scene.
class IntroLogic;

namespace shopfloor {

// The longest manager's name, in characters (code points).
inline constexpr int kUserNameLimit = 12;

IntroLogic* BuildIntroScene();

}  // namespace shopfloor
