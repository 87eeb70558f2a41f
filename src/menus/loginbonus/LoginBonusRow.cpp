/*
 * Fills one day cell and lands the stamp on today's. SetData has to come first, since it stores
 * the data that PlayGetAnimation checks and sets the stamp's text. The tween then passes through
 * OnStartAnimation and OnCompleteAnimation, which hands control back through the stored callback.
 */
#include "menus/loginbonus/LoginBonusRow.h"

#include "core/Utilities/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {
using Key = Tabula::Languages::rowIds;
std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }
}  // namespace

void LoginBonusRow::SetData(const LoginBonusData& data) {
    data_ = data;
    if (txtDay) txtDay->SetText(Utilities::TextFormat::Items(Text(Key::Days), {std::to_string(data.day)}));
    const bool diamond = data.type == LoginBonusData::Type::Diamond;
    const bool ticket = data.type == LoginBonusData::Type::EventTicket;
    if (imgDiamond) imgDiamond->gameObject()->SetActive(diamond);
    if (imgEventTicket) imgEventTicket->gameObject()->SetActive(ticket);
    if (txtBonusType && (diamond || ticket))
        txtBonusType->SetText(Text(diamond ? Key::Diamond : Key::EventTicket) + "\n×1");
    if (txtGet) {
        txtGet->SetText(Text(Key::Get));
        txtGet->gameObject()->SetActive(data.isGet);
    }
}

void LoginBonusRow::PlayGetAnimation(std::function<void()> onComplete) {
    // A row that is not today's, or has no stamp text, returns without running onComplete.
    if (!data_.isCurrent || !txtGet) return;
    OnComplete = std::move(onComplete);
    engine::GameObject* stamp = txtGet->gameObject();
    stamp->SetActive(true);
    // At zero scale the active stamp stays unseen during the one-second delay; OnStartAnimation
    // then enlarges it to three times its size, from which it shrinks into place.
    stamp->transform().localScale = {0, 0};
    engine::Tweens::ScaleTo(stamp, {1, 1}, 1.0f)
        .SetDelay(1.0f)
        .SetEase(engine::tween::Ease::EaseOutElastic)
        .OnStart(engine::BindWeak(this, [this] { OnStartAnimation(); }))
        .OnComplete(engine::BindWeak(this, [this] { OnCompleteAnimation(); }));
}

void LoginBonusRow::OnStartAnimation() {
    if (txtGet) txtGet->transform().localScale = {3, 3};
}

void LoginBonusRow::OnCompleteAnimation() {
    if (txtGet) txtGet->transform().localScale = {1, 1};
    if (OnComplete) OnComplete();
}
