// The five animations of the illustration show: the flower garland of the money goals,
// the flower curtain that opens on their card ("in" closes it over the card, "out" opens
// it), the birthday balloons, the flash over the completed collection's card and the
// sparkles around it. Decorations loop "animation"; pictures are drawn at half resolution.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/FigureWriter.h"
#include "generator/Palette.h"

namespace content {
namespace {

constexpr int kW = 540, kH = 960;        // pictures of a full 1080 x 1920 screen
constexpr float kPi = 3.14159265f;

Rgba Alpha(Rgba c, float a) { return {c.r, c.g, c.b, std::uint8_t(std::clamp(a, 0.0f, 1.0f) * c.a)}; }

void Flower(Canvas& c, float x, float y, float r, Rgba petal, float turn) {
    for (int i = 0; i < 5; ++i) {
        const float a = turn + i * 2 * kPi / 5;
        c.FillEllipse(x + std::cos(a) * r * 0.62f, y + std::sin(a) * r * 0.62f, r * 0.48f, r * 0.48f, petal);
    }
    c.FillEllipse(x, y, r * 0.36f, r * 0.36f, palette::kGold);
}

template <class Draw>
std::string Picture(Draw draw) {
    Canvas canvas(kW, kH);
    draw(canvas);
    return canvas.EncodePng();
}

std::vector<std::string> Frames(FigureWriter& figure, const std::string& stem, int count, auto draw) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(figure.Frame(stem + "_" + std::to_string(i) + ".png",
                                     Picture([&](Canvas& c) { draw(c, float(i) / float(count)); })));
    return names;
}

// Money goals: a garland of roses and gold along the top and bottom edges, swaying.
void FlowerGarland(GeneratorContext& context) {
    FigureWriter figure("Characters/ShowIllust/Flower", 1080, 1920);
    figure.Animation("animation", 2.0, Frames(figure, "garland", 6, [](Canvas& c, float t) {
        const float sway = std::sin(t * 2 * kPi) * 6;
        for (int i = 0; i < 7; ++i) {
            const float x = 20 + i * 84.0f;
            const Rgba petal = i % 2 ? palette::kRose : palette::kLavender;
            Flower(c, x + sway, 60 + (i % 2) * 24, 40, petal, t * kPi);
            Flower(c, kW - x - sway, kH - 60 - (i % 2) * 24, 40, petal, -t * kPi);
        }
    }));
    figure.Write(context);
}

// The flower curtain: petals rush in from every side until they cover the middle ("in"),
// then scatter outwards, leaving the card ("out").
void FlowerCurtain(GeneratorContext& context) {
    FigureWriter figure("Characters/ShowIllust/FlowerInOut", 1080, 1920);
    auto petals = [](Canvas& c, float cover) {  // 0 nothing in the middle .. 1 covered
        for (int ring = 0; ring < 5; ++ring)
            for (int i = 0; i < 10; ++i) {
                const float a = i * 2 * kPi / 10 + ring * 0.3f;
                const float far = 1100 - ring * 120;  // at 0 every petal is off screen
                const float d = far * (1 - cover) + (ring * 45.0f) * cover;
                const Rgba petal = palette::Accent(ring + i);
                Flower(c, kW / 2 + std::cos(a) * d, kH / 2 + std::sin(a) * d * 1.4f, 70 - ring * 6, petal, a);
            }
    };
    auto in = Frames(figure, "in", 8, [&](Canvas& c, float t) { petals(c, std::sqrt(t + 1.0f / 8)); });
    auto out = Frames(figure, "out", 8, [&](Canvas& c, float t) {
        const float u = t + 1.0f / 8;  // the last frame leaves the card clear
        petals(c, 1 - u * u);
    });
    figure.Animation("in", 1.0, in);
    figure.Animation("out", 1.0, out);
    figure.Write(context);
}

// Birthday: balloons drifting up the sides, confetti falling.
void Balloons(GeneratorContext& context) {
    FigureWriter figure("Characters/ShowIllust/Birthday", 1080, 1920);
    figure.Animation("animation", 3.0, Frames(figure, "balloons", 8, [](Canvas& c, float t) {
        for (int i = 0; i < 6; ++i) {
            const float x = i < 3 ? 50 + i * 40.0f : kW - 50 - (i - 3) * 40.0f;
            const float y = std::fmod(kH + 80 - t * kH - i * 170.0f + 4 * kH, kH + 160) - 80;
            const Rgba colour = palette::Accent(i);
            c.FillRect(x - 1, y + 44, 2, 70, Alpha(palette::kWhite, 0.7f));
            c.FillEllipse(x, y, 30, 40, colour);
            c.FillEllipse(x - 10, y - 14, 7, 10, Alpha(palette::kWhite, 0.5f));
        }
        for (int i = 0; i < 40; ++i) {
            const float x = std::fmod(i * 97.0f, kW);
            const float y = std::fmod(i * 53.0f + t * kH, kH);
            c.FillRect(x, y, 8, 4, palette::Accent(i + 2));
        }
    }));
    figure.Write(context);
}

// The flash over the completed card: a white burst that grows and fades.
void Flash(GeneratorContext& context) {
    FigureWriter figure("Characters/ShowIllust/Flash", 1080, 1920);
    figure.Animation("animation", 0.8, Frames(figure, "flash", 8, [](Canvas& c, float t) {
        const float fade = 1 - t;
        c.FillRect(0, 0, kW, kH, Alpha(palette::kWhite, 0.7f * fade * fade));
        for (int i = 0; i < 12; ++i) {
            const float a = i * 2 * kPi / 12;
            const float r = 60 + t * 520;
            c.FillPolygon({{kW / 2.0f, kH / 2.0f},
                           {kW / 2 + std::cos(a - 0.06f) * r, kH / 2 + std::sin(a - 0.06f) * r},
                           {kW / 2 + std::cos(a + 0.06f) * r, kH / 2 + std::sin(a + 0.06f) * r}},
                          Alpha(palette::kGold, fade));
        }
        c.FillEllipse(kW / 2.0f, kH / 2.0f, 40 + t * 200, 40 + t * 200, Alpha(palette::kWhite, fade));
    }));
    figure.Write(context);
}

// Around the completed collection's card: twinkling gold stars.
void Sparkles(GeneratorContext& context) {
    FigureWriter figure("Characters/ShowIllust/CardComp", 1080, 1920);
    figure.Animation("animation", 1.6, Frames(figure, "sparkles", 8, [](Canvas& c, float t) {
        for (int i = 0; i < 14; ++i) {
            const float a = i * 2 * kPi / 14;
            const float x = kW / 2 + std::cos(a) * 230, y = kH / 2 + std::sin(a) * 360;
            const float s = 10 + 8 * std::sin((t + i * 0.13f) * 2 * kPi);
            c.FillPolygon({{x, y - s * 2}, {x + s * 0.5f, y}, {x, y + s * 2}, {x - s * 0.5f, y}}, palette::kGold);
            c.FillPolygon({{x - s * 2, y}, {x, y - s * 0.5f}, {x + s * 2, y}, {x, y + s * 0.5f}}, palette::kGold);
        }
    }));
    figure.Write(context);
}

}  // namespace

void GenerateShowIllustFigures(GeneratorContext& context) {
    FlowerGarland(context);
    FlowerCurtain(context);
    Balloons(context);
    Flash(context);
    Sparkles(context);
}

}  // namespace content
