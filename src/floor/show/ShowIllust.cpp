/*
 * Plays an achievement show as a chain of tweens and animations in which the end of one step
 * starts or unlocks the next. Show stores the style and the completion, requests the card picture
 * and starts the first step. After that the tween and animation callbacks and the two click
 * handlers carry it on, and _style picks the branch at each fork. The card loads independently, so
 * no step waits for it. Whatever the route, the show ends in Completed, which runs the callback
 * and removes the object.
 */
#include "floor/show/ShowIllust.h"

#include "core/SystemManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Illusts.h"

namespace {

using Key = Tabula::Languages::rowIds;
using engine::tween::Ease;

constexpr engine::Color kBlack{0, 0, 0, 1};

// Accepts a null component, so a template without this part simply skips the step.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void ShowIllust::Show(Style style, engine::RectTransform* parent, Utilities::VoidDelegate completed) {
    _style = style;
    // Both the button and the frame start switched off; a reveal step turns them on again, so the
    // card cannot be closed before it has been shown.
    if (btnIllustClose) btnIllustClose->interactable = false;
    if (illustFrame) illustFrame->SetActive(false);
    _completed = std::move(completed);

    engine::GameObject* root = gameObject();
    // The new parent is set before the transform is reset, because scale, position and size are
    // relative to the parent. With the root's stretched anchors, a sizeDelta of zero means exactly
    // the parent's size.
    if (parent) root->SetParent(parent->gameObject(), false);
    root->transform().localScale = {1, 1};
    root->transform().anchoredPosition = {0, 0};
    root->transform().sizeDelta = {0, 0};

    switch (style) {
        case Style::LevelUp:
            // A negative id tells LoadCard to look up the card of the current level instead of
            // using a fixed one.
            LoadCard(-1);
            StartLevelUPTextAnimation();
            break;
        case Style::BirthDay:
            txtOverMessage->SetText(TabulaStringLocalize::GetLocalize(Key::ThanksBirthDay));
            if (imgBackground) imgBackground->color = kBlack;
            PlayDecoration(animeBirthday);
            // The style's numeric value doubles as the card id here and in the cases below, so
            // renumbering the enum would change which picture is loaded.
            LoadCard(int(style));
            OverTextAnimation();
            break;
        case Style::TargetAmount_1:
        case Style::TargetAmount_2:
            txtOverMessage->SetText(TabulaStringLocalize::GetLocalize(style == Style::TargetAmount_1 ? Key::OneHundredMillion
                                                                                                    : Key::ThreeHundredMillion));
            PlayDecoration(animeFlower);
            LoadCard(int(style));
            OverTextAnimation();
            break;
        case Style::Complete:
            txtOverMessage->SetText(TabulaStringLocalize::GetLocalize(Key::AllCardCollected));
            if (imgBackground) imgBackground->color = kBlack;
            if (imgIllust) imgIllust->color = kBlack;  // a silhouette until the flash
            PlayDecoration(animeCardComp);
            LoadCard(int(style));
            OverTextAnimation();
            break;
        case Style::Salvora_Tevri:
        case Style::Driving:       // no caller shows these two; they reveal at once like
        case Style::Illumination:  // the visit, so the show always has a way to its close
            LoadCard(int(style));
            ShowIllustRollingAnimation();
            break;
    }
}

void ShowIllust::LoadCard(int cardId) {
    engine::Image* image = imgIllust;
    if (!image) return;
    // The level-up card is the current level's, read when the bundle arrives. No error
    // callback: without the bundle the template's picture stays and the show goes on.
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        "sprites/illusts", engine::BindWeak(image, [image, cardId](const std::shared_ptr<engine::AssetBundle>& bundle) {
            // A copy, because the captured cardId is const inside the lambda. An id of 7 ends up
            // as the asset name "ID_7.png"; a negative one is first replaced by the id of the
            // level's row, and with no registered user or no row the picture stays as it is.
            int id = cardId;
            if (id < 0) {
                if (!SystemManager::IsRegistedUser()) return;
                const Tabula::IllustsRow* row = SystemManager::SaveData().CurrentLevelIllust();
                if (!row) return;
                id = row->_IllustsID;
            }
            if (auto sprite = bundle->LoadAsset<engine::Sprite>("ID_" + std::to_string(id) + ".png"))
                image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        }));
}

