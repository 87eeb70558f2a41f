#pragma once
// The menus' scroll view: the engine's scroll view whose vertical scrollbar handle shows
// only while the content is being scrolled. The handle fades in (0.25 s) when a drag
// begins and out (0.25 s) once the drag has ended and the content's vertical speed has
// fallen below 10; the fades run in unscaled time.
#include "engine/render/Image.h"
#include "engine/widgets/ScrollRect.h"

class uGUIRichScrollRect : public engine::ScrollRect {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kSettledSpeed = 10.0f;

    engine::WeakRef<engine::Image> scrollHandle;  // may be unset
    bool isScroll = false;  // a drag started and the content has not settled yet
    bool isDrag = false;

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FadeHandle(float alpha);
};
