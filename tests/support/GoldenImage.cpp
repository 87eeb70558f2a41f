#include "support/GoldenImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "support/TempDataFolder.h"

namespace testsupport {
namespace {

bool UpdateRequested() {
    const char* value = std::getenv("SALVORA_UPDATE_GOLDENS");
    return value && std::string(value) != "" && std::string(value) != "0";
}

std::filesystem::path GoldenPath(const std::string& name) { return SourceDir() / "tests" / "goldens" / (name + ".png"); }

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

std::vector<engine::Rect> TextRegions() {
    std::vector<engine::Rect> regions;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        if (!text->enabled() || text->text().empty()) continue;
        // Each laid-out run's box, so the glyphs fill most of the region (runs are placed
        // from the rectangle's top-left corner, y down).
        const engine::Rect box = text->transform().GetWorldRect();
        const engine::Rect local = text->transform().rect();
        const float scale = local.width > 0 ? box.width / local.width : 1.0f;
        for (const engine::text::LayoutRun& run : text->Layout().runs) {
            const float top = run.baseline - float(run.ascent);
            const float height = float(run.ascent) + 0.3f * float(run.size);  // and the descenders
            regions.push_back({box.xMin() + run.x * scale, box.yMax() - (top + height) * scale, run.width * scale,
                               height * scale});
        }
    }
    return regions;
}

namespace {

std::optional<engine::PixelBuffer> LoadGolden(const std::string& name, const engine::PixelBuffer& seen, std::string& why) {
    const auto golden = GoldenPath(name);
    std::string error;
    auto expected = engine::LoadPng(golden, &error);
    if (!expected) {
        why = "no golden " + golden.string() + " (" + error + ")";
        return std::nullopt;
    }
    if (expected->width != seen.width || expected->height != seen.height) {
        std::ostringstream text;
        text << "golden is " << expected->width << " x " << expected->height << ", screen gives " << seen.width << " x "
             << seen.height;
        why = text.str();
        return std::nullopt;
    }
    return expected;
}

// Empty when the pictures match within the tolerance, else why not.
std::string Compare(const engine::PixelBuffer& seen, const engine::PixelBuffer& expected, const std::string& name,
                    const GoldenTolerance& tolerance) {
    const auto differs = [&](std::size_t pixel) {
        const std::size_t i = pixel * 4;
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(int(seen.rgba[i + channel]) - int(expected.rgba[i + channel])) > tolerance.channelTolerance)
                return true;
        return false;
    };
    // Golden pixels of the text regions (half scale, rows from the top).
    std::vector<bool> inText(std::size_t(seen.width) * seen.height, false);
    const float scale = float(seen.width) / engine::kReferenceSize.x;
    for (const engine::Rect& r : tolerance.textRegions) {
        const int x0 = std::max(0, int(std::floor(r.xMin() * scale)));
        const int x1 = std::min(seen.width, int(std::ceil(r.xMax() * scale)));
        const int y0 = std::max(0, int(std::floor((engine::kReferenceSize.y - r.yMax()) * scale)));
        const int y1 = std::min(seen.height, int(std::ceil((engine::kReferenceSize.y - r.yMin()) * scale)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inText[std::size_t(y) * seen.width + x] = true;
    }
    std::size_t differing = 0, textPixels = 0, differingInText = 0;
    for (std::size_t pixel = 0; pixel < inText.size(); ++pixel) {
        const bool off = differs(pixel);
        differing += off;
        if (inText[pixel]) {
            ++textPixels;
            differingInText += off;
        }
    }
    std::ostringstream why;
    const double share = double(differing) / double(inText.size());
    if (share > tolerance.maxDifferingShare)
        why << name << ": " << differing << " pixels (" << share * 100 << "%) differ, more than "
            << tolerance.maxDifferingShare * 100 << "%";
    const double textShare = textPixels ? double(differingInText) / double(textPixels) : 0.0;
    if (textShare > tolerance.maxDifferingShareInText)
        why << (why.tellp() > 0 ? "; " : "") << name << ": " << differingInText << " of the " << textPixels
            << " pixels of its texts (" << textShare * 100 << "%) differ, more than "
            << tolerance.maxDifferingShareInText * 100 << "%";
    return why.str();
}

}  // namespace

::testing::AssertionResult MatchesGolden(const engine::PixelBuffer& screen, const std::string& name, GoldenTolerance tolerance) {
    const engine::PixelBuffer seen = GoldenScale(screen);
    const auto golden = GoldenPath(name);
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
    std::string why;
    const auto expected = LoadGolden(name, seen, why);
    if (!expected) return failure(why);
    why = Compare(seen, *expected, name, tolerance);
    if (!why.empty()) return failure(why);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ComparesEqualToGolden(const engine::PixelBuffer& screen, const std::string& name,
                                                 const GoldenTolerance& tolerance) {
    const engine::PixelBuffer seen = GoldenScale(screen);
    std::string why;
    const auto expected = LoadGolden(name, seen, why);
    if (expected) why = Compare(seen, *expected, name, tolerance);
    if (!why.empty()) return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
