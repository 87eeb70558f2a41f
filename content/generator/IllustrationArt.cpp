// Illustration cards: a portrait card with a frame and the card's number. The card's name
// is a text of the game, shown by the screens in the player's language, never drawn in. The
// same picture is packaged with the application ("Sprites/Illusts/ID_" + id) so the
// album has something to show before the bundle is at hand.
#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Illusts.h"

namespace content {

void GenerateIllustrations(GeneratorContext& context) {
    constexpr int kWidth = 540, kHeight = 960;
    for (const auto& row : Tabula::Illusts::Instance().Rows) {
        Canvas canvas(kWidth, kHeight);
        const Rgba accent = palette::Accent(row._IllustsID);
        canvas.VerticalGradient(palette::kNight, Mix(palette::kNight, accent, 0.6f));
        canvas.FillRoundedRect(24, 24, 492, 912, 28, {255, 255, 255, 40});
        canvas.FillRoundedRect(40, 40, 460, 880, 22, {30, 36, 64, 160});
        canvas.FillEllipse(270, 400, 150, 150, Mix(accent, palette::kWhite, 0.3f));
        canvas.FillEllipse(270, 700, 210, 150, Mix(accent, palette::kInk, 0.2f));
        canvas.FillEllipse(270, 360, 90, 100, palette::kCream);
        canvas.Text(context.fonts(), std::to_string(row._IllustsID), 270, 150, 120, palette::kWhite);
        const std::string png = canvas.EncodePng();
        context.Stage("sprites/illusts", names::IllustSprite(row._IllustsID), png);
        context.Resource("Sprites/Illusts/" + names::IllustSprite(row._IllustsID), png);
    }
}

}  // namespace content
