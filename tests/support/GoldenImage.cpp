#include "support/GoldenImage.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/TempDataFolder.h"

namespace testsupport {
namespace {

bool UpdateRequested() {
    const char* value = std::getenv("SALVORA_UPDATE_GOLDENS");
    return value && std::string(value) != "" && std::string(value) != "0";
}

}  // namespace

engine::PixelBuffer GoldenScale(const engine::PixelBuffer& screen) {
    engine::PixelBuffer half(screen.width / 2, screen.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += screen.rgba[(std::size_t(2 * y + dy) * screen.width + (2 * x + dx)) * 4 + channel];
                half.rgba[(std::size_t(y) * half.width + x) * 4 + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

::testing::AssertionResult MatchesGolden(const engine::PixelBuffer& screen, const std::string& name, GoldenTolerance tolerance) {
    const engine::PixelBuffer seen = GoldenScale(screen);
    const auto golden = SourceDir() / "tests" / "goldens" / (name + ".png");
    if (UpdateRequested()) {
        std::filesystem::create_directories(golden.parent_path());
        std::string error;
        if (!engine::SavePng(seen, golden, &error)) return ::testing::AssertionFailure() << "could not write " << golden << ": " << error;
        std::cout << "[ golden  ] wrote " << golden.string() << "\n";
        return ::testing::AssertionSuccess();
    }
    const auto failure = [&](const std::string& why) {
        const auto diffs = BinaryDir() / "golden-diffs";
        std::filesystem::create_directories(diffs);
        engine::SavePng(seen, diffs / (name + ".png"));
        return ::testing::AssertionFailure() << why << "; the screen seen is in " << (diffs / (name + ".png")).string()
                                             << " (SALVORA_UPDATE_GOLDENS=1 rewrites the golden)";
    };
    std::string error;
    const auto expected = engine::LoadPng(golden, &error);
    if (!expected) return failure("no golden " + golden.string() + " (" + error + ")");
    if (expected->width != seen.width || expected->height != seen.height) {
        std::ostringstream why;
        why << "golden is " << expected->width << " x " << expected->height << ", screen gives " << seen.width << " x "
            << seen.height;
        return failure(why.str());
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < seen.rgba.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(int(seen.rgba[i + channel]) - int(expected->rgba[i + channel])) > tolerance.channelTolerance) {
                ++differing;
                break;
            }
        }
    }
    const double share = double(differing) / double(seen.rgba.size() / 4);
    if (share > tolerance.maxDifferingShare) {
        std::ostringstream why;
        why << name << ": " << differing << " pixels (" << share * 100 << "%) differ, more than "
            << tolerance.maxDifferingShare * 100 << "%";
        return failure(why.str());
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
