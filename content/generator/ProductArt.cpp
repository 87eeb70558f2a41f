// Product pictures: a glass for each drink, a covered plate for each food, with the
// product's number. No name: a product not yet stocked shows as "???", and names are the
// game's texts, shown in the player's language. Each picture has a white silhouette of
// the same shape beside it, which the screens tint to show a product not stocked.
#include <cmath>

#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Products.h"

namespace content {
namespace {

constexpr int kSize = 256;

void DrawDrink(Canvas& canvas, Rgba liquid) {
    canvas.FillEllipse(128, 214, 70, 14, palette::kShade);
    canvas.FillPolygon({{78, 40}, {178, 40}, {160, 200}, {96, 200}}, {255, 255, 255, 150});
    canvas.FillPolygon({{86, 90}, {170, 90}, {157, 194}, {99, 194}}, liquid);
    canvas.FillRoundedRect(100, 98, 10, 80, 5, {255, 255, 255, 120});
}

void DrawFood(Canvas& canvas, Rgba dome) {
    canvas.FillEllipse(128, 200, 104, 18, palette::kShade);
    canvas.FillEllipse(128, 186, 104, 24, palette::kCream);
    std::vector<Point> half;
    for (int step = 0; step <= 32; ++step) {
        const float angle = 3.14159265f * (1.0f + step / 32.0f);
        half.push_back({128 + 78 * std::cos(angle), 180 + 92 * std::sin(angle)});
    }
    canvas.FillPolygon(half, dome);
    canvas.FillRoundedRect(92, 112, 14, 50, 7, {255, 255, 255, 110});
    canvas.FillEllipse(128, 82, 12, 12, palette::kGoldDeep);
}

}  // namespace

void GenerateProducts(GeneratorContext& context) {
    for (const auto& row : Tabula::Products::Instance().Rows) {
        Canvas canvas(kSize, kSize);
        const bool drink = row._Type == 1;
        if (drink) DrawDrink(canvas, palette::Accent(row._ProductID));
        else DrawFood(canvas, Mix(palette::kGold, palette::Accent(row._ProductID), 0.35f));
        canvas.FillRoundedRect(84, 8, 88, 40, 20, palette::kNight);
        canvas.Text(context.fonts(), std::to_string(row._ProductID), 128, 28, 28, palette::kWhite);
        context.Stage("sprites/products", names::ProductSprite(row._ProductID), canvas.EncodePng());
        canvas.Silhouette(palette::kWhite);
        context.Stage("sprites/products", names::ProductShadowSprite(row._ProductID), canvas.EncodePng());
    }
}

}  // namespace content
