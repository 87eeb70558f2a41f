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
        // The largest whole multiple of the aspect (9:16), so the frame fills it exactly, when
        // its steps are fine enough; an aspect of large terms (a band below the game) is scaled
        // to the room instead and letterboxed by a pixel or so.
        const int unit = std::gcd(frameWidth, frameHeight);
        const int aspectWidth = frameWidth / unit, aspectHeight = frameHeight / unit;
        if (aspectHeight <= roomHeight / 32) {
            const int times = std::min(roomWidth / aspectWidth, roomHeight / aspectHeight);
            width = aspectWidth * times;
            height = aspectHeight * times;
        } else {
            const double scale = std::min(double(roomWidth) / frameWidth, double(roomHeight) / frameHeight);
            width = int(frameWidth * scale);
            height = int(frameHeight * scale);
        }
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace engine
