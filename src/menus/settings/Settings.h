#pragma once
// The settings menu: the version, the manager's name, the sound-effect and music
// switches, the links (privacy, how to play, the official account, the support mail), the
// share block, and the maker's banner tiles fetched each time the menu opens.
#include <functional>
#include <string>

#include "core/Utilities/States.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/promotion/OrvellBanners.h"
#include "ui/share/ShareItems.h"

class Settings : public PopupMenuBase {
public:
    // The manager name holds at most this many code points, as at the intro.
    static constexpr std::size_t kNameLimit = 12;

    engine::WeakRef<engine::Text> txtVersion;
    engine::WeakRef<engine::InputField> inputName;
    engine::WeakRef<engine::Button> btnSE;
    engine::WeakRef<engine::Button> btnBGM;
    engine::WeakRef<ShareItems> shareItems;
    // Makes one banner tile under the given container.
    std::function<OrvellBanners*(engine::GameObject* parent)> BannersItemPrefab;

    ui::MenuClass menuClass() const override { return ui::MenuClass::Settings; }
    void ShowMenu() override;

    void OnClickInputDone();
    void OnClickSE();
    void OnClickBGM();
    void OnClickTweet();
    void OnClickWhatsNew();
    void OnClickHowToUse();
    void OnClickContactUs();
    void ShareCompletion(bool isSucceeded, Utilities::ShareType type);

    // A copy of the menu's template, not yet shown.
    static Settings* Instantiate();

private:
    void RequestBanners();
    void AddBanners(const std::string& body);
};