void ShowIllust::PlayDecoration(engine::SkeletonAnimation* decoration) {
    if (!decoration) return;
    decoration->gameObject()->SetActive(true);
    // Track 0, looping: the decoration keeps playing behind the card until the whole show is
    // destroyed.
    if (decoration->HasData()) decoration->state().SetAnimation(0, "animation", true);
}

void ShowIllust::StartLevelUPTextAnimation() {
    SetShown(txtLevelUpMessage, true);
    SetShown(imgLevelUpHeart, true);
    // Without the message there is no tween whose end could finish the show, so it completes at
    // once.
    if (!txtLevelUpMessage) {
        Completed();
        return;
    }
    engine::GameObject* message = txtLevelUpMessage->gameObject();
    // Set to zero before the tween is created, so the message stays invisible during the delay. It
    // then grows for 2 s after a wait of 1 s, and Completed runs about 3 s after the start without
    // a tap.
    message->transform().localScale = {0, 0};
    engine::Tweens::ScaleTo(message, {1, 1}, kLevelUpGrow)
        .SetDelay(kLevelUpDelay)
        .SetEase(Ease::EaseOutElastic)
        .OnComplete(engine::BindWeak(this, [this] { Completed(); }));
    if (imgLevelUpHeart) engine::Tweens::ShakeScale(imgLevelUpHeart->gameObject(), {0.95f, 0.95f}, kHeartShake);
}

void ShowIllust::OverTextAnimation() {
    SetShown(txtOverMessage, true);
    // The caption ignores taps until it has fully grown, 2 s of delay plus 2 s of growth;
    // OverTextDisplayed then unlocks it.
    if (btnOverMessage) btnOverMessage->interactable = false;
    engine::GameObject* caption = txtOverMessage->gameObject();
    caption->transform().localScale = {0, 0};
    engine::Tweens::ScaleTo(caption, {1, 1}, kCaptionGrow)
        .SetDelay(kCaptionDelay)
        .SetEase(Ease::EaseOutElastic)
        .OnComplete(engine::BindWeak(this, [this] { OverTextDisplayed(); }));
}

void ShowIllust::OverTextDisplayed() {
    if (btnOverMessage) btnOverMessage->interactable = true;
}

void ShowIllust::OnClickCloseText() {
    if (btnOverMessage) btnOverMessage->interactable = false;  // one tap, one reveal
    SetShown(txtOverMessage, false);
    // Only the styles that show a caption have a next step here: birthday and complete collection
    // roll the card in, the two amount styles use the flower curtain.
    switch (_style) {
        case Style::BirthDay:
        case Style::Complete: ShowIllustRollingAnimation(); break;
        case Style::TargetAmount_1:
        case Style::TargetAmount_2: ShowFlowerInAnimation(); break;
        default: break;
    }
}

void ShowIllust::ShowIllustRollingAnimation() {
    if (!illustFrame) return;
    illustFrame->SetActive(true);
    illustFrame->transform().localScale = {0, 0};
    // Drives one value from 0 to 1 over 1.5 s; IllustUpdate turns it into both size and angle, so
    // the two cannot drift apart.
    engine::Tweens::Value(this, 0, 1, kRolling, [this](float value) { IllustUpdate(value); })
        .SetEase(Ease::EaseInOutExpo)
        .OnComplete(engine::BindWeak(this, [this] { IllustDisplayed(); }));
}

void ShowIllust::IllustUpdate(float value) {
    // The card grows while turning three times about its vertical axis.
    illustFrame->transform().localScale = {value, value};
    // 1080 degrees is three full turns. Halfway, at 0.5, the card has half its size and stands at
    // 540 degrees; at 1 it has full size and faces front again.
    illustFrame->transform().localRotationY = value * 1080;
}

