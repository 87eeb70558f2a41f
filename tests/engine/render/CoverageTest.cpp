// The antialiased coverage of triangles: area kept, edges shaded, halves of a quad seamless.
#include <gtest/gtest.h>

#include "engine/render/Coverage.h"

using engine::Vec2;
using engine::detail::CoverageMask;

namespace {

// Adds up coverage as an area in pixels: 255 counts as one whole pixel, 128 as about half.
double Total(const CoverageMask& mask) {
    double sum = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) sum += mask.At(x, y) / 255.0;
    return sum;
}

TEST(Coverage, TrianglesCoverTheirAreaWithShadedEdges) {
    struct Case {
        const char* name;
        Vec2 a, b, c;
        double area;
    };
    const Case cases[] = {
        {"right triangle on pixel corners", {0, 0}, {20, 0}, {0, 20}, 200},
        {"thin sliver", {1.2f, 3.7f}, {30.8f, 4.1f}, {15.0f, 5.0f}, 0.5 * std::abs((30.8 - 1.2) * (5.0 - 3.7) - (15.0 - 1.2) * (4.1 - 3.7))},
        {"turned, off the pixel grid", {10.3f, 2.6f}, {28.9f, 15.1f}, {3.4f, 24.8f}, 0},
        {"clockwise order", {0, 0}, {0, 20}, {20, 0}, 200},
    };
    for (const Case& c : cases) {
        CoverageMask mask;
        mask.Reset(0, 0, 40, 40);
        mask.AddTriangle(c.a, c.b, c.c);
        // An area of 0 in a row means work it out here, as half the cross product of two sides.
        // The absolute value makes the order of the corners irrelevant.
        const double expected = c.area > 0 ? c.area
                                           : 0.5 * std::abs((c.b.x - c.a.x) * (c.c.y - c.a.y) - (c.c.x - c.a.x) * (c.b.y - c.a.y));
        // The margin grows with the area and has a floor for slivers: for 200 it is 200 * 0.03 + 1
        // = 7.
        EXPECT_NEAR(Total(mask), expected, expected * 0.03 + 1.0) << c.name;
    }
    CoverageMask edge;
    edge.Reset(0, 0, 10, 10);
    edge.AddTriangle({2.5f, 0}, {2.5f, 10}, {12.5f, 10});   // left edge through pixel centres
    // Pixel 2 spans x from 2 to 3 and the edge runs at 2.5, so about 127.5 of 255 is expected.
    EXPECT_NEAR(edge.At(2, 9), 128, 12) << "half a pixel covered is half shaded";
    EXPECT_EQ(edge.At(1, 9), 0);
    EXPECT_EQ(edge.At(5, 9), 255);
}

TEST(Coverage, HalvesOfAQuadMeetWithoutASeamAndOutsideIsCut) {
    CoverageMask mask;
    mask.Reset(100, 50, 30, 30);   // the mask starts at pixel (100, 50) of the target
    const Vec2 a{103.3f, 52.2f}, b{126.1f, 55.7f}, c{122.6f, 78.5f}, d{99.8f, 75.0f};   // turned square, past the left edge
    mask.AddTriangle(a, b, c);
    mask.AddTriangle(a, c, d);
    // At takes coordinates within the mask, so (8, 8) is target pixel (108, 58). Pixels on the
    // diagonal get a part from each triangle, and the parts must add up to exactly 255.
    for (int y = 8; y < 20; ++y)
        for (int x = 8; x < 20; ++x) EXPECT_EQ(mask.At(x, y), 255) << "inside along the shared diagonal at " << x << "," << y;
    EXPECT_EQ(mask.At(29, 0), 0);
    // Reading outside the mask gives 0.
    EXPECT_EQ(mask.At(-1, 10), 0);

    CoverageMask whole;   // the same quad as one convex polygon
    whole.Reset(100, 50, 30, 30);
    const Vec2 corners[4] = {a, b, c, d};
    whole.AddConvex(corners);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) EXPECT_NEAR(whole.At(x, y), mask.At(x, y), 2) << x << "," << y;
}

}  // namespace
