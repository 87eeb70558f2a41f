#pragma once
// "<name>" in a tutorial page or a chat line becomes the player's name (nothing before the
// player is registered). The name is typed by the player, so markup in it shows as typed.
#include <string>

namespace ui {

std::string PutInPlayerName(std::string text);

}  // namespace ui
