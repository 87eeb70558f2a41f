#pragma once
// The full-screen show of an achievement: a caption grows in, the achievement's card is
// revealed (rolling, behind the flower curtain or under a flash), the player closes it,
// and the completion runs. Made only through DefaultUI::ShowIllustAnimation, one show
// per call; it removes itself 0.5 s after its completion.
//
//   caption growing -> caption tappable -> card revealing -> close usable -> card moving
//   out -> completed -> removed   (Salvora_Tevri starts at the reveal; LevelUp goes from
//   its growing message straight to completed)
#include "core/Utilities/VoidDelegate.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/presentation/ShowIllustStyle.h"

class ShowIllust : public engine::Component {
public:
    using Style = ShowIllustStyle;

    // --- Wired in the template ---
    engine::Text* txtOverMessage = nullptr;       // the caption; its object carries btnOverMessage
    engine::Button* btnOverMessage = nullptr;
    engine::SkeletonAnimation* animeFlower = nullptr;
    engine::SkeletonAnimation* animeFlowerInOut = nullptr;  // "in", "out"
    engine::SkeletonAnimation* animeBirthday = nullptr;
    engine::SkeletonAnimation* animeFlash = nullptr;        // "animation"
    engine::SkeletonAnimation* animeCardComp = nullptr;
    engine::Text* txtLevelUpMessage = nullptr;
    engine::Image* imgLevelUpHeart = nullptr;
    engine::Button* btnIllustClose = nullptr;
    engine::GameObject* illustFrame = nullptr;
    engine::Image* imgIllust = nullptr;
    engine::Image* imgBackground = nullptr;       // on the show's own root; it takes the taps meant for the floor
    // --- State ---
    Utilities::VoidDelegate _completed;
    Style _style = Style::LevelUp;

    static constexpr float kCaptionDelay = 2.0f, kCaptionGrow = 2.0f;
    static constexpr float kLevelUpDelay = 1.0f, kLevelUpGrow = 2.0f, kHeartShake = 1.0f;
    static constexpr float kRolling = 1.5f;
    static constexpr float kMoveOut = 0.75f, kOutY = 2000.0f;
    static constexpr float kRemoveAfter = 0.5f;

    // Starts the show under parent; completed (may be empty) runs once, when it ends.
    void Show(Style style, engine::RectTransform* parent, Utilities::VoidDelegate completed);
    void OnClickCloseText();
    void OnClickIllustClose();

    void StartLevelUPTextAnimation();
    void OverTextAnimation();
    void OverTextDisplayed();
    void ShowIllustRollingAnimation();
    void IllustUpdate(float value);
    void IllustDisplayed();
    void ShowFlowerInAnimation();
    void ShowFlashInAnimation();
    void Completed();

    // Where the show stands, for whoever watches it (tests, scripted play).
    bool IsCloseUsable() const { return btnIllustClose && btnIllustClose->interactable; }
    bool IsCaptionTappable() const { return btnOverMessage && btnOverMessage->interactable; }

private:
    void LoadCard(int cardId);
    static void PlayDecoration(engine::SkeletonAnimation* decoration);
    void EnableClose();

    bool closing_ = false;       // the close has begun: later taps change nothing
    bool completedRun_ = false;  // the completion has run
};
