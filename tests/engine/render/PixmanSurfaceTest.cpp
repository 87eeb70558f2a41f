// The headless surface itself: turned quads, tinted and translucent pictures, coverage
// pictures (rendered text), bad meshes and what a clip hides.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Draws small scenes through the software renderer, reads the finished frame back and compares
// pixels with colours worked out by hand. The fixture gives a test its own renderer; the test then
// calls BeginFrame, draws and clips, calls EndFrame and takes the pixels from Frame(). Drawing
// uses a 1080 x 1920 area with y up while pixel rows run from the top, so At converts between
// them: y 140 is read from row 1920 - 1 - 140 = 1779. ExpectNear absorbs rounding; tests about
// sameness compare exactly.
Color At(const PixelBuffer& frame, float x, float y) { return frame.At(int(x), int(1920 - 1 - y)); }

// Compares red, green and blue but not alpha, so a test that cares about alpha checks it
// separately. The default tolerance of 0.03 is between 7 and 8 steps of an 8-bit channel.
void ExpectNear(Color actual, Color expected, const std::string& what, float tolerance = 0.03f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

std::shared_ptr<Texture> TwoColours() {   // left half red, right half blue, 8 x 8
    PixelBuffer pixels(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.Set(x, y, x < 4 ? Color::red() : Color::blue());
    return Texture::FromPixels(pixels);
}

class PixmanSurface : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so no clip or pixel carries over from
    // one test to the next.
    std::unique_ptr<Renderer> surface = CreateSoftwareRenderer();
    PixelBuffer Frame() { return *surface->ReadPixels(); }
};

TEST_F(PixmanSurface, PicturesAreTintedAndBlendedAsStraightAlpha) {
    auto picture = TwoColours();
    PixelBuffer translucent(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) translucent.Set(x, y, Color(0, 1, 0, 0.5f));
    auto half = Texture::FromPixels(translucent);
    PixelBuffer coverage(4, 4);   // white with varying alpha: how rendered text arrives
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) coverage.Set(x, y, Color(1, 1, 1, 0.5f));
    auto glyphs = Texture::FromPixels(coverage);

    surface->BeginFrame(Color::white());
    // Blackens the lower half only. Quads below y 960 show their blending against black, where a
    // result equals colour times alpha, and the one at y 1200 blends with the white clear colour.
    surface->FillRect({0, 0, 1080, 960}, Color::black());
    const auto quad = [&](Rect r, Color tint, const Texture* t) {
        // Corners run bottom-left, top-left, top-right, bottom-right, and the picture's own
        // corners are laid on them in that order. Another order would turn or mirror the picture.
        const Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        surface->DrawQuad(corners, tint, t);
    };
    quad({100, 100, 160, 80}, Color::white(), picture.get());
    quad({100, 300, 160, 80}, Color(0.5f, 0.5f, 0.5f, 1), picture.get());
    // The tint's alpha multiplies the picture's: opaque blue times 0.5 over black gives (0, 0,
    // 0.5).
    quad({100, 500, 160, 80}, Color(1, 1, 1, 0.5f), picture.get());
    quad({400, 100, 80, 80}, Color::white(), half.get());
    quad({400, 300, 80, 80}, Color(1, 0.5f, 0, 1), glyphs.get());
    // The two alphas multiply, 0.5 * 0.5 = 0.25, and scale the tint's colour: red 1 * 0.25 = 0.25,
    // green 0.5 * 0.25 = 0.125.
    quad({400, 500, 80, 80}, Color(1, 0.5f, 0, 0.5f), glyphs.get());
    quad({600, 1200, 80, 80}, Color(0, 0, 1, 0.5f), nullptr);
    surface->EndFrame();
    const auto frame = Frame();
    ExpectNear(At(frame, 120, 140), Color::red(), "picture, left half");
    ExpectNear(At(frame, 240, 140), Color::blue(), "picture, right half");
    ExpectNear(At(frame, 120, 340), Color(0.5f, 0, 0), "grey tint darkens");
    ExpectNear(At(frame, 240, 540), Color(0, 0, 0.5f), "half alpha over black");
    ExpectNear(At(frame, 440, 140), Color(0, 0.5f, 0), "translucent picture");
    ExpectNear(At(frame, 440, 340), Color(0.5f, 0.25f, 0), "coverage takes the tint's colour");
    ExpectNear(At(frame, 440, 540), Color(0.25f, 0.125f, 0), "and its alpha");
    // Half of blue plus half of white: red and green 0 * 0.5 + 1 * 0.5 = 0.5, blue stays 1.
    ExpectNear(At(frame, 640, 1240), Color(0.5f, 0.5f, 1), "fill over the white clear colour");
    // Translucent drawing over an opaque background has to leave the frame opaque.
    EXPECT_EQ(At(frame, 640, 1240).A8(), 255);
}

