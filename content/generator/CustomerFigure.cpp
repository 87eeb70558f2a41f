#include "generator/CustomerFigure.h"

#include <cmath>

#include "generator/Palette.h"

namespace content {
namespace {

constexpr float kCentreX = kCustomerFrameW / 2.0f;
constexpr float kGround = 462;
constexpr Rgba kSilhouette{20, 22, 40, 230};

// A limb: a bar of the given width between two points with rounded ends.
void Capsule(Canvas& c, Point from, Point to, float width, Rgba colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    const float nx = length > 0 ? -dy / length * width / 2 : width / 2, ny = length > 0 ? dx / length * width / 2 : 0;
    c.FillPolygon({{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
                  colour);
    c.FillEllipse(from.x, from.y, width / 2, width / 2, colour);
    c.FillEllipse(to.x, to.y, width / 2, width / 2, colour);
}

// side: -1 the figure's left on screen, +1 its right.
void Arm(Canvas& c, Point shoulder, float side, float upper, float fore, Rgba sleeve, bool cuff) {
    constexpr float kUpper = 62, kFore = 56, kWidth = 20;
    const Point elbow{shoulder.x + side * std::sin(upper) * kUpper, shoulder.y + std::cos(upper) * kUpper};
    const Point wrist{elbow.x + side * std::sin(fore) * kFore, elbow.y + std::cos(fore) * kFore};
    Capsule(c, shoulder, elbow, kWidth, sleeve);
    Capsule(c, elbow, wrist, kWidth - 2, sleeve);
    if (cuff) c.FillEllipse(wrist.x, wrist.y, 9, 9, palette::kWhite);
    c.FillEllipse(wrist.x + side * std::sin(fore) * 6, wrist.y + std::cos(fore) * 6, 11, 11, palette::kCream);
}

void Sparkle(Canvas& c, float x, float y, float radius) {
    if (radius < 1) return;
    std::vector<Point> star;
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4;
        const float r = i % 2 ? radius * 0.32f : radius;
        star.push_back({x + r * std::sin(angle), y - r * std::cos(angle)});
    }
    c.FillPolygon(star, palette::kGold);
    c.FillEllipse(x, y, radius * 0.22f, radius * 0.22f, palette::kWhite);
}

void Hair(Canvas& c, const CustomerLook& look, float x, float headY, Rgba hair) {
    if (look.dress) {
        c.FillEllipse(x, headY - 36, 54, 28, hair);
        c.FillEllipse(x + 40, headY - 44, 11, 11, palette::kGold);
        return;
    }
    c.FillEllipse(x, headY - 32, 50, 26, hair);
    // Customers that share an accent colour get different haircuts.
    switch ((look.number + look.number / 6) % 3) {
    case 0:   // fringe swept to one side
        c.FillPolygon({{x - 50, headY - 26}, {x + 30, headY - 48}, {x + 52, headY - 18}, {x + 6, headY - 26}}, hair);
        break;
    case 1:   // short, with sideburns
        c.FillRoundedRect(x - 50, headY - 34, 12, 40, 6, hair);
        c.FillRoundedRect(x + 38, headY - 34, 12, 40, 6, hair);
        break;
    default:  // spiky
        for (int i = -2; i <= 2; ++i)
            c.FillPolygon({{x + i * 20.0f - 14, headY - 44}, {x + i * 22.0f, headY - 74 + std::abs(i) * 6.0f},
                           {x + i * 20.0f + 14, headY - 44}},
                          hair);
        break;
    }
}

void Face(Canvas& c, const CustomerLook& look, const CustomerPose& pose, float x, float headY) {
    const float eyeY = headY + 6;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = x + side * 17;
        if (look.glasses) {
            c.FillEllipse(ex, eyeY, 13, 12, palette::kInk);
            c.FillEllipse(ex, eyeY, 10.5f, 9.5f, Mix(palette::kCream, palette::kWhite, 0.5f));
        }
        if (pose.blink) c.FillRoundedRect(ex - 7, eyeY - 1.5f, 14, 3, 1.5f, palette::kInk);
        else c.FillEllipse(ex, eyeY, 4.5f, 6.5f, palette::kInk);
        c.FillEllipse(x + side * 29, headY + 20, 7, 4, Rgba{240, 150, 160, 150});
    }
    if (look.glasses) c.FillRect(x - 5, eyeY - 2, 10, 3, palette::kInk);
    c.FillEllipse(x, headY + 30, 9 + pose.smile * 2, 2.5f + pose.smile * 5, palette::kRoseDeep);
}

// The customer's number only: the name is the game's text, shown in the player's language.
void NumberBadge(Canvas& c, Fonts& fonts, const CustomerLook& look, float x, float y) {
    c.FillEllipse(x, y, 15, 15, palette::kNight);
    c.FillEllipse(x, y, 12, 12, palette::kGold);
    c.Text(fonts, std::to_string(look.number), x, y, 15, palette::kNight, 20);
}

void Draw(Canvas& c, Fonts& fonts, const CustomerLook& look, const CustomerPose& pose) {
    const float x = kCentreX;
    const float hipY = 352 + pose.lift + pose.crouch * 10;
    const float footY = 452 + pose.lift;
    const float top = pose.lift + pose.crouch * 10 - pose.breath * 2;   // the upper body's offset
    const float shoulderY = 176 + top;
    const float headY = 100 + top;
    const Rgba hair = Mix(look.accent, palette::kInk, 0.5f);
    // Event guests come in a dark suit with gold lapels and a tie in their colour.
    const Rgba jacket = look.eventGuest ? Mix(palette::kNight, look.accent, 0.2f) : look.accent;
    const Rgba sleeve = Mix(jacket, palette::kInk, 0.15f);

    c.FillEllipse(x, kGround + 2, 78 * (1 + pose.lift / 150), 11, palette::kShade);
    if (look.dress) c.FillRoundedRect(x - 54, headY - 44, 108, 180, 46, hair);   // long hair behind

    // Legs and feet; bent knees spread them a little.
    const float spread = pose.crouch * 6;
    if (look.dress) {
        c.FillEllipse(x - 24, footY + 2, 16, 7, palette::kInk);
        c.FillEllipse(x + 24, footY + 2, 16, 7, palette::kInk);
    } else {
        const Rgba trousers = Mix(look.eventGuest ? palette::kInk : palette::kNight, look.accent, 0.15f);
        c.FillRoundedRect(x - 40 - spread, hipY, 34, footY - hipY, 12, trousers);
        c.FillRoundedRect(x + 6 + spread, hipY, 34, footY - hipY, 12, trousers);
        c.FillEllipse(x - 26 - spread, footY + 2, 22, 9, palette::kInk);
        c.FillEllipse(x + 26 + spread, footY + 2, 22, 9, palette::kInk);
    }

    c.FillRect(x - 10, headY + 36, 20, shoulderY - headY - 30, palette::kCream);   // neck
    const float shoulder = 46 + pose.breath * 2;
    if (look.dress) {
        c.FillPolygon({{x - 34, shoulderY}, {x + 34, shoulderY}, {x + 84, 455 + pose.lift}, {x - 84, 455 + pose.lift}},
                      look.accent);
        c.FillRect(x - 40, shoulderY + 84, 80, 10, palette::kGold);   // belt
    } else {
        const float jacketBottom = hipY + 8;
        c.FillPolygon({{x - shoulder, shoulderY + 10}, {x - shoulder + 12, shoulderY}, {x + shoulder - 12, shoulderY},
                       {x + shoulder, shoulderY + 10}, {x + 44, jacketBottom}, {x - 44, jacketBottom}},
                      jacket);
        c.FillPolygon({{x - 18, shoulderY}, {x + 18, shoulderY}, {x, shoulderY + 74}}, palette::kWhite);   // shirt
        c.FillPolygon({{x - 5, shoulderY + 6}, {x + 5, shoulderY + 6}, {x + 8, shoulderY + 52}, {x, shoulderY + 64},
                       {x - 8, shoulderY + 52}},
                      look.eventGuest ? look.accent : Mix(look.accent, palette::kInk, 0.45f));   // tie
        const Rgba lapel = look.eventGuest ? palette::kGold : Mix(jacket, palette::kInk, 0.25f);
        c.FillPolygon({{x - 18, shoulderY}, {x - 28, shoulderY + 2}, {x - 6, shoulderY + 86}, {x, shoulderY + 74}}, lapel);
        c.FillPolygon({{x + 18, shoulderY}, {x + 28, shoulderY + 2}, {x + 6, shoulderY + 86}, {x, shoulderY + 74}}, lapel);
        c.FillEllipse(x, shoulderY + 98, 4, 4, look.eventGuest ? palette::kGold : Mix(jacket, palette::kInk, 0.6f));
        if (look.eventGuest) {   // a gold rose on the lapel
            c.FillEllipse(x + 30, shoulderY + 30, 7, 7, palette::kGold);
            c.FillEllipse(x + 30, shoulderY + 30, 3, 3, palette::kRose);
        }
    }
    NumberBadge(c, fonts, look, x, shoulderY + 128);

    Arm(c, {x - shoulder + 4, shoulderY + 14}, -1, pose.leftUpper, pose.leftFore, sleeve, !look.dress);
    Arm(c, {x + shoulder - 4, shoulderY + 14}, 1, pose.rightUpper, pose.rightFore, sleeve, !look.dress);

    c.FillEllipse(x - 45, headY + 6, 7, 10, palette::kCream);   // ears
    c.FillEllipse(x + 45, headY + 6, 7, 10, palette::kCream);
    c.FillEllipse(x, headY, 46, 50, palette::kCream);
    Hair(c, look, x, headY, hair);
    Face(c, look, pose, x, headY);

    if (pose.sparkle > 0) {
        constexpr float kSpots[][3] = {{-96, 70, 16}, {98, 120, 13}, {-84, 250, 12}, {92, 290, 15}, {60, 28, 10}};
        for (const auto& [dx, y, size] : kSpots) Sparkle(c, x + dx, y + pose.lift * 0.5f, size * pose.sparkle);
    }
}

}  // namespace

std::string CustomerFrame(Fonts& fonts, const CustomerLook& look, const CustomerPose& pose, bool silhouette) {
    Canvas canvas(kCustomerFrameW, kCustomerFrameH);
    Draw(canvas, fonts, look, pose);
    if (silhouette) canvas.Silhouette(kSilhouette);
    return canvas.EncodePng();
}

}  // namespace content
