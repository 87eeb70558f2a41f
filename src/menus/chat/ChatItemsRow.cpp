/*
 * Fills one bubble from a table row and answers taps on its picture or sticker. Line and EventLine
 * keep the row, set the text or sprite for its kind, and call FitHeight last, because it measures
 * the text and looks at which frames are active.
 */
#include "menus/chat/ChatItemsRow.h"

#include <charconv>
#include <cstdio>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/sound/SoundManager.h"
#include "engine/loop/Application.h"
#include "menus/common/BundleSprite.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Customers.h"
#include "ui/message/PlayerNameText.h"

namespace {

// Reads the leading number and ignores the rest: "12a" gives 12, while text without one gives 0.
int ParseInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string ChatItemsRow::StampSpriteName(const std::string& messageValue) {
    // Room for the longest int: 11 characters, ".png" and the terminator make 16.
    char name[24];
    std::snprintf(name, sizeof name, "%02d.png", ParseInt(messageValue));
    return name;
}

std::string ChatItemsRow::SendText(const Tabula::LinesRow& row) {
    // The name goes in after the localized text is fetched, since that text carries the
    // placeholder.
    return ui::PutInPlayerName(TabulaStringLocalize::MessageValue(row));
}

void ChatItemsRow::Line(const Tabula::LinesRow& row) {
    _line = &row;
    const std::string& kind = row._MessageType;
    // The text kinds leave the frames as the template set them, balloon on, picture and sticker
    // off, so they count on a freshly made bubble. An unknown kind changes nothing but the height.
    if (kind == "Send") {
        if (engine::Text* text = txtChat.Get()) text->SetText(SendText(row));
    } else if (kind == "Reply") {
        // No player name is put in here, unlike in "Send".
        if (engine::Text* text = txtChat.Get()) text->SetText(TabulaStringLocalize::MessageValue(row));
    } else if (kind == "Image") {
        menus::SetShown(frameIllust.Get(), true);
        menus::SetShown(frameMessage.Get(), false);
        menus::SetShown(frameStamp.Get(), false);
        menus::SetBundleSprite(imgIllust.Get(), "sprites/illusts", "ID_" + row._MessageValue + ".png");
    } else if (kind == "Stamp") {
        menus::SetShown(frameStamp.Get(), true);
        menus::SetShown(frameMessage.Get(), false);
        menus::SetShown(frameIllust.Get(), false);
        menus::SetBundleSprite(imgStamp.Get(), "sprites/stamps", StampSpriteName(row._MessageValue));
    }
    FitHeight();
}

void ChatItemsRow::EventLine(const Tabula::EventLinesRow& row) {
    _eventLine = &row;
    if (row._Type != "Send" && row._Type != "Reply") return;
    if (engine::Text* text = txtChat.Get()) text->SetText(TabulaStringLocalize::Value(row));
    if (row._Type == "Send") {
        // Must be active before FitHeight, which then insets the balloon by 140 instead of 16 to
        // clear the icon.
        menus::SetShown(imgIcon.Get(), true);
        if (const Tabula::CustomersRow* customer = Tabula::Customers::Instance().GetRow("ID_" + std::to_string(row._CustomerID)))
            menus::SetBundleSprite(imgIcon.Get(), "sprites/customers", customer->_Object + ".png");
    }
    FitHeight();  // beside the icon, when it shows
}

void ChatItemsRow::OnClickIllust() {
    // Until the tutorial is finished a tap is dropped, sound included.
    if (!TutorialManager::IsFinished()) return;
    SoundManager::PlaySE(SE::System_OK);
    // A bubble filled through EventLine has no _line, so it reports nothing.
    if (Selected && _line) Selected(*_line);
}

void ChatItemsRow::OnClickStamp() {
    if (!TutorialManager::IsFinished()) return;
    SoundManager::PlaySE(SE::System_OK);
    engine::Application::OpenURL(Utilities::PlayerSettingsValue::URL_LINE_STAMP());
}
