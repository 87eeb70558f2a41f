// The item shop's purchase: paying, the card, and the meter filling level by level with
// the level-up shows, then the final check.
#include <algorithm>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/loop/Time.h"
#include "engine/widgets/Canvas.h"
#include "menus/common/MenuLinks.h"
#include "menus/items/ShoppingItems.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Levels.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"

using Key = Tabula::Languages::rowIds;
using Utilities::TextFormat::Amount;
using Utilities::TextFormat::Items;

namespace {

// Looked up afresh on each call and not stored, so no pointer to a canvas that has gone is kept.
// Callers must handle nullptr.
engine::GraphicRaycaster* MenuRaycaster() {
    engine::RectTransform* canvas = DefaultUI::MenuCanvas();
    return canvas ? canvas->gameObject()->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

// The link is held by the card, which names its item, so the card table is searched by item id.
const Tabula::IllustsRow* CardOf(const Tabula::ItemsRow& item) {
    return Tabula::Illusts::Instance().FindFirst(&Tabula::IllustsRow::_Item, item._ItemID);
}

}  // namespace

// While the meter runs no menu takes taps; however the step ends (done, the menu
// destroyed, the routine cut off), the taps come back.
struct MeterInputGuard {
    // Weak, because the guard lives in the routine's frame and may be released after the menu is
    // gone.
    engine::WeakRef<ShoppingItems> menu;
    bool active = false;
    explicit MeterInputGuard(ShoppingItems* owner) : menu(owner) {
        if (auto* raycaster = MenuRaycaster()) {
            raycaster->SetEnabled(false);
            active = true;
            owner->raycasterOff_ = true;
        }
    }
    void Release() {
        // Makes a second call do nothing: AnimationMeter() releases by hand, and the destructor
        // runs afterwards.
        if (!active) return;
        active = false;
        if (auto* raycaster = MenuRaycaster()) raycaster->SetEnabled(true);
        if (menu) menu->raycasterOff_ = false;
    }
    ~MeterInputGuard() { Release(); }
    // A copy would switch the input back on when it died, while the first guard was still meant to
    // hold it off.
    MeterInputGuard(const MeterInputGuard&) = delete;
    MeterInputGuard& operator=(const MeterInputGuard&) = delete;
};

void ShoppingItems::OnDestroy() {
    // The input is given back only if this menu's meter took it.
    if (raycasterOff_)
        if (auto* raycaster = MenuRaycaster()) raycaster->SetEnabled(true);
    raycasterOff_ = false;
    // A flow cut off half way still credits its points, levels and threads.
    if (SystemManager::IsRegistedUser()) {
        if (SystemManager::SurplusAppealPoint() > 0) SystemManager::CheckSurplusAppealPoint();
        // A card id below 24 opens a thread under "Items", from 24 on under "Special": 23 goes to
        // the first, 24 to the second.
        if (SpecialEventItemID != 0)
            SystemManager::SaveData().LineData.SetItem(SpecialEventItemID < 24 ? "Items" : "Special", SpecialEventItemID);
    }
    SpecialEventItemID = 0;
    // This flag lives outside the menu, so it would carry over into the next opening if it were
    // not cleared.
    SystemManager::IsLevelUP = false;
}

void ShoppingItems::PurchaseItem(const Tabula::ItemsRow& item, bool isMoney) {
    auto& save = SystemManager::SaveData();
    // The buttons follow the money, but a price no longer covered buys nothing.
    if (isMoney ? save.Money < item._GameMoney : save.Dia < item._PurchaseMoney) {
        engine::Log::Warning("Item " + std::to_string(item._ItemID) + " not bought: it is not affordable now");
        if (itemDetail) itemDetail->ShowWithItem(item);
        return;
    }
    if (isMoney) {
        save.Money -= item._GameMoney;
        save.PurchaseItem(item);
    } else {
        save.Dia -= item._PurchaseMoney;
    }
    std::string notice;
    // Only an item with a Dia price can bring a card, whichever currency paid for it. The card
    // must still be locked, so buying the item again adds neither the notice nor a thread.
    if (item._PurchaseMoney > 0)
        if (const Tabula::IllustsRow* card = CardOf(item);
            card && Utilities::ExtendObject::State(*card) == Utilities::IllustState::Lock) {
            save.UnlockIllust(card->_IllustsID, Utilities::IllustState::New);
            notice = "\n" + TabulaStringLocalize::GetLocalize(Key::OpenAlbumScreen);
            // Remembered, not acted on yet: the chat thread opens in PurchaseFinised(), or in
            // OnDestroy() if the menu goes first.
            SpecialEventItemID = card->_IllustsID;
        }
    UpdateMoneyText();
    if (itemDetail) itemDetail->ShowWithItem(item);
    // Set before the dialog appears, so that closing the menu while it is open still credits the
    // points through OnDestroy().
    SystemManager::SurplusAppealPoint() = item._AppealPoint;
    // The meter starts when the dialog is answered. If no dialog can be made, it starts at once,
    // so the paid points are not held up.
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::Purchased) + notice)) {
        dialog->SetButtonYes("", engine::BindWeak(this, [this] { PurchaseCompletion(); }));
        dialog->Show();
    } else {
        PurchaseCompletion();
    }
    if (isMoney && TutorialManager::GetScene() == TutorialManager::Scene::AppealUping) {
        TutorialManager::NextScene();
        DefaultUI::ResetSpotlightUI(nullptr);
        DefaultUI::SetActiveBlack(false);
    }
}

