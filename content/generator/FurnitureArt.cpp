// The sofa behind the table and the shop front of each shop grade: the higher the grade,
// the richer the colour.
#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Shops.h"

namespace content {
namespace {

Rgba GradeColour(int grade) {
    static constexpr Rgba kGrades[] = {palette::kTeal, palette::kLavender, palette::kRose, palette::kGold};
    return kGrades[(grade - 1 + 4) % 4];
}

}  // namespace

void GenerateSofas(GeneratorContext& context) {
    constexpr int kWidth = 1080, kHeight = 540;
    for (const auto& row : Tabula::Shops::Instance().Rows) {
        Canvas canvas(kWidth, kHeight);
        const Rgba cloth = GradeColour(row._ShopID);
        const Rgba dark = Mix(cloth, palette::kInk, 0.35f);
        canvas.FillEllipse(540, 500, 500, 30, palette::kShade);
        canvas.FillRoundedRect(110, 60, 860, 300, 60, dark);
        for (int i = 0; i < 3; ++i) canvas.FillRoundedRect(150 + i * 265, 90, 245, 250, 40, cloth);
        canvas.FillRoundedRect(90, 300, 900, 150, 40, Mix(cloth, palette::kWhite, 0.15f));
        canvas.FillRoundedRect(40, 220, 130, 260, 50, dark);
        canvas.FillRoundedRect(910, 220, 130, 260, 50, dark);
        canvas.FillRect(130, 450, 30, 50, palette::kInk);
        canvas.FillRect(920, 450, 30, 50, palette::kInk);
        canvas.Text(context.fonts(), "Sofa " + std::to_string(row._ShopID), 540, 380, 64, palette::kWhite);
        context.Stage("sprites/sofas", names::SofaSprite(row._ShopID), canvas.EncodePng());
    }
}

void GenerateShops(GeneratorContext& context) {
    constexpr int kWidth = 512, kHeight = 384;
    for (const auto& row : Tabula::Shops::Instance().Rows) {
        Canvas canvas(kWidth, kHeight);
        canvas.VerticalGradient(palette::kNight, palette::kNightLight);
        const Rgba accent = GradeColour(row._ShopID);
        canvas.FillRect(56, 110, 400, 240, palette::kCream);
        for (int i = 0; i < 8; ++i)
            canvas.FillRect(48 + i * 52, 84, 52, 50, i % 2 ? palette::kWhite : accent);
        canvas.FillRoundedRect(216, 220, 80, 130, 10, Mix(accent, palette::kInk, 0.4f));
        canvas.FillRoundedRect(84, 190, 100, 80, 8, palette::kNightLight);
        canvas.FillRoundedRect(328, 190, 100, 80, 8, palette::kNightLight);
        for (int star = 0; star < row._ShopID; ++star) canvas.FillEllipse(256 - (row._ShopID - 1) * 20 + star * 40, 52, 12, 12, palette::kGold);
        canvas.FillRoundedRect(136, 140, 240, 40, 20, palette::kNight);
        canvas.Text(context.fonts(), row._Name, 256, 160, 26, palette::kWhite, 220);
        context.Stage("sprites/shops", names::ShopSprite(row._ShopID), canvas.EncodePng());
    }
}

}  // namespace content
