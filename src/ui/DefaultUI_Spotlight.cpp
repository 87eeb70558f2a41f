// Tutorial highlights: objects lifted onto the spotlight canvas, above the black panel,
// each with an optional bobbing label pointing at it.
#include <algorithm>
#include <cmath>

#include "core/Utilities/ExtendObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layers.h"
#include "ui/DefaultUI.h"
#include "ui/message/MessageBox.h"

namespace {

constexpr float kLabelBob = 50;
constexpr float kLabelBobSeconds = 1.0f;
const char* const kLabelName = "SpotlightUI_TEXT";
const char* const kArrowDown = "\xE2\x96\xBC";  // ▼
const char* const kArrowUp = "\xE2\x96\xB2";    // ▲

constexpr float kScreenMargin = 24;

// Where a highlight must lie: the object's rectangle as drawn, read before it moves.
struct Placement {
    engine::Vec2 centre;
    engine::Vec2 size;    // in the object's own units
    engine::Vec2 scale;   // drawn size per unit
};

Placement PlacementOf(const engine::RectTransform& t) {
    const auto corners = t.GetWorldCorners();
    return {(corners[0] + corners[2]) * 0.5f, t.rect().size(), t.lossyScale()};
}

// The highlight covers the object exactly, whatever the object's anchors, pivot, the size
// a layout gave it or the scale of the list it stands in.
void Cover(engine::RectTransform& t, const Placement& place) {
    const engine::RectTransform* parent = t.parent();
    const engine::Vec2 parentScale = parent ? parent->lossyScale() : engine::Vec2{1, 1};
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.sizeDelta = place.size;
    t.localRotation = 0;
    t.localScale = {parentScale.x > 0 ? place.scale.x / parentScale.x : 1, parentScale.y > 0 ? place.scale.y / parentScale.y : 1};
    t.SetPosition(place.centre);
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}

// A label over an object near the screen's edge would run off it: it then keeps to that
// edge, aligned to it, so its arrow stays over the object's near side.
void KeepLabelOnScreen(engine::GameObject& label) {
    auto* caption = label.GetComponent<engine::Text>();
    const engine::RectTransform* target = label.transform().parent();
    if (!caption || !target) return;
    auto& t = label.transform();
    const float scale = t.lossyScale().x;
    const float targetScale = target->lossyScale().x;
    if (scale <= 0 || targetScale <= 0) return;
    const float textWidth = caption->PreferredLayoutSize().x * scale;
    const float centre = t.position().x;
    const float half = t.rect().width * scale / 2;
    if (centre - textWidth / 2 < kScreenMargin) {
        caption->alignment = engine::TextAnchor::MiddleLeft;
        t.anchoredPosition.x += (kScreenMargin + half - centre) / targetScale;
    } else if (centre + textWidth / 2 > engine::kReferenceSize.x - kScreenMargin) {
        caption->alignment = engine::TextAnchor::MiddleRight;
        t.anchoredPosition.x -= (centre + half - (engine::kReferenceSize.x - kScreenMargin)) / targetScale;
    }
}

}  // namespace

std::vector<engine::Rect> DefaultUI::GuideAreas() const {
    std::vector<engine::Rect> areas;
    const engine::GameObject* guide = boyCanvas.Get();
    if (!guide || !guide->activeInHierarchy()) return areas;
    if (const MessageBox* box = messageBox.Get(); box && box->gameObject()->activeInHierarchy())
        areas.push_back(box->gameObject()->transform().GetWorldRect());
    if (const engine::SkeletonAnimation* figure = boyAnimation.Get(); figure && figure->gameObject()->activeInHierarchy()) {
        const engine::Rect r = figure->FigureRect();
        const auto& t = figure->gameObject()->transform();
        areas.push_back(engine::Rect::MinMax(t.TransformPoint(r.min()), t.TransformPoint(r.max())));
    }
    return areas;
}

void DefaultUI::SpotlightUI(engine::GameObject* lightingObject, const std::string& text, bool isTop, bool isCopy) {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->spotlightCanvas.Get() : nullptr;
    if (!canvas || !lightingObject) {
        engine::Log::Warning(canvas ? "SpotlightUI without an object" : "SpotlightUI: no spotlight canvas");
        return;
    }
    if (engine::Camera* camera = root->cameraSpotlight.Get()) camera->gameObject()->SetActive(true);
    canvas->SetActive(true);

    const Placement place = PlacementOf(lightingObject->transform());
    engine::GameObject* target = isCopy ? engine::Instantiate(*lightingObject, canvas) : lightingObject;
    if (!isCopy) target->SetParent(canvas, true);
    auto& t = target->transform();
    Cover(t, place);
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
    // The label reads at its own size, however small the object is drawn.
    lt.localScale = {t.localScale.x > 0 ? 1 / t.localScale.x : 1, t.localScale.y > 0 ? 1 / t.localScale.y : 1};
    lt.SetLocalPosition({0, 0});

    // The label goes on the side where the guide covers the least of it and it stays on
    // the screen: the side asked for, unless the other one shows more of it.
    auto* caption = label->GetComponent<engine::Text>();
    const auto say = [&](bool above) {
        if (caption) caption->SetText(above ? text + "\n" + kArrowDown : std::string(kArrowUp) + "\n" + text);
    };
    say(isTop);
    const float textWidth = caption ? std::min(caption->PreferredLayoutSize().x, lt.rect().width) : lt.rect().width;
    const float unit = place.scale.y > 0 ? 1 / place.scale.y : 1;  // reference units in the object's
    const float reach = t.rect().height / 2 + lt.rect().height * lt.localScale.y / 2;
    const std::vector<engine::Rect> guide = root->GuideAreas();
    const auto covered = [&](bool above) {
        const float side = above ? 1.0f : -1.0f;
        const float nearY = place.centre.y + side * reach * place.scale.y;
        const float farY = nearY + side * kLabelBob;
        const float half = lt.rect().height / 2;
        const float x0 = std::max(kScreenMargin, place.centre.x - textWidth / 2);
        const float x1 = std::min(engine::kReferenceSize.x - kScreenMargin, place.centre.x + textWidth / 2);
        const engine::Rect swept = engine::Rect::MinMax({x0, std::min(nearY, farY) - half}, {x1, std::max(nearY, farY) + half});
        if (swept.yMin() < 0 || swept.yMax() > engine::kReferenceSize.y) return INFINITY;
        float area = 0;
        for (const engine::Rect& g : guide) area += OverlapArea(swept, g);
        return area;
    };
    const bool above = covered(!isTop) < covered(isTop) ? !isTop : isTop;
    if (above != isTop) say(above);
    KeepLabelOnScreen(*label);
    const float rest = above ? reach : -reach;
    const float bob = kLabelBob * unit;
    // It bobs away from the object and back, starting at the far end.
    lt.anchoredPosition.y = above ? rest + bob : rest - bob;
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
