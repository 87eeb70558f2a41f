#include "ui/promotion/OrvellBanners.h"

#include "core/Utilities/ExtendObject.h"
#include "core/net/DocumentAddress.h"
#include "engine/widgets/Widgets.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/promotion/PromotionTile.h"

void OrvellBanners::BannerData(const nlohmann::json& data, const engine::WebAddress& list) {
    _bannerData = data;
    if (engine::Text* title = txtTitle.Get()) title->SetText(ui::promotion::StringField(data, "title"));
    engine::RawImage* picture = imgBanner.Get();
    if (!picture) return;
    // Hidden by its graphic, not its object: the download runs on the object.
    picture->SetEnabled(false);
    const std::string image = ui::promotion::StringField(data, "image");
    if (image.empty()) return;
    Utilities::ExtendObject::LoadingTexture(picture, WWWKit::AddressInDocument(list, image), [target = imgBanner] {
        if (engine::RawImage* shown = target.Get()) shown->SetEnabled(true);
    });
}

void OrvellBanners::OnClickURL() { ui::promotion::OpenTileLink(ui::promotion::StringField(_bannerData, "url")); }

OrvellBanners* OrvellBanners::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("OrvellBanners", parent);
    root->AddComponent<engine::LayoutElement>()->preferredHeight = 380;
    root->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kDeepViolet, ui::look::kRose, 24, 3});
    auto* tile = root->AddComponent<OrvellBanners>();
    root->AddComponent<engine::Button>()->onClick.AddListener(engine::BindWeak(tile, [tile] { tile->OnClickURL(); }));

    engine::GameObject* picture = engine::GameObject::Create("ImgBanner", root);
    auto& pt = picture->transform();
    pt.anchorMin = {0, 0};
    pt.anchorMax = {1, 1};
    pt.sizeDelta = {-40, -120};
    pt.anchoredPosition = {0, 40};
    auto* raw = picture->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    tile->imgBanner = raw;

    engine::GameObject* caption = engine::GameObject::Create("TxtTitle", root);
    auto& ct = caption->transform();
    ct.anchorMin = {0, 0};
    ct.anchorMax = {1, 0};
    ct.pivot = {0.5f, 0};
    ct.sizeDelta = {-40, 90};
    ct.anchoredPosition = {0, 10};
    auto* text = caption->AddComponent<engine::Text>();
    text->fontSize = 42;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = ui::look::kText;
    text->raycastTarget = false;
    tile->txtTitle = text;
    return tile;
}
