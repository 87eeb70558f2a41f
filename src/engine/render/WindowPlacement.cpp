#include "engine/render/WindowPlacement.h"

#include <algorithm>
#include <numeric>

namespace engine {

ScreenRect PlaceWindow(ScreenRect usable, int frameWidth, int frameHeight) {
    // The title bar and the window's frame are drawn outside the size asked for.
    const int roomWidth = usable.width - usable.width / 32;
    const int roomHeight = usable.height - usable.height / 16;
    auto fits = [&](int w, int h) { return w <= roomWidth && h <= roomHeight; };
    int width = frameWidth, height = frameHeight;
    if (!fits(width, height)) {
        width = frameWidth / 2;
        height = frameHeight / 2;
    }
    if (!fits(width, height)) {
        // The largest whole multiple of the aspect (9:16), so the frame fills it exactly.
        const int unit = std::gcd(frameWidth, frameHeight);
        const int aspectWidth = frameWidth / unit, aspectHeight = frameHeight / unit;
        const int times = std::min(roomWidth / aspectWidth, roomHeight / aspectHeight);
        width = aspectWidth * times;
        height = aspectHeight * times;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace engine
