#pragma once
// LoginBonusRow: one day cell of the login-bonus panel. Setting Data fills it: the day,
// the reward's picture and name, and the "Get!!" stamp on the days already collected.
// Today's cell lands its stamp with PlayGetAnimation.
#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"
#include "menus/loginbonus/LoginBonusData.h"

class LoginBonusRow : public engine::Component {
public:
    engine::Text* txtDay = nullptr;
    engine::Image* imgEventTicket = nullptr;
    engine::Image* imgDiamond = nullptr;
    engine::Text* txtBonusType = nullptr;
    engine::Text* txtGet = nullptr;
    std::function<void()> OnComplete;

    const LoginBonusData& Data() const { return data_; }
    void SetData(const LoginBonusData& data);

    // Today's cell only: the stamp lands from three times its size after 1 s, taking 1 s
    // (easeOutElastic), then onComplete runs. Other cells do nothing.
    void PlayGetAnimation(std::function<void()> onComplete);

private:
    void OnStartAnimation();
    void OnCompleteAnimation();

    LoginBonusData data_;
};
