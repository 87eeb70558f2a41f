#pragma once
// Decoded pictures that no screen holds any more stay for a while, so a screen shown again
// (a menu reopened, an animation's next loop) does not decode them again: the most recently
// used, up to a byte budget (kDefaultBudget). Whoever shows a picture holds it; this only
// decides how long a picture outlives its last use. A picture used in this frame or the one
// before is never let go, whatever the budget.
#include <cstddef>
#include <memory>

namespace engine {

class Texture;

namespace RecentPictures {

inline constexpr std::size_t kDefaultBudget = 24u << 20;

// The picture was just used.
void Touch(const std::shared_ptr<Texture>& picture);
// A picture grew (its pixels were decoded for drawing): the shelf keeps to its budget again
// at the end of the frame, once nothing is being drawn.
void Grew();
void SetBudget(std::size_t bytes);
std::size_t keptBytes();
// Lets every kept picture go (tests).
void Clear();

}  // namespace RecentPictures
}  // namespace engine
