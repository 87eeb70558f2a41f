// The figures the interface and the floor animate: the heroine (idle, leave and return
// per appeal level; talk and wait for the intro), the waiter who guides the player
// (talk, wait) and the stage curtain (out opens it, in closes it). Frames are drawn at
// half resolution and stretched to the figure's size.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/FigureWriter.h"
#include "generator/Palette.h"

namespace content {
namespace {

constexpr int kFigureW = 240, kFigureH = 480;   // pictures of a 480 x 960 figure
constexpr int kLevels = 10;

struct Pose {
    float dx = 0;      // sideways shift in picture pixels
    float bob = 0;     // up (negative) and down
    float mouth = 0;   // 0 closed .. 1 wide open
    bool blink = false;
};

void Face(Canvas& c, float cx, float cy, const Pose& pose) {
    if (pose.blink) {
        c.FillRoundedRect(cx - 26, cy - 2, 16, 4, 2, palette::kInk);
        c.FillRoundedRect(cx + 10, cy - 2, 16, 4, 2, palette::kInk);
    } else {
        c.FillEllipse(cx - 18, cy, 5, 7, palette::kInk);
        c.FillEllipse(cx + 18, cy, 5, 7, palette::kInk);
    }
    c.FillEllipse(cx - 30, cy + 16, 7, 4, Rgba{240, 150, 160, 160});
    c.FillEllipse(cx + 30, cy + 16, 7, 4, Rgba{240, 150, 160, 160});
    const float open = 2 + 9 * pose.mouth;
    c.FillEllipse(cx, cy + 30, 9, open / 2 + 1, pose.mouth > 0.05f ? palette::kRoseDeep : palette::kRose);
}

void DrawHeroine(Canvas& c, Rgba dress, const Pose& pose) {
    const float x = kFigureW / 2.0f + pose.dx;
    const float y = pose.bob;
    c.FillEllipse(x, 462, 80, 12, palette::kShade);
    // Long hair behind, dress, arms, neck, face, fringe.
    c.FillRoundedRect(x - 62, 60 + y, 124, 190, 50, Rgba{92, 54, 40, 255});
    c.FillPolygon({{x - 40, 170 + y}, {x + 40, 170 + y}, {x + 92, 455 + y}, {x - 92, 455 + y}}, dress);
    c.FillRoundedRect(x - 70, 178 + y, 22, 150, 11, Mix(dress, palette::kInk, 0.2f));
    c.FillRoundedRect(x + 48, 178 + y, 22, 150, 11, Mix(dress, palette::kInk, 0.2f));
    c.FillRect(x - 10, 140 + y, 20, 36, palette::kCream);
    c.FillEllipse(x, 104 + y, 52, 58, palette::kCream);
    c.FillEllipse(x, 62 + y, 58, 30, Rgba{110, 66, 48, 255});
    c.FillEllipse(x + 44, 56 + y, 12, 12, palette::kGold);
    Face(c, x, 102 + y, pose);
}

void DrawWaiter(Canvas& c, const Pose& pose) {
    const float x = kFigureW / 2.0f + pose.dx;
    const float y = pose.bob;
    c.FillEllipse(x, 462, 80, 12, palette::kShade);
    c.FillRoundedRect(x - 64, 176 + y, 128, 200, 24, palette::kWhite);        // shirt
    c.FillPolygon({{x - 64, 190 + y}, {x - 10, 190 + y}, {x - 20, 376 + y}, {x - 64, 376 + y}}, palette::kInk);   // vest
    c.FillPolygon({{x + 10, 190 + y}, {x + 64, 190 + y}, {x + 64, 376 + y}, {x + 20, 376 + y}}, palette::kInk);
    c.FillRoundedRect(x - 56, 370 + y, 48, 90, 12, palette::kNight);           // legs
    c.FillRoundedRect(x + 8, 370 + y, 48, 90, 12, palette::kNight);
    c.FillPolygon({{x - 18, 172 + y}, {x, 184 + y}, {x - 18, 196 + y}}, palette::kRoseDeep);   // bow tie
    c.FillPolygon({{x + 18, 172 + y}, {x, 184 + y}, {x + 18, 196 + y}}, palette::kRoseDeep);
    c.FillRect(x - 10, 140 + y, 20, 34, palette::kCream);
    c.FillEllipse(x, 104 + y, 50, 54, palette::kCream);
    c.FillEllipse(x, 64 + y, 54, 26, Rgba{40, 40, 48, 255});
    Face(c, x, 104 + y, pose);
}

template <class Draw>
std::string Picture(Draw draw) {
    Canvas canvas(kFigureW, kFigureH);
    draw(canvas);
    return canvas.EncodePng();
}

Rgba LevelDress(int level) {
    // From rose at level 1 through lavender to gold at level 10: the heroine dresses up.
    const float t = float(level - 1) / float(kLevels - 1);
    return t < 0.5f ? Mix(palette::kRose, palette::kLavender, t * 2) : Mix(palette::kLavender, palette::kGold, t * 2 - 1);
}

void Heroine(GeneratorContext& context) {
    FigureWriter figure("Characters/Heroine", 480, 960, 0.5, 0.0);
    constexpr float kBob[] = {0, -3, -5, -3};
    for (int level = 1; level <= kLevels; ++level) {
        const Rgba dress = LevelDress(level);
        const std::string lv = std::to_string(level);
        std::vector<std::string> idle;
        for (int i = 0; i < 4; ++i)
            idle.push_back(figure.Frame("idle" + lv + "_" + std::to_string(i) + ".png", Picture([&](Canvas& c) {
                DrawHeroine(c, dress, Pose{0, kBob[i], 0, i == 3 && level % 2 == 0});
            })));
        figure.Animation("animation_" + lv, 2.0, idle);
        // Leaving walks her off to the right; returning is the same walk backwards.
        std::vector<std::string> walk;
        for (int i = 0; i < 6; ++i)
            walk.push_back(figure.Frame("walk" + lv + "_" + std::to_string(i) + ".png", Picture([&](Canvas& c) {
                DrawHeroine(c, dress, Pose{float(i) / 5 * 260, i % 2 ? -6.0f : 0.0f});
            })));
        figure.Animation("out" + lv, 1.2, walk);
        figure.Animation("in" + lv, 1.2, std::vector<std::string>(walk.rbegin(), walk.rend()));
    }
    const Rgba dress = LevelDress(1);
    std::vector<std::string> talk, wait;
    for (int i = 0; i < 3; ++i)
        talk.push_back(figure.Frame("talk_" + std::to_string(i) + ".png",
                                    Picture([&](Canvas& c) { DrawHeroine(c, dress, Pose{0, 0, i * 0.5f}); })));
    for (int i = 0; i < 4; ++i)
        wait.push_back(figure.Frame("wait_" + std::to_string(i) + ".png",
                                    Picture([&](Canvas& c) { DrawHeroine(c, dress, Pose{0, kBob[i], 0, i == 3}); })));
    figure.Animation("talk", 0.45, talk);
    figure.Animation("wait", 2.0, wait);
    figure.Write(context);
}

void Waiter(GeneratorContext& context) {
    FigureWriter figure("Characters/Waiter", 480, 960, 0.5, 0.0);
    std::vector<std::string> talk, wait;
    for (int i = 0; i < 3; ++i)
        talk.push_back(figure.Frame("talk_" + std::to_string(i) + ".png",
                                    Picture([&](Canvas& c) { DrawWaiter(c, Pose{0, i == 1 ? -2.0f : 0.0f, i * 0.5f}); })));
    for (int i = 0; i < 4; ++i)
        wait.push_back(figure.Frame("wait_" + std::to_string(i) + ".png",
                                    Picture([&](Canvas& c) { DrawWaiter(c, Pose{0, i == 2 ? -2.0f : 0.0f, 0, i == 3}); })));
    figure.Animation("talk", 0.45, talk);
    figure.Animation("wait", 2.0, wait);
    figure.Write(context);
}

// open: 0 closed .. 1 fully open (nothing left on screen). Drawn at half the screen's
// resolution: the drapes' folds stay crisp when stretched to full size.
std::string CurtainFrame(float open) {
    constexpr int w = 540, h = 960;
    constexpr float u = 2;  // picture pixels per unit of the drawing below
    Canvas c(w, h);
    const float drape = (1 - open) * (w / 2.0f + 8 * u);
    const Rgba velvet{150, 22, 44, 255};
    const Rgba fold = Mix(velvet, palette::kInk, 0.35f);
    const Rgba sheen = Mix(velvet, palette::kWhite, 0.12f);
    if (drape > 0.5f) {
        for (int side = 0; side < 2; ++side) {
            const float x0 = side == 0 ? 0 : w - drape;
            c.FillRect(x0, 0, drape, h, velvet);
            // Folds bunch up as the drape gathers towards its side.
            const float step = std::max(12 * u, 22 * u * drape / (w / 2.0f));
            for (float fx = x0 + 10 * u; fx < x0 + drape - 4 * u; fx += step) {
                c.FillRect(fx, 0, 5 * u, h, fold);
                c.FillRect(fx + 7 * u, 0, 2 * u, h, sheen);
            }
            const float edge = side == 0 ? drape - 6 * u : w - drape;
            c.FillRect(edge, 0, 6 * u, h, palette::kGold);
        }
    }
    // The valance rises away as the curtain opens.
    const float valance = (60 - open * 75) * u;
    if (valance > 0) {
        c.FillRect(0, 0, w, valance, Mix(velvet, palette::kInk, 0.15f));
        for (float x = 0; x < w; x += 36 * u) c.FillEllipse(x + 18 * u, valance, 18 * u, 9 * u, Mix(velvet, palette::kInk, 0.15f));
        c.FillRect(0, valance - 6 * u, w, 6 * u, palette::kGold);
    }
    return c.EncodePng();
}

void Curtain(GeneratorContext& context) {
    FigureWriter figure("Characters/Curtain", 1080, 1920);
    constexpr int kFrames = 12;
    std::vector<std::string> opening;
    for (int i = 0; i < kFrames; ++i) {
        const float t = float(i) / (kFrames - 1);
        const float eased = 1 - (1 - t) * (1 - t);
        opening.push_back(figure.Frame("curtain_" + std::to_string(i) + ".png", CurtainFrame(eased)));
    }
    figure.Animation("out", 1.0, opening);
    figure.Animation("in", 1.0, std::vector<std::string>(opening.rbegin(), opening.rend()));
    figure.Write(context);
}

}  // namespace

void GenerateCharacters(GeneratorContext& context) {
    Heroine(context);
    Waiter(context);
    Curtain(context);
}

}  // namespace content