// Runs once per level. With 90 points, thresholds 100, 250 and 500, and 200 bought, the first pass
// adds 10 and the second 150, each ending in a level-up. The third finds 40 left, too few for the
// next level, and finishes.
void ShoppingItems::PurchaseCompletion() {
    const auto& save = SystemManager::SaveData();
    const auto [cur, next] = AppealLevels();
    if (!cur || !next) {
        PurchaseFinised();
        return;
    }
    const std::int32_t surplus = std::max(SystemManager::SurplusAppealPoint(), 0);
    // The sum is made in 64 bits so it cannot overflow. Reaching the threshold exactly counts as a
    // level-up.
    if (std::int64_t(save.AppealPoint) + surplus < next->_AppealPoint) {
        StartCoroutine(AnimationMeter(surplus, engine::BindWeak(this, [this] { PurchaseFinised(); })));
        return;
    }
    const std::int32_t add = next->_AppealPoint - save.AppealPoint;
    const std::int32_t target = next->_LevelID;
    StartCoroutine(AnimationMeter(add, engine::BindWeak(this, [this, target] { LevelUpStep(target); })));
}

// Only draws: the save is not touched here, and the completion does the crediting. With nothing to
// add or no next level, the completion runs at once, without animation.
engine::Routine ShoppingItems::AnimationMeter(std::int32_t addPoint, Utilities::VoidDelegate completion) {
    const auto [cur, next] = AppealLevels();
    if (addPoint == 0 || !cur || !next) {
        if (completion) completion();
        co_await engine::WaitForNextFrame{};
        co_return;
    }
    const std::int32_t start = SystemManager::SaveData().AppealPoint - cur->_AppealPoint;
    const std::int32_t span = next->_AppealPoint - cur->_AppealPoint;
    const std::int32_t finish = start + addPoint;
    const std::string& pattern = TabulaStringLocalize::GetLocalize(Key::StatusNextLevel);
    MeterInputGuard guard(this);
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime();
        const float shown = float(start) + float(addPoint) * t;
        SetMeter(shown, span, Items(pattern, {Amount(std::int64_t(std::lround(shown))), Amount(span)}));
        co_await engine::WaitForNextFrame{};
    }
    // The last frame can carry t past 1, so the exact end value is written once more.
    SetMeter(float(finish), span, Items(pattern, {Amount(finish), Amount(span)}));
    // Released before the completion, which can lead to a dialog or another meter step. The
    // destructor then has nothing left to do and cannot undo the input lock of a later step.
    guard.Release();
    if (completion) completion();
    co_await engine::WaitForNextFrame{};
}

