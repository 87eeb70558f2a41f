#pragma once
// The interface root's timed operations as things a routine awaits, so a sequence of
// curtain, fade, guide and start-up pages reads as straight code:
//   co_await ui::awaits::CurtainClose(1);
//   co_await engine::WaitForSeconds{0.5f};
//   co_await ui::awaits::CurtainOpen(1);
// Each goes on at the moment the operation's own finish would have run.
#include <string>

#include "engine/loop/Routine.h"

namespace ui::awaits {

// The curtain keeps one pending finish: a later curtain call leaves this wait unended.
engine::Completion CurtainClose(float timeScale);
engine::Completion CurtainOpen(float timeScale);
engine::Completion BlackFadeIn(float seconds);
// One guide message (the waiter's when isBoy), until the player closes it.
engine::Completion MessageText(std::string message, bool isBoy);
// The start-up's information page and tips, as offered there, until they close.
engine::Completion Information(bool isSplashShow);
engine::Completion Tips();

}  // namespace ui::awaits
