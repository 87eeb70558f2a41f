#pragma once
// Small pictures the shell draws itself, made once per run: the heart (the heart button,
// floating hearts and their sparkles), the ring of the heart meter and the check box.
#include <memory>

#include "engine/render/Texture.h"

namespace ui::look {

// A rose heart with a soft light on its upper left, on transparent ground.
std::shared_ptr<engine::Texture> HeartPicture();
// A white ring (outer radius the picture's half, inner `inner` of it), tinted by its graphic.
std::shared_ptr<engine::Texture> RingPicture();
// A soft round spark, white, for particles.
std::shared_ptr<engine::Texture> SparkPicture();
// A check box, white, tinted by its image: an empty rounded square outline, or, ticked,
// the square filled with a dark tick inside.
std::shared_ptr<engine::Texture> CheckBoxPicture(bool ticked);

}  // namespace ui::look
