#pragma once
// Golden-image checks for screens drawn headless. A screen is compared, at half
// resolution after a 2 x 2 box filter, with tests/goldens/<name>.png: a pixel differs
// when a channel is more than `channelTolerance` away, and the check fails when more
// than `maxDifferingShare` of the pixels differ. That absorbs the small shifts of glyph
// edges between font rasterizer versions but not a missing, moved or recoloured widget.
//
// SALVORA_UPDATE_GOLDENS=1 writes the golden instead of comparing (the check then passes
// and says so). A failed check writes what it saw to <build>/golden-diffs/<name>.png.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"

namespace testsupport {

struct GoldenTolerance {
    int channelTolerance = 40;         // of 255
    double maxDifferingShare = 0.004;  // of all pixels
};

// The half-resolution picture the goldens hold.
engine::PixelBuffer GoldenScale(const engine::PixelBuffer& screen);

::testing::AssertionResult MatchesGolden(const engine::PixelBuffer& screen, const std::string& name,
                                         GoldenTolerance tolerance = {});

}  // namespace testsupport
