/*
 * Fills the album's grid cells and the carousel's full-size pages from table rows. A cell takes
 * its number, tappability and picture from the row and its state, and a tap hands the row on
 * through Selected. Both kinds keep only a pointer to the row, so it must outlive them.
 */
#include "menus/album/IllustsItemRow.h"

#include <cstdio>

#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Texture.h"
#include "menus/common/BundleSprite.h"

namespace {

std::string SpriteName(const Tabula::IllustsRow& row) { return "ID_" + std::to_string(row._IllustsID) + ".png"; }

// Searches from the start after each cut, so pieces that join into a new match go too: cutting
// "SP_" from "SSP_P_6" leaves "6". The cut must not be empty, or the loop never ends.
std::string WithoutAll(std::string text, std::string_view cut) {
    for (std::size_t at; (at = text.find(cut)) != std::string::npos;) text.erase(at, cut.size());
    return text;
}

}  // namespace

std::string IllustsItemRow::CardNumber(const Tabula::IllustsRow& row) {
    if (IsSpecial(row)) return "No. " + WithoutAll(row._Name, "SP_");
    char digits[16];
    // Pads to two digits but never shortens: 123 stays "123".
    std::snprintf(digits, sizeof digits, "%02d", row._IllustsID);
    return std::string("No. ") + digits;
}

void IllustsItemRow::illust(const Tabula::IllustsRow& row) {
    _illust = &row;
    if (engine::Text* number = txtNo.Get()) number->SetText(CardNumber(row));
    const Utilities::IllustState state = Utilities::ExtendObject::State(row);
    const bool unlocked = state != Utilities::IllustState::Lock;
    if (engine::Button* own = button.Get()) own->interactable = unlocked;
    menus::SetShown(imgIllust.Get(), unlocked);
    menus::SetShown(imgEmptyIllust.Get(), !unlocked);
    if (!unlocked) return;
    menus::SetBundleSprite(imgIllust.Get(), "sprites/illusts", SpriteName(row));
    if (engine::Text* marker = txtNew.Get()) marker->SetEnabled(state == Utilities::IllustState::New);
}

void IllustsItemRow::OnClickIllust() {
    SoundManager::PlaySE(SE::System_OK);
    if (Selected && _illust) Selected(*_illust);
}

void IllustAlbumDetailItemRow::illust(const Tabula::IllustsRow& row) {
    _illust = &row;
    engine::Image* image = imgDetailIllust.Get();
    if (!image) return;
    const auto packaged = Utilities::PlayerSettingsValue::ContentFolder() / "Resources/Sprites/Illusts" /
                          ("ID_" + std::to_string(row._IllustsID) + ".png");
    std::error_code error;
    auto texture = std::filesystem::exists(packaged, error) ? engine::Texture::LoadFile(packaged) : nullptr;
    // Without a packaged file the image is emptied, so a refilled page does not keep its former
    // card until the bundle's picture is set.
    image->sprite = texture ? engine::Sprite::Create(texture) : nullptr;
    menus::SetBundleSprite(image, "sprites/illusts", SpriteName(row));
}
