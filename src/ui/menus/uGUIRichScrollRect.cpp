#include "ui/menus/uGUIRichScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void uGUIRichScrollRect::Awake() {
    engine::ScrollRect::Awake();
    engine::Scrollbar* bar = verticalScrollbar.Get();
    if (!bar) return;
    // The handle: the first image under the bar's first child (its sliding area).
    if (engine::GameObject* area = bar->gameObject()->GetChild(0))
        for (engine::GameObject* child : area->children())
            if (auto* image = child->GetComponentInChildren<engine::Image>(true)) {
                scrollHandle = image;
                break;
            }
}

void uGUIRichScrollRect::OnEnable() {
    engine::ScrollRect::OnEnable();
    if (engine::Image* handle = scrollHandle.Get()) {
        engine::Tweens::Kill(handle->gameObject());
        handle->color.a = 0;
    }
}

void uGUIRichScrollRect::OnBeginDrag(engine::PointerEventData& event) {
    engine::ScrollRect::OnBeginDrag(event);
    isScroll = isDrag = true;
    FadeHandle(1);
}

void uGUIRichScrollRect::OnEndDrag(engine::PointerEventData& event) {
    engine::ScrollRect::OnEndDrag(event);
    isDrag = false;
}

void uGUIRichScrollRect::Update() {
    engine::ScrollRect::Update();
    if (isScroll && !isDrag && std::fabs(velocity().y) < kSettledSpeed) {
        FadeHandle(0);
        isScroll = false;
    }
}

void uGUIRichScrollRect::FadeHandle(float alpha) {
    engine::Image* handle = scrollHandle.Get();
    if (!handle) return;
    engine::Tweens::Kill(handle->gameObject());
    engine::Tweens::AlphaTo(handle, alpha, kFadeSeconds).SetUnscaled();
}
