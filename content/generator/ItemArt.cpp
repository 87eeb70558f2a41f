// Shop item pictures: a gift box, gold for items bought with money and rose for those
// bought with the paid currency.
#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Items.h"

namespace content {

void GenerateItems(GeneratorContext& context) {
    constexpr int kSize = 256;
    for (const auto& row : Tabula::Items::Instance().Rows) {
        Canvas canvas(kSize, kSize);
        const Rgba box = row._Type == 1 ? palette::kGold : row._Type == 2 ? palette::kRose : palette::kLavender;
        const Rgba ribbon = row._Type == 1 ? palette::kRoseDeep : palette::kGold;
        canvas.FillEllipse(128, 226, 96, 14, palette::kShade);
        canvas.FillRoundedRect(48, 100, 160, 124, 12, box);
        canvas.FillRoundedRect(38, 76, 180, 40, 10, Mix(box, palette::kWhite, 0.25f));
        canvas.FillRect(116, 76, 24, 148, ribbon);
        canvas.FillEllipse(102, 64, 26, 16, ribbon);
        canvas.FillEllipse(154, 64, 26, 16, ribbon);
        canvas.FillRoundedRect(84, 140, 88, 52, 26, palette::kNight);
        canvas.Text(context.fonts(), std::to_string(row._ItemID), 128, 166, 34, palette::kWhite);
        context.Stage("sprites/items", names::ItemSprite(row._ItemID), canvas.EncodePng());
    }
}

}  // namespace content
