// The maker's banner list (settings menu) and cross-promotion list (shop floor), as the
// offline default serves them. Their pictures and pages are on the maker's https sites,
// so offline the tiles show their captions and a tap hands the page to the system opener.
#include "generator/Generator.h"

namespace content {
namespace {

constexpr const char* kBanners = R"([
  {
    "title": "Salvora",
    "image": "https://www.orvell.example/banners/salvora.png",
    "url": "https://www.orvell.example/salvora/"
  },
  {
    "title": "Orvell Games",
    "image": "https://www.orvell.example/banners/orvell.png",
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
      "icon": "https://www.orvell.example/icons/salvora.png",
      "url": "https://www.orvell.example/salvora/"
    },
    {
      "is_show": "1",
      "title": "Salvora２",
      "icon": "https://www.orvell.example/icons/salvora2.png",
      "url": "https://www.orvell.example/salvora2/"
    },
    {
      "is_show": "1",
      "title": "Orvell Games",
      "icon": "https://www.orvell.example/icons/orvell.png",
      "url": "https://www.orvell.example/"
    }
  ],
  "iOS": []
}
)";

}  // namespace

void GeneratePromotionLists(GeneratorContext& context) {
    context.Web("json/banners.json", kBanners);
    context.Web("json/app_pr.json", kAppPromotion);
}

}  // namespace content