TEST_F(PixmanSurface, TurnedQuadsAreFilledWithSmoothEdgesAndTheirPicture) {
    auto picture = TwoColours();
    surface->BeginFrame(Color::black());
    // A diamond around (540, 960): the square of side 200 turned by 45 degrees.
    const Vec2 c{540, 960};
    // Half the diagonal of a square of side 200: 100 times the square root of 2.
    const float r = 141.42f;
    // The usual corner order starting at the bottom, so the picture's left edge runs from the
    // bottom corner to the left one and its right edge from the top corner to the right one.
    const Vec2 diamond[4] = {{c.x, c.y - r}, {c.x - r, c.y}, {c.x, c.y + r}, {c.x + r, c.y}};
    surface->DrawQuad(diamond, Color::white(), picture.get());
    // Also a turned square; its corners average to (225, 1575), the point sampled below.
    const Vec2 solid[4] = {{200, 1500}, {150, 1600}, {250, 1650}, {300, 1550}};
    surface->DrawQuad(solid, Color::green(), nullptr);
    surface->EndFrame();
    const auto frame = Frame();
    // 30 up a diagonal of about 283 is roughly a tenth of the way across the picture, well inside
    // its red half. The matching point at the top is nine tenths across, in the blue.
    ExpectNear(At(frame, c.x, c.y - r + 30), Color::red(), "the picture's left half lands at the bottom corner");
    ExpectNear(At(frame, c.x, c.y + r - 30), Color::blue(), "its right half at the top corner");
    ExpectNear(At(frame, c.x + r + 5, c.y), Color::black(), "outside");
    ExpectNear(At(frame, 225, 1575), Color::green(), "inside the turned fill");
    int shaded = 0;   // pixels along the edge that are neither inside nor outside
    for (int x = 400; x < 540; ++x) {
        const float g = frame.At(x, 1920 - 1 - int(960 + (x - 400) * 0.9f)).r;
        shaded += g > 0.05f && g < 0.95f;
    }
    EXPECT_GT(shaded, 0) << "edges are antialiased";
}

TEST_F(PixmanSurface, APictureScaledAlikeFrameAfterFrameLooksTheSame) {
    PixelBuffer gradient(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) gradient.Set(x, y, Color(x / 15.0f, y / 15.0f, 0.5f, x < 2 ? 0.5f : 1.0f));
    auto picture = Texture::FromPixels(gradient);
    PixelBuffer coverage(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) coverage.Set(x, y, Color(1, 1, 1, (x + y) / 30.0f));
    auto glyphs = Texture::FromPixels(coverage);
    const auto frame = [&] {
        surface->BeginFrame(Color::black());
        // Fractional corners put the edges between pixels, so partly covered edge pixels are
        // compared as well.
        const Vec2 a[4] = {{100.3f, 100.6f}, {100.3f, 237.9f}, {311.1f, 237.9f}, {311.1f, 100.6f}};
        // The last argument is x, y, width and height as fractions of the picture: from a quarter
        // across to the right edge, which is columns 4 to 15 of 16.
        surface->DrawQuad(a, Color(1, 0.8f, 0.6f, 0.7f), picture.get(), {0.25f, 0, 0.75f, 1});
        const Vec2 b[4] = {{400, 100}, {400, 190}, {530, 190}, {530, 100}};
        surface->DrawQuad(b, Color(0.2f, 1, 0.4f, 1), glyphs.get());
        surface->EndFrame();
        return Frame();
    };
    // The first frame is the reference. The later ones draw the same things on the same renderer,
    // so anything it keeps between frames must not change the outcome by even one step.
    const auto first = frame();
    for (int i = 0; i < 3; ++i) {
        const auto again = frame();
        int worst = 0;
        for (std::size_t k = 0; k < first.rgba.size(); ++k) worst = std::max(worst, std::abs(int(first.rgba[k]) - int(again.rgba[k])));
        // The loop starts at the second frame, hence i + 2.
        EXPECT_EQ(worst, 0) << "frame " << i + 2;
    }
}

