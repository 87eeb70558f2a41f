// The window's first size and place for displays of every common size.
#include <gtest/gtest.h>

#include "engine/render/WindowPlacement.h"

TEST(WindowPlacement, OpensAsLargeAsFitsTheUsableAreaCentred) {
    struct Case {
        engine::ScreenRect usable;
        engine::ScreenRect expected;
    };
    const Case cases[] = {
        // Too low for 540 x 960: the largest 9:16 with room for a title bar.
        {{0, 0, 1366, 768}, {480, 24, 405, 720}},
        {{0, 27, 1366, 741}, {489, 53, 387, 688}},
        {{0, 0, 800, 600}, {242, 20, 315, 560}},
        {{0, 0, 1280, 720}, {451, 24, 378, 672}},
        // 540 x 960 fits.
        {{0, 0, 1920, 1080}, {690, 60, 540, 960}},
        {{0, 0, 1920, 1040}, {690, 40, 540, 960}},
        {{0, 0, 2560, 1440}, {1010, 240, 540, 960}},
        // A large screen takes the frame at its own size.
        {{0, 0, 3840, 2160}, {1380, 120, 1080, 1920}},
        {{0, 0, 2160, 3840}, {540, 960, 1080, 1920}},
        // A second display to the right, with a panel at its top.
        {{1920, 32, 1920, 1048}, {2610, 76, 540, 960}},
        // A narrow area limits the width instead.
        {{0, 0, 300, 1000}, {6, 244, 288, 512}},
    };
    for (const Case& c : cases) {
        const engine::ScreenRect got = engine::PlaceWindow(c.usable, 1080, 1920);
        EXPECT_EQ(got.width * 16, got.height * 9) << "9:16 in " << c.usable.width << " x " << c.usable.height;
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << " x " << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << " x " << c.usable.height;
        EXPECT_EQ(got.x, c.expected.x) << c.usable.width << " x " << c.usable.height;
        EXPECT_EQ(got.y, c.expected.y) << c.usable.width << " x " << c.usable.height;
        EXPECT_LE(got.height, c.usable.height);
        EXPECT_LE(got.width, c.usable.width);
    }
}

// A taller frame (a band below the game) keeps its own aspect.
TEST(WindowPlacement, TakesTheFramesAspect) {
    const engine::ScreenRect got = engine::PlaceWindow({0, 0, 1366, 768}, 1080, 2160);
    EXPECT_EQ(got.height, 720);
    EXPECT_EQ(got.width, 360);
}

// The frame with the test banner's band (1080 x 2030) has no fine whole multiples: it takes the
// largest size of its shape that fits.
TEST(WindowPlacement, AnAspectOfLargeTermsFillsTheRoom) {
    const engine::ScreenRect got = engine::PlaceWindow({0, 0, 1280, 1024}, 1080, 2030);
    EXPECT_EQ(got.height, 960);
    EXPECT_EQ(got.width, 510);
    const engine::ScreenRect small = engine::PlaceWindow({0, 0, 1366, 768}, 1080, 2030);
    EXPECT_EQ(small.height, 720);
    EXPECT_EQ(small.width, 383);
}
