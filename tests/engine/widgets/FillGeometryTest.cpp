// Filled images (meters): the share of the rectangle that shows for a fill amount.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/FillGeometry.h"

using namespace engine;

namespace {

float Area(const FillMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

constexpr Rect kSquare{-50, -50, 100, 100};
constexpr Rect kFullUv{0, 0, 1, 1};

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;   // of the rectangle's area
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class FilledImage : public testing::TestWithParam<FillCase> {};

TEST_P(FilledImage, ShowsTheShareOfTheRectangle) {
    const auto& c = GetParam();
    const FillMesh mesh = BuildFill(kSquare, kFullUv, Color::white(), c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(Area(mesh), c.share * 10000, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FilledImage,
    testing::Values(FillCase{"FromLeft", FillMethod::Horizontal, 0, true, 0.37f, 0.37f},
                    FillCase{"FromRight", FillMethod::Horizontal, 1, true, 0.5f, 0.5f},
                    FillCase{"OverfullShowsAll", FillMethod::Vertical, 0, true, 1.7f, 1.0f},
                    FillCase{"NegativeShowsNothing", FillMethod::Horizontal, 0, true, -1, 0},
                    FillCase{"EighthFromBottom", FillMethod::Radial360, 0, true, 0.125f, 0.125f},
                    FillCase{"QuarterFromBottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f},
                    FillCase{"HalfFromTopAnticlockwise", FillMethod::Radial360, 2, false, 0.5f, 0.5f},
                    FillCase{"ThreeQuartersFromRight", FillMethod::Radial360, 1, true, 0.75f, 0.75f},
                    FillCase{"FullFromLeft", FillMethod::Radial360, 3, false, 1.0f, 1.0f},
                    FillCase{"Empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilledImage, HorizontalFillKeepsThePictureInPlace) {
    const FillMesh mesh = BuildFill(kSquare, kFullUv, Color::white(), FillMethod::Horizontal, 0, true, 0.5f);
    float rightmost = -100, rightUv = 0;
    for (const auto& v : mesh.vertices)
        if (v.position.x > rightmost) rightmost = v.position.x, rightUv = v.uv.x;
    EXPECT_FLOAT_EQ(rightmost, 0);
    EXPECT_FLOAT_EQ(rightUv, 0.5f) << "the left half of the picture, not the whole picture squeezed";
}

TEST(FilledImage, RadialFillFromBottomClockwiseCoversTheLeftFirst) {
    // A quarter clockwise from the bottom (y up) covers the bottom-left quadrant.
    const FillMesh mesh = BuildFill(kSquare, kFullUv, Color::white(), FillMethod::Radial360, 0, true, 0.25f);
    for (const auto& v : mesh.vertices) {
        EXPECT_LE(v.position.x, 0.001f);
        EXPECT_LE(v.position.y, 0.001f);
    }
}

}  // namespace
