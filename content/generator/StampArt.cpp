// Chat stickers: a round badge with the sticker's number, one for every sticker the chat
// lines use.
#include <set>

#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Lines.h"

namespace content {

void GenerateStamps(GeneratorContext& context) {
    std::set<int> stickers;
    for (const auto& row : Tabula::Lines::Instance().Rows)
        if (row._MessageType == "Stamp") stickers.insert(std::stoi(row._MessageValue));
    constexpr int kSize = 256;
    for (int sticker : stickers) {
        Canvas canvas(kSize, kSize);
        const Rgba accent = palette::Accent(sticker);
        canvas.FillEllipse(128, 134, 116, 116, palette::kShade);
        canvas.FillEllipse(128, 128, 116, 116, palette::kWhite);
        canvas.FillEllipse(128, 128, 104, 104, accent);
        canvas.FillEllipse(92, 104, 12, 16, palette::kInk);
        canvas.FillEllipse(164, 104, 12, 16, palette::kInk);
        canvas.FillPolygon({{88, 146}, {168, 146}, {150, 172}, {106, 172}}, palette::kInk);
        canvas.FillRoundedRect(88, 190, 80, 40, 20, palette::kNight);
        canvas.Text(context.fonts(), names::StampSprite(sticker).substr(0, 2), 128, 210, 26, palette::kWhite);
        context.Stage("sprites/stamps", names::StampSprite(sticker), canvas.EncodePng());
    }
}

}  // namespace content
