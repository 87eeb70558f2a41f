#pragma once
// Questions a tool asks about the node tree from outside the game: scripted play finds
// nodes by the end of their name path, taps their centres and lists what is on screen.
//
//   for (GameObject* node : engine::NodeQuery::DrawnNodes())
//       if (engine::NodeQuery::PathEndsWith(*node, "Footer/btnHeart")) ...
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine::NodeQuery {

// The object names from the root down to node, "/" between.
std::string PathOf(const GameObject& node);
// Whether the last names of node's path are pattern's names ("Footer/btnHeart" matches
// "DefaultUI/Footer/btnHeart"); a pattern that starts with "/" must match the whole path.
bool PathEndsWith(const GameObject& node, std::string_view pattern);
// The nodes drawn now, in draw order (see DrawPasses::VisitDrawnNodes).
std::vector<GameObject*> DrawnNodes();
// The first drawn node whose path ends with pattern, or nullptr.
GameObject* FindDrawn(std::string_view pattern);
// Whether a tap can operate it: an interactable control, or another enabled pointer
// handler (an event trigger, a collectable product) on the node.
bool IsInteractable(const GameObject& node);
// What the node's own text widget or input field shows (the text as set); nothing when
// it has neither.
std::optional<std::string> OwnText(const GameObject& node);

}  // namespace engine::NodeQuery
