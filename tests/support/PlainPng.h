#pragma once
// A picture of one colour as the game's PNG writer makes it, as bytes: for pictures a test
// serves, packs into a bundle or hands to a decoder. The writer writes files only, so the
// picture goes through a file in folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/render/PixelBuffer.h"

namespace testsupport {

inline std::string PlainPng(const std::filesystem::path& folder, int width, int height,
                            engine::Color colour = engine::Color::clear()) {
    engine::PixelBuffer picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.Set(x, y, colour);
    const auto file = folder / "plain-picture.png";
    EXPECT_TRUE(engine::SavePng(picture, file));
    return engine::ReadWholeFile(file).value_or("");
}

}  // namespace testsupport
