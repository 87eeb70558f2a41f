#pragma once
// One banner tile of the settings menu: the maker's banner picture with its caption; a tap
// opens the banner's page.
#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/Text.h"

class OrvellBanners : public engine::Component {
public:
    engine::WeakRef<engine::RawImage> imgBanner;
    engine::WeakRef<engine::Text> txtTitle;

    // Takes the tile's object: the caption at once, the picture hidden until it arrives. list
    // is where the object was read: a picture beside it comes from there.
    void BannerData(const nlohmann::json& data, const engine::WebAddress& list);
    const nlohmann::json& BannerData() const { return _bannerData; }
    void OnClickURL();

    // A fresh tile under parent, laid out as one row of a column.
    static OrvellBanners* Create(engine::GameObject* parent);

private:
    nlohmann::json _bannerData;
};
