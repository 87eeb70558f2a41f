#include "ui/promotion/OrvellApps.h"

#include "core/Utilities/ExtendObject.h"
#include "core/net/DocumentAddress.h"
#include "engine/widgets/Widgets.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/look/ShrinkText.h"
#include "ui/promotion/PromotionTile.h"

namespace {
constexpr int kTitleSize = 36;
}  // namespace

void OrvellApps::appData(const nlohmann::json& data, const engine::WebAddress& list) {
    _appData = data;
    if (engine::Text* title = txtAppTitle.Get()) {
        title->SetText(ui::promotion::StringField(data, "title"));
        ui::look::ShrinkToWidth(*title, kTitleSize, 24);  // a maker's title of any length stays on its line
    }
    engine::Image* icon = imgAppIcon.Get();
    if (!icon) return;
    // Hidden by its graphic, not its object: the download runs on the object.
    icon->SetEnabled(false);
    const std::string address = ui::promotion::StringField(data, "icon");
    if (address.empty()) return;
    Utilities::ExtendObject::LoadingTexture(icon, WWWKit::AddressInDocument(list, address), [target = imgAppIcon] {
        if (engine::Image* shown = target.Get()) shown->SetEnabled(true);
    });
}

void OrvellApps::OnClickURL() { ui::promotion::OpenTileLink(ui::promotion::StringField(_appData, "url")); }

OrvellApps* OrvellApps::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("OrvellApps", parent);
    auto* element = root->AddComponent<engine::LayoutElement>();
    element->preferredWidth = 220;
    element->preferredHeight = 280;
    root->transform().sizeDelta = {220, 280};
    auto* tile = root->AddComponent<OrvellApps>();
    auto* hit = root->AddComponent<engine::Image>();
    hit->color = engine::Color::clear();  // the whole tile takes the tap
    root->AddComponent<engine::Button>()->onClick.AddListener(engine::BindWeak(tile, [tile] { tile->OnClickURL(); }));

    engine::GameObject* iconNode = engine::GameObject::Create("ImgAppIcon", root);
    auto& it = iconNode->transform();
    it.anchorMin = it.anchorMax = {0.5f, 1};
    it.pivot = {0.5f, 1};
    it.sizeDelta = {180, 180};
    it.anchoredPosition = {0, -10};
    auto* icon = iconNode->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    tile->imgAppIcon = icon;

    engine::GameObject* caption = engine::GameObject::Create("TxtAppTitle", root);
    auto& ct = caption->transform();
    ct.anchorMin = {0, 0};
    ct.anchorMax = {1, 0};
    ct.pivot = {0.5f, 0};
    ct.sizeDelta = {0, 80};
    ct.anchoredPosition = {0, 0};
    auto* text = caption->AddComponent<engine::Text>();
    text->fontSize = kTitleSize;
    text->wrap = false;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = ui::look::kText;
    text->raycastTarget = false;
    tile->txtAppTitle = text;
    return tile;
}