void ShowIllust::IllustDisplayed() {
    // The complete-collection card is still black at this point, so the flash has to come before
    // the close button is unlocked.
    if (_style == Style::Complete) {
        ShowFlashInAnimation();
        return;
    }
    // 1080 and 0 degrees look the same, so this reset causes no visible jump; it only leaves clean
    // values behind.
    illustFrame->transform().localRotationY = 0;
    illustFrame->transform().localScale = {1, 1};
    EnableClose();
}

void ShowIllust::ShowFlashInAnimation() {
    if (imgIllust) imgIllust->color = engine::Color::white();  // the silhouette turns into the card
    // With no flash to play, no completion would ever arrive to unlock the button, so it is
    // unlocked directly.
    if (!animeFlash || !animeFlash->HasData()) {
        EnableClose();
        return;
    }
    animeFlash->gameObject()->SetActive(true);
    // The handler is attached before the animation starts, so its end cannot be missed.
    animeFlash->state().AddCompleteHandler(
        engine::BindWeak(this, [this](engine::anim::AnimationState&, int, int) { EnableClose(); }));
    animeFlash->state().SetAnimation(1, "animation", false);
}

void ShowIllust::ShowFlowerInAnimation() {
    // Fallback without the curtain: the card appears at once and can be closed.
    if (!animeFlowerInOut || !animeFlowerInOut->HasData()) {
        if (illustFrame) illustFrame->SetActive(true);
        EnableClose();
        return;
    }
    animeFlowerInOut->gameObject()->SetActive(true);
    engine::anim::AnimationState& state = animeFlowerInOut->state();
    // One handler per track; each ignores the other track's completion.
    state.AddCompleteHandler(engine::BindWeak(this, [this](engine::anim::AnimationState& s, int track, int) {
        // "in" runs on track 1. When it ends, the card is switched on upright and at full size,
        // and "out" starts on track 2; the end of that one unlocks the close button through the
        // second handler.
        if (track != 1) return;
        if (illustFrame) {
            illustFrame->SetActive(true);
            illustFrame->transform().localRotationY = 0;
            illustFrame->transform().localScale = {1, 1};
        }
        s.SetAnimation(2, "out", false);
    }));
    state.AddCompleteHandler(engine::BindWeak(this, [this](engine::anim::AnimationState&, int track, int) {
        if (track == 2) EnableClose();
    }));
    state.SetAnimation(1, "in", false);
}

void ShowIllust::EnableClose() {
    // The closing_ test keeps an animation that ends late from reviving the button while the card
    // is already moving out.
    if (btnIllustClose && !closing_) btnIllustClose->interactable = true;
}

void ShowIllust::OnClickIllustClose() {
    // A second tap while the card moves out would run the completion again.
    if (closing_) return;
    closing_ = true;
    if (btnIllustClose) btnIllustClose->interactable = false;
    if (_style == Style::LevelUp) {
        SetShown(txtLevelUpMessage, false);
        SetShown(imgLevelUpHeart, false);
    }
    // With no card to move there is no tween to wait for, so the completion follows directly.
    if (!illustFrame) {
        Completed();
        return;
    }
    // The card leaves vertically to y 2000 in 0.75 s; EaseInBack first pulls it slightly the other
    // way. The completion waits for the end of this move.
    engine::Tweens::MoveToY(illustFrame, kOutY, kMoveOut)
        .SetEase(Ease::EaseInBack)
        .OnComplete(engine::BindWeak(this, [this] { Completed(); }));
}

void ShowIllust::Completed() {
    if (completedRun_) return;
    // Set before the callback runs, so a call that comes back here from inside the callback
    // returns at once.
    completedRun_ = true;
    // Runs while the show is still on screen; the callback may start the next show.
    if (Utilities::VoidDelegate completed = std::move(_completed)) completed();
    // Removal is delayed by 0.5 s, which leaves the old show on screen while whatever the callback
    // started comes up.
    StartCoroutine(engine::MakeRoutine([this]() -> engine::Routine {
        co_await engine::WaitForSeconds{kRemoveAfter};
        engine::Destroy(gameObject());
    }));
}
