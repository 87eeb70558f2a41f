// The curtain, the black panel and its fade, the footer switch and the change caption.
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/DefaultUI.h"
#include "ui/footer/Footer.h"
#include "ui/root/uGUIRichOutline.h"

namespace {
constexpr float kFadeTail = 0.1f;        // the fade's finish waits this much past the fade
constexpr float kCaptionGrowSeconds = 2.0f;
constexpr float kCaptionStartScale = 0.01f;
}  // namespace

// Without a root there is nothing to wait for: the finish runs at once, so the caller's
// flow goes on.
void DefaultUI::CurtainOpen(float timeScale, Utilities::VoidDelegate Finish) {
    if (DefaultUI* root = _instance.Get()) return root->PlayCurtain("out", timeScale, std::move(Finish));
    engine::Log::Warning("CurtainOpen: no interface root");
    if (Finish) Finish();
}

void DefaultUI::CurtainClose(float timeScale, Utilities::VoidDelegate Finish) {
    if (DefaultUI* root = _instance.Get()) return root->PlayCurtain("in", timeScale, std::move(Finish));
    engine::Log::Warning("CurtainClose: no interface root");
    if (Finish) Finish();
}

void DefaultUI::PlayCurtain(const char* animation, float timeScale, Utilities::VoidDelegate finish) {
    engine::SkeletonAnimation* curtain = animeCurtain.Get();
    bool playing = false;
    if (curtain) {
        curtain->gameObject()->SetActive(true);
        auto& state = curtain->state();
        state.ClearTrack(0);
        state.timeScale = timeScale;
        playing = state.SetAnimation(0, animation, false);
    }
    if (timeScale == 0) {
        if (finish) finish();
        return;
    }
    if (!playing) {
        // Without its animation the curtain would never complete; go on at once.
        engine::Log::Error(std::string("Curtain animation missing: ") + animation);
        curtainFinishDelegate = nullptr;
        if (finish) finish();
        return;
    }
    // One pending finish: an earlier call's finish is dropped, unrun.
    curtainFinishDelegate = std::move(finish);
}

void DefaultUI::OnCompleteCurtainAnimation() {
    // An open curtain shows nothing; put it away rather than draw a clear screen.
    if (engine::SkeletonAnimation* curtain = animeCurtain.Get()) {
        const auto* track = curtain->state().GetCurrent(0);
        if (track && track->animation() == "out") curtain->gameObject()->SetActive(false);
    }
    if (!curtainFinishDelegate) return;
    // Cleared before it runs: a finish that starts the next curtain sets its own.
    Utilities::VoidDelegate finish = std::move(curtainFinishDelegate);
    curtainFinishDelegate = nullptr;
    finish();
}

void DefaultUI::SetActiveBlack(bool isActive) {
    DefaultUI* root = _instance.Get();
    if (engine::GameObject* panel = root ? root->blackPanel.Get() : nullptr) panel->SetActive(isActive);
}

void DefaultUI::BlackFadeIn(float time, Utilities::VoidDelegate Finish) {
    DefaultUI* root = _instance.Get();
    engine::GameObject* panel = root ? root->blackPanel.Get() : nullptr;
    auto* image = panel ? panel->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Warning("BlackFadeIn: no black panel");
        if (Finish) Finish();
        return;
    }
    panel->SetActive(true);
    // A fade started while another runs keeps the resting colour the first one saw, not
    // the half-faded one, so the panel ends as it began.
    if (root->blackFades_++ == 0) root->blackRest_ = image->color;
    image->color = engine::Color::black();
    engine::Tweens::Kill(panel);
    engine::Tweens::ColorTo(image, engine::Color::clear(), time).SetEase(engine::tween::Ease::EaseOutExpo);
    // Dropped with the root: its panel, and whatever waited on it, are gone.
    SystemManager::CallWaitForSeconds(root, time + kFadeTail, [root, finish = std::move(Finish)] {
        if (--root->blackFades_ == 0) {
            if (engine::GameObject* done = root->blackPanel.Get()) {
                engine::Tweens::Kill(done);
                done->GetComponent<engine::Image>()->color = root->blackRest_;
                done->SetActive(false);
            }
        }
        if (finish) finish();
    });
}

void DefaultUI::SetActiveFooter(bool isActive) {
    if (::Footer* footer = Footer()) footer->gameObject()->SetActive(isActive);
}

void DefaultUI::ChangeCall(Utilities::VoidDelegate Completion) {
    DefaultUI* root = _instance.Get();
    engine::Text* caption = root ? root->txtChange.Get() : nullptr;
    if (!caption) {
        engine::Log::Warning("ChangeCall: no change caption");
        if (Completion) Completion();
        return;
    }
    ChangeCompletion = std::move(Completion);
    engine::GameObject* node = caption->gameObject();
    node->SetActive(true);
    engine::Tweens::Kill(node);
    node->transform().localScale = {kCaptionStartScale, kCaptionStartScale};
    caption->color = engine::Color::white();
    if (auto* outline = node->GetComponent<uGUIRichOutline>()) outline->effectColor = engine::Color::black();
    engine::Tweens::ScaleTo(node, {1, 1}, kCaptionGrowSeconds)
        .SetEase(engine::tween::Ease::EaseOutCirc)
        .OnComplete(engine::BindWeak(root, [root] { root->ChangeStart(); }));
}

void DefaultUI::ChangeStart() {
    if (engine::Text* caption = txtChange.Get()) caption->gameObject()->SetActive(false);
    Utilities::VoidDelegate completion = std::move(ChangeCompletion);
    ChangeCompletion = nullptr;
    if (completion) completion();
}
