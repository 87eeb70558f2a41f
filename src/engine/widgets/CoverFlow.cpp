#include "engine/widgets/CoverFlow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/CameraGate.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layers.h"

namespace engine {
namespace {

constexpr Vec2 kCoverSize{1500, 2000};
// Covers further than this from the front are off screen; they are not drawn at all.
constexpr float kVisibleDistance = 4.5f;
constexpr float kSettledGap = 0.002f;

}  // namespace

CoverFlow* CoverFlow::Create(const char* name, int sortingOrder) {
    Canvas* canvas = Canvas::Create(name, nullptr, sortingOrder);
    GameObject* node = canvas->gameObject();
    auto* flow = node->AddComponent<CoverFlow>();

    auto* camera = GameObject::Create("CoverFlowCamera", node)->AddComponent<Camera>();
    camera->cullingMask = Layers::Mask(Layers::kPickup);
    camera->SetEnabled(false);
    flow->camera_ = camera;
    node->AddComponent<CameraGate>()->camera = camera;

    // Catches the drags over the whole carousel, also between covers.
    auto* catcher = node->AddComponent<Image>();
    catcher->color = Color::clear();

    flow->row_ = GameObject::Create("Covers", node);
    flow->row_->transform().sizeDelta = {0, 0};
    Layers::SetLayerRecursively(node, Layers::kPickup);
    return flow;
}

void CoverFlow::SetCoverCount(int count) {
    count = std::max(count, 0);
    while (coverCount() > count) {
        Destroy(covers_.back());
        covers_.pop_back();
    }
    while (coverCount() < count) {
        GameObject* cover = GameObject::Create("Cover" + std::to_string(covers_.size()), row_);
        cover->transform().sizeDelta = kCoverSize;
        cover->SetLayer(gameObject()->layer());
        covers_.push_back(cover);
    }
    position_ = Clamp(static_cast<float>(startingCover));
    velocity_ = 0;
    dragging_ = false;
    settling_ = true;
    Layout();
}

int CoverFlow::FrontCover() const {
    if (covers_.empty()) return -1;
    return static_cast<int>(std::lround(Clamp(position_)));
}

int CoverFlow::Depth(int cover) const {
    const int front = FrontCover();
    if (front < 0 || cover < 0 || cover >= coverCount()) return -1;
    return std::abs(cover - front);
}

float CoverFlow::Clamp(float position) const {
    if (covers_.empty()) return 0;
    return std::clamp(position, 0.0f, static_cast<float>(covers_.size() - 1));
}

float CoverFlow::Target() const { return covers_.empty() ? 0 : static_cast<float>(FrontCover()); }

float CoverFlow::UnitsPerCover() const {
    const float scale = std::abs(gameObject()->transform().lossyScale().x);
    return std::max(coverSpacing * (scale > 0 ? scale : 1), 1.0f);
}

void CoverFlow::Release() {
    dragging_ = false;
    settling_ = std::abs(velocity_) < settleSpeed;
    if (settling_) velocity_ = 0;
}

void CoverFlow::DragBy(float covers) {
    const float moved = Clamp(position_ + covers);
    if (moved != position_ + covers) velocity_ = 0;  // against an end: nothing to carry on
    position_ = moved;
    Layout();
}

void CoverFlow::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on a gliding row stops it where it is.
    velocity_ = 0;
    settling_ = false;
}

void CoverFlow::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    settling_ = false;
    velocity_ = 0;
    dragLast_ = position_;
}

void CoverFlow::OnDrag(PointerEventData& event) {
    if (dragging_) DragBy(-event.delta.x / UnitsPerCover());
}

void CoverFlow::OnEndDrag(PointerEventData&) { Release(); }

void CoverFlow::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0 || covers_.empty()) return;
    if (dragging_) {
        // The finger's speed, smoothed over a few frames; a finger held still loses it.
        velocity_ += ((position_ - dragLast_) / dt - velocity_) * std::min(1.0f, dt * 10);
        dragLast_ = position_;
        return;
    }
    if (!settling_) {
        position_ += velocity_ * dt;
        velocity_ *= std::pow(decelerationRate, dt);
        if (Clamp(position_) != position_) {
            position_ = Clamp(position_);
            velocity_ = 0;
        }
        if (std::abs(velocity_) < settleSpeed) {
            velocity_ = 0;
            settling_ = true;
        }
    }
    if (settling_) {
        const float target = Target();
        position_ += (target - position_) * (1 - std::exp(-settleRate * dt));
        if (std::abs(target - position_) < kSettledGap) position_ = target;
    }
    Layout();
}

void CoverFlow::Layout() {
    std::vector<std::pair<float, GameObject*>> byDistance;
    byDistance.reserve(covers_.size());
    for (std::size_t i = 0; i < covers_.size(); ++i) {
        GameObject* cover = covers_[i];
        const float offset = static_cast<float>(i) - position_;
        const float distance = std::abs(offset);
        const float side = offset < 0 ? -1.0f : 1.0f;
        const float near = std::min(distance, 1.0f);
        const float far = std::max(distance - 1.0f, 0.0f);
        auto& t = cover->transform();
        t.anchoredPosition = {side * (near * coverSpacing + far * sideSpacing), 0};
        const float scale = (1 - near * (1 - sideScale)) * std::max(1 - 0.08f * far, 0.5f);
        t.localScale = {scale, scale};
        t.localRotationY = side * near * sideTurn;
        cover->SetActive(distance <= kVisibleDistance);
        byDistance.emplace_back(distance, cover);
    }
    // The front draws last, over its neighbours.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < byDistance.size(); ++i)
        if (byDistance[i].second->GetSiblingIndex() != static_cast<int>(i)) byDistance[i].second->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace engine