void ShoppingItems::LevelUpStep(std::int32_t targetLevel) {
    auto& save = SystemManager::SaveData();
    // What is left to the threshold is read now: a save during the step may have
    // credited the points (and the level) already.
    if (const Tabula::LevelsRow* target = Tabula::Levels::Instance().Find(targetLevel); target && save.AppealLevel < targetLevel) {
        // Adds no more than is pending. With a threshold of 250, 240 saved and 30 pending, it
        // credits 10 and leaves 20 for the next pass.
        const std::int32_t add = std::min(target->_AppealPoint - save.AppealPoint, SystemManager::SurplusAppealPoint());
        if (add > 0) {
            save.AddAppealPoint(add);
            SystemManager::SurplusAppealPoint() -= add;
        }
    }
    // If the level is still short of the target, the flow ends here without a card or a show, and
    // PurchaseFinised() credits the rest.
    if (save.AppealLevel < targetLevel) {
        PurchaseFinised();
        return;
    }
    // The level number serves as the id of both the card and the chat thread below.
    save.UnlockIllust(targetLevel, Utilities::IllustState::New);
    UpdateAppeal();
    save.LineData.SetItem("Level", targetLevel);
    menus::link::UpdateLineBadge();
    SystemManager::IsLevelUP = true;
    SoundManager::PlaySE(SE::Level_Up);
    // The loop closes here: PurchaseCompletion() is handed over as the callback and reads the new
    // level and the remaining points afresh.
    menus::link::ShowLevelUpIllust(engine::BindWeak(this, [this] { PurchaseCompletion(); }));
}

// The end of each purchase. The rest is credited before UpdateAppeal(), so the meter shows the
// final total, and the surplus is zeroed so OnDestroy() does not credit it again.
void ShoppingItems::PurchaseFinised() {
    auto& save = SystemManager::SaveData();
    if (SystemManager::SurplusAppealPoint() > 0) save.AddAppealPoint(SystemManager::SurplusAppealPoint());
    SystemManager::SurplusAppealPoint() = 0;
    UpdateAppeal();
    CheckLevelUP();
    menus::link::UpdateHeader();
    if (SpecialEventItemID != 0) {
        save.LineData.SetItem(SpecialEventItemID < 24 ? "Items" : "Special", SpecialEventItemID);
        menus::link::UpdateLineBadge();
        // Cleared so that OnDestroy() does not set the same thread again.
        SpecialEventItemID = 0;
    }
}

// Does nothing unless a level was gained, and clears the flag first so the closing runs once. The
// birthday effect comes before the other cases and leads to the dialog; the tutorial takes the
// dialog's place.
void ShoppingItems::CheckLevelUP() {
    if (!SystemManager::IsLevelUP) return;
    SystemManager::IsLevelUP = false;
    if (!menus::link::IsCharacterChangeWait())
        menus::link::PlayHeroineLoop(SystemManager::SaveData().PlayerAnimation(TevriAnimeState::Normal));
    if (SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Birthday) == SystemManager::SpecialEvent::Birthday) {
        menus::link::ShowSpecialEffect(SystemManager::SpecialEvent::Birthday, [] { ShowLevelUpDialog(); });
        return;
    }
    if (TutorialManager::GetScene() == TutorialManager::Scene::AppealUped) {
        menus::link::ShowTutorial();
        return;
    }
    ShowLevelUpDialog();
}

// Static, and its button callback captures nothing, so both still work when the menu is gone, as
// it may be once CloseMenus() has run.
void ShoppingItems::ShowLevelUpDialog() {
    const std::string text = "<size=54>" + TabulaStringLocalize::GetLocalize(Key::CharmLevelUp) + "</size><size=48>\n" +
                             TabulaStringLocalize::GetLocalize(Key::OpenChatScreen) + "</size>";
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, text);
    if (!dialog) return;
    dialog->SetButtonYes(TabulaStringLocalize::GetLocalize(Key::Yes), [] {
        DefaultUI::CloseMenus();
        menus::link::ShowChat();
    });
    dialog->Show();
}
