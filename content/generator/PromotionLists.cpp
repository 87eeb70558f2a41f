// The maker's banner list (settings menu) and cross-promotion list (shop floor), as the
// offline default serves them, with their tile pictures beside them: the lists name the
// pictures by relative addresses, so they load from wherever the lists come from (the
// content folder, or a loopback server in the tests) and the game reaches no other host.
// A tap still hands the maker's https page to the system opener.
#include "generator/Generator.h"
#include "generator/Palette.h"

namespace content {
namespace {

constexpr const char* kBanners = R"([
  {
    "title": "Salvora",
    "image": "banner-salvora.png",
    "url": "https://www.orvell.example/salvora/"
  },
  {
    "title": "Orvell Games",
    "image": "banner-orvell.png",
    "url": "https://www.orvell.example/"
  }
]
)";

constexpr const char* kAppPromotion = R"({
  "is_show": "1",
  "Android": [
    {
      "is_show": "1",
      "title": "Salvora",
      "icon": "icon-salvora.png",
      "url": "https://www.orvell.example/salvora/"
    },
    {
      "is_show": "1",
      "title": "Salvora２",
      "icon": "icon-salvora2.png",
      "url": "https://www.orvell.example/salvora2/"
    },
    {
      "is_show": "1",
      "title": "Orvell Games",
      "icon": "icon-orvell.png",
      "url": "https://www.orvell.example/"
    }
  ],
  "iOS": []
}
)";

// A wide banner: a gradient band with the title and a row of stars.
std::string Banner(Fonts& fonts, const char* title, Rgba accent) {
    Canvas canvas(960, 300);
    canvas.VerticalGradient(Mix(accent, palette::kNight, 0.2f), Mix(accent, palette::kNight, 0.65f));
    canvas.FillRoundedRect(40, 40, 880, 220, 36, Mix(palette::kNight, accent, 0.25f));
    for (int star = 0; star < 5; ++star) canvas.FillEllipse(330 + star * 75, 220, 14, 14, palette::kGold);
    canvas.Text(fonts, title, 480, 130, 96, palette::kWhite, 820);
    return canvas.EncodePng();
}

// A square app icon: a rounded tile with the title's first letters.
std::string Icon(Fonts& fonts, const char* letters, Rgba accent) {
    Canvas canvas(256, 256);
    canvas.FillRoundedRect(8, 14, 240, 240, 48, palette::kShade);
    canvas.FillRoundedRect(8, 8, 240, 240, 48, accent);
    canvas.FillEllipse(128, 118, 78, 78, Mix(accent, palette::kWhite, 0.35f));
    canvas.Text(fonts, letters, 128, 118, 84, palette::kNight, 200);
    return canvas.EncodePng();
}

}  // namespace

void GeneratePromotionLists(GeneratorContext& context) {
    Fonts& fonts = context.fonts();
    context.Web("json/banners.json", kBanners);
    context.Web("json/banner-salvora.png", Banner(fonts, "Salvora", palette::kRose));
    context.Web("json/banner-orvell.png", Banner(fonts, "Orvell Games", palette::kTeal));
    context.Web("json/app_pr.json", kAppPromotion);
    context.Web("json/icon-salvora.png", Icon(fonts, "S", palette::kRose));
    context.Web("json/icon-salvora2.png", Icon(fonts, "S2", palette::kGold));
    context.Web("json/icon-orvell.png", Icon(fonts, "OG", palette::kTeal));
}

}  // namespace content
