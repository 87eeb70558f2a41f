#pragma once
// Golden-image checks for screens drawn headless. A screen is compared, at half
// resolution after a 2 x 2 box filter, with tests/goldens/<name>.png: a pixel differs
// when a channel is more than `channelTolerance` away, and the check fails when more
// than `maxDifferingShare` of the pixels differ. That absorbs the small shifts of glyph
// edges between font rasterizer versions but not a missing, moved or recoloured widget.
//
// A text in the wrong face or with wrong glyph forms changes too few pixels of the
// whole screen for that share, so the rectangles of the texts are held to a share of
// their own pixels as well (TextRegions gathers them from the screen's text widgets).
//
// SALVORA_UPDATE_GOLDENS=1 writes the golden instead of comparing (the check then passes
// and says so). A failed check writes what it saw to <build>/golden-diffs/<name>.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Math.h"
#include "engine/render/PixelBuffer.h"

namespace testsupport {

struct GoldenTolerance {
    int channelTolerance = 40;         // of 255
    double maxDifferingShare = 0.004;  // of all pixels
    // In reference units; the screen's texts for a text-bearing screen.
    std::vector<engine::Rect> textRegions;
    double maxDifferingShareInText = 0.01;  // of the pixels inside the text regions
};

// The rectangles of every text widget drawn now that holds any text.
std::vector<engine::Rect> TextRegions();

// The half-resolution picture the goldens hold.
engine::PixelBuffer GoldenScale(const engine::PixelBuffer& screen);

::testing::AssertionResult MatchesGolden(const engine::PixelBuffer& screen, const std::string& name,
                                         GoldenTolerance tolerance = {});
// The same comparison, but never writes a golden or a diff: for screens that must not match.
::testing::AssertionResult ComparesEqualToGolden(const engine::PixelBuffer& screen, const std::string& name,
                                                 const GoldenTolerance& tolerance);

}  // namespace testsupport
