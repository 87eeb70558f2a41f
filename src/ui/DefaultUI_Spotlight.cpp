// Tutorial highlights: objects lifted onto the spotlight canvas, above the black panel,
// each with an optional bobbing label pointing at it.
#include <algorithm>

#include "core/Utilities/ExtendObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layers.h"
#include "ui/DefaultUI.h"

namespace {

constexpr float kLabelBob = 50;
constexpr float kLabelBobSeconds = 1.0f;
const char* const kLabelName = "SpotlightUI_TEXT";
const char* const kArrowDown = "\xE2\x96\xBC";  // ▼
const char* const kArrowUp = "\xE2\x96\xB2";    // ▲

constexpr float kScreenMargin = 24;

// A label over an object near the screen's edge would run off it: it then keeps to that
// edge, aligned to it, so its arrow stays over the object's near side.
void KeepLabelOnScreen(engine::GameObject& label) {
    auto* caption = label.GetComponent<engine::Text>();
    if (!caption) return;
    auto& t = label.transform();
    const float scale = t.lossyScale().x;
    if (scale <= 0) return;
    const float textWidth = caption->PreferredLayoutSize().x * scale;
    const float centre = t.position().x;
    const float half = t.rect().width * scale / 2;
    if (centre - textWidth / 2 < kScreenMargin) {
        caption->alignment = engine::TextAnchor::MiddleLeft;
        t.anchoredPosition.x += (kScreenMargin + half - centre) / scale;
    } else if (centre + textWidth / 2 > engine::kReferenceSize.x - kScreenMargin) {
        caption->alignment = engine::TextAnchor::MiddleRight;
        t.anchoredPosition.x -= (centre + half - (engine::kReferenceSize.x - kScreenMargin)) / scale;
    }
}

}  // namespace

void DefaultUI::SpotlightUI(engine::GameObject* lightingObject, const std::string& text, bool isTop, bool isCopy) {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->spotlightCanvas.Get() : nullptr;
    if (!canvas || !lightingObject) {
        engine::Log::Warning(canvas ? "SpotlightUI without an object" : "SpotlightUI: no spotlight canvas");
        return;
    }
    if (engine::Camera* camera = root->cameraSpotlight.Get()) camera->gameObject()->SetActive(true);
    canvas->SetActive(true);

    const engine::Vec2 place = lightingObject->transform().position();
    const engine::Vec2 size = lightingObject->transform().sizeDelta;
    engine::GameObject* target = isCopy ? engine::Instantiate(*lightingObject, canvas) : lightingObject;
    if (!isCopy) target->SetParent(canvas, true);
    auto& t = target->transform();
    t.localScale = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = size;
    t.SetPosition(place);
    target->SetActive(true);
    Utilities::ExtendObject::ChangeLayer(target, "Spotlight");
    spotLightObjects.emplace_back(target);
    spotLightSources_.emplace_back(lightingObject);

    engine::GameObject* prefab = root->SpotlightUITEXTPrefab.Get();
    if (text.empty() || !prefab) return;
    engine::GameObject* label = engine::Instantiate(*prefab, target);
    label->SetName(kLabelName);
    label->SetActive(true);
    label->SetLayer(engine::Layers::kSpotlight);
    auto& lt = label->transform();
    lt.localScale = {1, 1};
    lt.SetLocalPosition({0, 0});
    if (auto* caption = label->GetComponent<engine::Text>())
        caption->SetText(isTop ? text + "\n" + kArrowDown : std::string(kArrowUp) + "\n" + text);
    KeepLabelOnScreen(*label);
    const float reach = t.rect().height / 2 + lt.rect().height / 2;
    const float rest = isTop ? reach : -reach;
    // It bobs away from the object and back, starting at the far end.
    lt.anchoredPosition.y = isTop ? rest + kLabelBob : rest - kLabelBob;
    engine::Tweens::MoveToY(label, rest, kLabelBobSeconds)
        .SetEase(engine::tween::Ease::EaseOutExpo)
        .SetLoop(engine::tween::LoopType::PingPong);
}

void DefaultUI::ResetSpotlightUI(engine::GameObject* lightingObject) {
    DefaultUI* root = _instance.Get();
    if (!lightingObject) {
        for (auto& lifted : spotLightObjects)
            if (engine::GameObject* object = lifted.Get()) engine::Destroy(object);
        spotLightObjects.clear();
        spotLightSources_.clear();
    }
    if (root) root->RemoveHighlight(lightingObject);
}

void DefaultUI::RemoveHighlight(engine::GameObject* target) {
    if (target) {
        // The caller may name the highlight itself or the object a copy was made of.
        for (std::size_t i = 0; i < spotLightObjects.size(); ++i) {
            engine::GameObject* lifted = spotLightObjects[i].Get();
            engine::GameObject* source = i < spotLightSources_.size() ? spotLightSources_[i].Get() : nullptr;
            if (lifted != target && source != target) continue;
            if (lifted) engine::Destroy(lifted);
            spotLightObjects.erase(spotLightObjects.begin() + long(i));
            if (i < spotLightSources_.size()) spotLightSources_.erase(spotLightSources_.begin() + long(i));
            break;
        }
    }
    // Highlights destroyed elsewhere no longer count.
    for (std::size_t i = spotLightObjects.size(); i-- > 0;) {
        if (spotLightObjects[i]) continue;
        spotLightObjects.erase(spotLightObjects.begin() + long(i));
        if (i < spotLightSources_.size()) spotLightSources_.erase(spotLightSources_.begin() + long(i));
    }
    if (!spotLightObjects.empty()) return;
    const engine::GameObject* guide = boyCanvas.Get();
    if (!(guide && guide->activeSelf()))
        if (engine::Camera* camera = cameraSpotlight.Get()) camera->gameObject()->SetActive(false);
    if (engine::GameObject* canvas = spotlightCanvas.Get()) canvas->SetActive(false);
}
