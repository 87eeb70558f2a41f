#pragma once
// The floor's extras beside the table: its buttons and their badges, the sofa picture, the
// daily login bonus, the share and video bonuses, the cross-promotion tiles and the grant
// of bought paid currency.
#include <functional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/tween/Tween.h"
#include "floor/parts/FloorScene.h"

class GameLogic;

namespace shopfloor {

class FloorExtras {
public:
    explicit FloorExtras(GameLogic& floor) : floor_(floor) {}

    // The movie button shakes this long, this many degrees about z.
    static constexpr float MovieVibrationSeconds = 10.0f;
    static constexpr float MovieVibrationDegrees = 10.0f;

    // --- Buttons, badges, sofa (FloorExtras.cpp) ---
    void EnableButtons(bool isEnable);
    void EnableButton(bool isEnable, ButtonIndex index);
    void UpdateLineBadge();
    void UpdateEventTicketBadge();
    void UpdateSofa();
    // The login bonus when one is due (the floor stands still meanwhile), then completion.
    void CheckLoginBonus(std::function<void()> completion);
    void ShowHomeScreenInterstitial();
    // Back from a pause, once the login bonus is done.
    void ResumeCompletion();
    void HideAdHeader();
    void OnClickSettings();
    void OnClickDiaItems();
    void OnClickChat();

    // --- Share and video bonuses (FloorExtras_Bonus.cpp) ---
    void OnClickShare();
    // Shows the movie button a second later while the video bonus is on offer.
    void CheckMovieEvent();
    // The movie button is shaking and ringing: no timed event customer meanwhile.
    bool IsMovieShaking() const { return isMoveAdVibeMode_; }
    void OnClickMovieAd();
    void PhoneShakeFisnished();
    void MovieSuccess();

    // --- Cross-promotion and purchases (FloorExtras_Promotion.cpp) ---
    void ShowPRApps();
    void InstallPurchaseGrant();
    void PurchaseSuccess(const std::string& productId);

private:
    const FloorScene& Scene() const;
    void ShareCompletion(bool isSucceeded);
    void ShowMovieButton();
    // list: where the body was read from; an icon beside it comes from there.
    void FillPRApps(const std::string& body, const engine::WebAddress& list);

    GameLogic& floor_;
    bool isMoveAdVibeMode_ = false;
    engine::tween::TweenHandle movieShake_;
};

}  // namespace shopfloor
