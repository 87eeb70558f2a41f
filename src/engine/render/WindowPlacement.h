#pragma once
// Where the window opens: as large as the frame it shows when that fits the display
// (a large screen), else at half of it, else the largest size of the frame's aspect that
// fits, always centred in the display's usable area (the screen less its panels).
namespace engine {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// usable: the display's usable area; frameWidth x frameHeight: the frame the window shows
// (its aspect, 9:16 for the reference area). Part of the area's height is left for the
// window's title bar and frame.
ScreenRect PlaceWindow(ScreenRect usable, int frameWidth, int frameHeight);

}  // namespace engine
