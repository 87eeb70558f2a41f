// The game's icon for the desktop (menus, the window's title bar, the task switcher): a
// rose heart under a spotlight on the club's navy, with the title's gold "２", drawn at
// each size the icon theme takes rather than scaled, so the small ones stay crisp.
#include <string>

#include "generator/Generator.h"
#include "generator/Palette.h"

namespace content {

void GenerateAppIcon(GeneratorContext& context) {
    for (const int size : {48, 128, 256}) {
        const float s = size / 256.0f;   // drawn in 256 units
        Canvas canvas(size, size);
        canvas.FillRoundedRect(8 * s, 12 * s, 240 * s, 240 * s, 52 * s, palette::kShade);
        canvas.FillRoundedRect(8 * s, 8 * s, 240 * s, 240 * s, 52 * s, palette::kNight);
        canvas.FillEllipse(128 * s, 112 * s, 104 * s, 92 * s, palette::kNightLight);
        canvas.FillEllipse(98 * s, 104 * s, 38 * s, 38 * s, palette::kRose);
        canvas.FillEllipse(158 * s, 104 * s, 38 * s, 38 * s, palette::kRose);
        canvas.FillPolygon({{62 * s, 116 * s}, {194 * s, 116 * s}, {128 * s, 192 * s}}, palette::kRose);
        canvas.FillEllipse(88 * s, 92 * s, 12 * s, 9 * s, {255, 255, 255, 110});
        canvas.FillEllipse(196 * s, 196 * s, 40 * s, 40 * s, palette::kGold);
        canvas.Text(context.fonts(), "\xEF\xBC\x92", 196 * s, 194 * s, int(56 * s), palette::kNight);   // "２"
        context.Resource("Icons/salvora2-" + std::to_string(size) + ".png", canvas.EncodePng());
    }
}

}  // namespace content
