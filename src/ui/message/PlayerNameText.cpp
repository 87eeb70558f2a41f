#include "ui/message/PlayerNameText.h"

#include <string_view>

#include "core/SystemManager.h"
#include "engine/text/RichText.h"

namespace ui {
namespace {

constexpr std::string_view kNamePlaceholder = "<name>";

std::string PlayerName() {
    if (!SystemManager::IsRegistedUser()) return {};
    return SystemManager::SaveData().UserName.value_or(std::string());
}

}  // namespace

std::string PutInPlayerName(std::string text) {
    if (text.find(kNamePlaceholder) == std::string::npos) return text;
    const std::string name = engine::text::EscapeMarkup(PlayerName());
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kNamePlaceholder, from)) != std::string::npos; from = at + kNamePlaceholder.size()) {
        out.append(text, from, at - from);
        out += name;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace ui
