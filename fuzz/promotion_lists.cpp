// The cross-promotion list (shop floor) and the banner list (settings) as the screens read
// them, and the picture address each tile would load: one beside a list read from the
// content folder stays in that folder, anything else is a downloaded address.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "core/net/DocumentAddress.h"
#include "ui/promotion/PromotionLists.h"
#include "ui/promotion/PromotionTile.h"

namespace {

const engine::WebAddress& List() {
    static const auto list = engine::WebAddress::Configured("file:///opt/salvora2/content/web/json/list.json");
    return list;
}

void PictureOf(const nlohmann::json& tile, const char* key) {
    fuzz::Require(tile.is_object(), "every tile is made from an object");
    const std::string picture = ui::promotion::StringField(tile, key);
    ui::promotion::StringField(tile, "title");
    ui::promotion::StringField(tile, "url");
    if (picture.empty()) return;
    const engine::WebAddress address = WWWKit::AddressInDocument(List(), picture);
    if (address.source() == engine::AddressSource::Configured)
        fuzz::Require(address.url().starts_with("file:///opt/salvora2/content/web/json/"),
                      "a picture that keeps the list's origin is in the list's folder");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ui::promotion::BodyExcerpt(std::string(text));
    const auto promotion = ui::promotion::ReadPromotionList(text, "Android", "Salvora２");
    if (promotion.outcome != ui::promotion::PromotionList::Outcome::Shown)
        fuzz::Require(promotion.entries.empty(), "a list not shown has no tiles");
    for (const auto& entry : promotion.entries) {
        fuzz::Require(ui::promotion::StringField(entry, "title") != "Salvora２", "the game's own title is left out");
        PictureOf(entry, "icon");
    }
    if (const auto banners = ui::promotion::ReadBannerList(text))
        for (const auto& tile : *banners) PictureOf(tile, "image");
    return 0;
}
