/*
 * Runs one showing of the weekly login bonus as a chain of tweens and callbacks. Show fixes the
 * day from the save data, fills the rows, starts the slide and the stamp and credits the reward.
 * The landed stamp leads to OnStampLanded, which plays a first-time card's stamp or waits a
 * second, and both ways end in CloseStandBy. A close then slides the body out and runs
 * OnCompletion. The day and the owed flags are set in Show and read by the later steps.
 */
#include "menus/loginbonus/LoginBonusPanel.h"

#include "core/SystemManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "core/Utilities/TextFormat.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "menus/loginbonus/LoginBonusRow.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"

namespace {

using Key = Tabula::Languages::rowIds;
using Event = SystemManager::SpecialEvent;
using Type = LoginBonusData::Type;
using engine::tween::Ease;

constexpr float kHiddenY = 2000;
constexpr float kShownY = 100;

std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

std::string FirstBonusLabel(int day) {
    return Text(Key::FirstTime) + Utilities::TextFormat::Items(Text(Key::Days), {std::to_string(day)}) + "\t" +
           Text(Key::BonusCard) + "×1";
}

}  // namespace

void LoginBonusPanel::Awake() {
    // Index 0 is day 1, so the Diamond entries at indexes 3 and 6 are days 4 and 7. The size of
    // this list is also the highest stored day that Show accepts.
    loginBonusTypes = {Type::EventTicket, Type::EventTicket, Type::EventTicket, Type::Diamond,
                       Type::EventTicket, Type::EventTicket, Type::Diamond};
}

void LoginBonusPanel::Show(std::function<void()> onCompletion) {
    OnCompletion = std::move(onCompletion);
    if (engine::RectTransform* canvas = DefaultUI::DefaultCanvas()) {
        gameObject()->SetParent(canvas->gameObject(), false);
        auto& t = gameObject()->transform();
        t.localScale = {1, 1};
        t.SetLocalPosition({0, 0});
        t.sizeDelta = {0, 0};
    }
    if (contentsArea) contentsArea->transform().SetLocalPosition({0, kHiddenY});

    ::SaveData& save = SystemManager::SaveData();
    day_ = save.LoginData.CurrentLoginDay;
    // A stored 0 or 8 becomes day 1, and the corrected day goes back into the save data so that it
    // matches the reward given. This also keeps the index day_ - 1 below inside the list.
    if (day_ < 1 || day_ > int(loginBonusTypes.size())) {
        engine::Log::Warning("Login bonus: stored day " + std::to_string(day_) + " is outside the week; day 1 of a new cycle");
        day_ = 1;
        save.LoginData.CurrentLoginDay = 1;
    }

    // Whether a first-time card is owed is decided once, now.
    owed3_ = SystemManager::SpecialEventCheck(Event::Driving) != Event::Noting;
    // An owed card labels its box whatever today's day is; a box with nothing owed is hidden as a
    // whole.
    if (owed3_ && txtFirstBonus3) txtFirstBonus3->SetText(FirstBonusLabel(3));
    if (!owed3_ && contentsFirstBonusArea3) contentsFirstBonusArea3->SetActive(false);
    owed7_ = SystemManager::SpecialEventCheck(Event::Illumination) != Event::Noting;
    if (owed7_ && txtFirstBonus7) txtFirstBonus7->SetText(FirstBonusLabel(7));
    if (!owed7_ && contentsFirstBonusArea7) contentsFirstBonusArea7->SetActive(false);

    if (contentsArea) engine::Tweens::MoveToY(contentsArea, kShownY, 1.0f).SetEase(Ease::EaseOutCubic);

    // With day_ at 4, days 1 to 3 are marked collected, day 4 is current and days 5 to 7 are
    // neither.
    for (std::size_t i = 0; i < listBonusRows.size() && i < loginBonusTypes.size(); ++i) {
        const int day = int(i) + 1;
        if (listBonusRows[i]) listBonusRows[i]->SetData({day, day < day_, loginBonusTypes[i], day == day_});
    }
    // The rows must have their data by now, because PlayGetAnimation returns at once on a row
    // whose data is not current.
    for (LoginBonusRow* row : listBonusRows)
        if (row && row->Data().isCurrent) {
            row->PlayGetAnimation(engine::BindWeak(this, [this] { OnStampLanded(); }));
            break;
        }

    // Credited in memory now; the save file has it at the next save.
    if (loginBonusTypes[std::size_t(day_ - 1)] == Type::EventTicket) save.EventTicket += 1;
    else save.Dia += 1;
}

void LoginBonusPanel::OnStampLanded() {
    if (day_ == 3 && owed3_) {
        DefaultUI::ShowSpecialEffect(Event::Driving, {}, {});
        IllustGetAnimation(txtFirstBonusGet3);
    } else if (day_ == 7 && owed7_) {
        DefaultUI::ShowSpecialEffect(Event::Illumination, {}, {});
        IllustGetAnimation(txtFirstBonusGet7);
    } else {
        SystemManager::CallWaitForSeconds(this, 1.0f, [this] { CloseStandBy(); });
    }
}

void LoginBonusPanel::IllustGetAnimation(engine::Text* text) {
    if (!text) {
        // No stamp means no tween whose end could enable the button, so that happens here.
        CloseStandBy();
        return;
    }
    engine::GameObject* stamp = text->gameObject();
    stamp->SetActive(true);
    stamp->transform().localScale = {3, 3};
    engine::Tweens::ScaleTo(stamp, {1, 1}, 1.0f)
        .SetEase(Ease::EaseOutElastic)
        .OnComplete(engine::BindWeak(this, [this] { CloseStandBy(); }));
}

void LoginBonusPanel::CloseStandBy() {
    if (btnClose && !closing_) btnClose->SetInteractableLook(true);
}

void LoginBonusPanel::OnClickClose() {
    // One close per showing: later taps find the button off and the close begun.
    if (closing_) return;
    // Set before CloseAnimation, which without a body runs the completion before it returns.
    closing_ = true;
    if (btnClose) btnClose->SetInteractableLook(false);
    CloseAnimation();
    SoundManager::PlaySE(SE::System_OK);
}

void LoginBonusPanel::OnBackKey() {
    // OnClickClose tests only closing_, so the wait for the button to become usable has to be
    // checked here.
    if (closing_ || !btnClose || !btnClose->interactable) return;
    OnClickClose();
}

void LoginBonusPanel::CloseAnimation() {
    if (!contentsArea) {
        // With no body to slide, the completion runs at once.
        OnCompleteCloseAnimation();
        return;
    }
    engine::Tweens::MoveToY(contentsArea, kHiddenY, 1.0f)
        .SetEase(Ease::EaseOutCubic)
        .OnComplete(engine::BindWeak(this, [this] { OnCompleteCloseAnimation(); }));
}

void LoginBonusPanel::OnCompleteCloseAnimation() {
    if (OnCompletion) OnCompletion();
}