TEST_F(PixmanSurface, APlainPartStretchedDrawsWhatSamplingItWould) {
    // A panel's plain middle stretched over its inside, opaque and translucent: the small
    // picture's middle is filled, the large one's is sampled; both give the same pixels.
    for (const Color plain : {Color::FromBytes(40, 90, 200, 255), Color::FromBytes(200, 60, 90, 130)}) {
        PixelBuffer small(8, 8), large(64, 64);
        // The white row and column stand for a panel's border; the rest is plain.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) small.Set(x, y, x == 0 || y == 0 ? Color::white() : plain);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) large.Set(x, y, plain);
        auto panel = Texture::FromPixels(small), sheet = Texture::FromPixels(large);
        surface->BeginFrame(Color(0.5f, 0.5f, 0.5f, 1));
        const Vec2 a[4] = {{100, 100}, {100, 400}, {400, 400}, {400, 100}};
        // Selects texels 3 and 4 both ways. Their neighbours 2 and 5 are plain too, so smoothing
        // between texels cannot bring in the white border.
        surface->DrawQuad(a, Color::white(), panel.get(), {3 / 8.0f, 3 / 8.0f, 2 / 8.0f, 2 / 8.0f});
        const Vec2 b[4] = {{500, 100}, {500, 400}, {800, 400}, {800, 100}};
        surface->DrawQuad(b, Color::white(), sheet.get(), {0.25f, 0.25f, 0.5f, 0.5f});
        surface->EndFrame();
        const auto frame = Frame();
        const Color filled = At(frame, 250, 250);
        // Blending written as a mix from background to plain colour by its alpha. For the
        // translucent case, red is 0.5 * 0.49 + 0.784 * 0.51, about 0.645. WithAlpha(1) keeps the
        // mixed alpha at 1.
        ExpectNear(filled, Color::Lerp(Color(0.5f, 0.5f, 0.5f, 1), plain.WithAlpha(1), plain.a), "the plain colour");
        for (float y = 101; y < 400; y += 37)
            for (float x = 101; x < 400; x += 41) {
                // Exact equality with the centre pixel: a stretched flat colour may not vary
                // anywhere in the grid, which starts one unit inside the edges. Adding 400 to x
                // gives the same spot in the second quad.
                EXPECT_EQ(At(frame, x, y), filled) << x << "," << y;
                EXPECT_EQ(At(frame, x + 400, y), filled) << "sampled: " << x + 400 << "," << y;
            }
    }
}

TEST_F(PixmanSurface, DrawingWithSdlSharesThePixelsInOrderAndKeepsTheClip) {
    surface->BeginFrame(Color::blue());
    surface->FillRect({0, 0, 200, 200}, Color::green());
    surface->PushClip({0, 0, 300, 1920});
    SDL_Renderer* sdl = surface->sdl();
    ASSERT_TRUE(sdl);
    SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
    const SDL_Rect band{0, 1920 - 150, 1080, 100};   // y 50..150 from the bottom, clipped at x 300
    // Reaches x 1080 by itself; the clip pushed through the surface has to stop it at 300.
    SDL_RenderFillRect(sdl, &band);
    surface->PopClip();
    surface->FillRect({100, 0, 50, 1920}, Color::white());   // drawn after: lies on top
    surface->EndFrame();
    const auto frame = Frame();
    ExpectNear(At(frame, 50, 100), Color::red(), "SDL's drawing over the earlier fill");
    ExpectNear(At(frame, 50, 180), Color::green(), "the earlier fill outside it");
    ExpectNear(At(frame, 500, 100), Color::blue(), "the clip held for SDL too");
    ExpectNear(At(frame, 120, 100), Color::white(), "later drawing on top");
}

TEST_F(PixmanSurface, BadMeshesDrawNothingAndClipsAreReported) {
    surface->BeginFrame(Color::black());
    const Vertex vertices[3] = {{{0, 0}, Color::red(), {}}, {{500, 0}, Color::red(), {}}, {{0, 500}, Color::red(), {}}};
    // Index 7 points past the three vertices.
    const int outOfRange[3] = {0, 1, 7};
    // Two corners coincide, so the triangle has no area.
    const int degenerate[3] = {0, 0, 1};
    surface->DrawTriangles(vertices, outOfRange, nullptr);
    surface->DrawTriangles(vertices, degenerate, nullptr);
    surface->PushClip({100, 100, 200, 200});
    EXPECT_TRUE(surface->ClipsAway({400, 400, 50, 50}));
    // The clip covers 100 to 300 both ways, so this rectangle still shows from 250 to 300 and must
    // not be reported as hidden.
    EXPECT_FALSE(surface->ClipsAway({250, 250, 100, 100}));
    surface->PushClip({500, 500, 10, 10});   // no overlap with the outer clip: nothing shows
    // Nested clips intersect, and an empty intersection hides even the full frame rather than
    // lifting the limit.
    EXPECT_TRUE(surface->ClipsAway({0, 0, 1080, 1920}));
    surface->FillRect({0, 0, 1080, 1920}, Color::white());
    surface->PopClip();
    surface->PopClip();
    surface->EndFrame();
    // The meshes were red and the fill white, so a single colour means that just the black clear
    // remained.
    EXPECT_EQ(Frame().CountColors(), 1u) << "nothing drawn";
}

}  // namespace
