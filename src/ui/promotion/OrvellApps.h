#pragma once
// One cross-promotion tile of the shop floor: an app icon with its title; a tap opens the
// app's page.
#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

class OrvellApps : public engine::Component {
public:
    engine::WeakRef<engine::Image> imgAppIcon;
    engine::WeakRef<engine::Text> txtAppTitle;

    // Takes the tile's object: the title at once, the icon hidden until it arrives. list is
    // where the object was read: an icon beside it comes from there.
    void appData(const nlohmann::json& data, const engine::WebAddress& list);
    const nlohmann::json& appData() const { return _appData; }
    void OnClickURL();

    // A fresh tile under parent, sized for a row of icons.
    static OrvellApps* Create(engine::GameObject* parent);

private:
    nlohmann::json _appData;
};
