#pragma once
// LoginBonusPanel: the daily login-bonus screen. It slides in, shows the seven days of
// the weekly cycle, credits today's reward at once, stamps today's cell, hands out the
// first-time bonus card of day 3 or day 7 while it is still owed, and slides out when
// the player closes it; then it runs the completion it was shown with. It never closes
// or destroys itself: the completion closes the menus, which removes it.
//
//   panel->Show([] { DefaultUI::CloseMenus(); ... });
//
// Timeline: slide in 0-1 s, today's stamp 1-2 s, close usable from 3 s (after a 1 s
// pause, or after the first-time card's stamp), closing slide 1 s.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "menus/loginbonus/LoginBonusData.h"

class LoginBonusRow;

class LoginBonusPanel : public engine::Component {
public:
    engine::GameObject* contentsArea = nullptr;
    engine::Button* btnClose = nullptr;   // starts disabled
    engine::GameObject* contentsFirstBonusArea3 = nullptr;
    engine::Text* txtFirstBonus3 = nullptr;
    engine::Text* txtFirstBonusGet3 = nullptr;
    engine::GameObject* contentsFirstBonusArea7 = nullptr;
    engine::Text* txtFirstBonus7 = nullptr;
    engine::Text* txtFirstBonusGet7 = nullptr;
    std::vector<LoginBonusRow*> listBonusRows;   // day order
    // Today's reward by day - 1.
    std::vector<LoginBonusData::Type> loginBonusTypes;
    std::function<void()> OnCompletion;

    void Show(std::function<void()> onCompletion);
    void OnClickClose();
    // The back key: the close button's path once it is usable; nothing before (while the
    // panel slides in and stamps) or after the close has begun.
    void OnBackKey();

    // The day this showing stands for (1-7).
    int currentDay() const { return day_; }
    bool isClosing() const { return closing_; }

protected:
    void Awake() override;

private:
    void OnStampLanded();
    void CloseStandBy();
    void IllustGetAnimation(engine::Text* text);
    void CloseAnimation();
    void OnCompleteCloseAnimation();

    int day_ = 1;
    bool owed3_ = false;
    bool owed7_ = false;
    bool closing_ = false;
};
