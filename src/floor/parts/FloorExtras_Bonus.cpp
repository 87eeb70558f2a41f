// The floor's two bonuses: the once-a-day share bonus behind the Sales button, and the
// rewarded video behind the Movie button, which shakes and rings while it is on offer.
#include "core/TutorialManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/tween/Tweens.h"
#include "floor/GameLogic.h"
#include "floor/parts/FloorExtras.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"

namespace {

using Key = Tabula::Languages::rowIds;
// The reference comes straight from the localize table, so callers that join texts build their own
// string from it.
const std::string& Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

bool InSalesTutorial() { return TutorialManager::GetScene() == TutorialManager::Scene::Sales; }

// The tutorial's share step ends once, whichever way the dialog went.
void AdvanceSalesTutorial() {
    // Both the share result and the dialog's Yes button can lead here. Once NextScene has left
    // Sales, a second call stops at this check and cannot skip a scene.
    if (!InSalesTutorial()) return;
    TutorialManager::NextScene();
    if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
}

}  // namespace

namespace shopfloor {

// Only opens the dialog and hands it the text to share. The bonus is paid in ShareCompletion, once
// the dialog reports a result.
void FloorExtras::OnClickShare() {
    // FloorTutorial::Finish lit the Sales button and turned the black layer on for this tap; both
    // go before the dialog appears.
    if (InSalesTutorial()) {
        DefaultUI::ResetSpotlightUI(nullptr);
        DefaultUI::SetActiveBlack(false);
    }
    SoundManager::PlaySE(SE::System_OK);
    const std::string message = "<size=52>" + Text(Key::TutorialWaiterMessage1) + "\n</size><size=40>" +
                                Text(Key::TutorialWaiterMessage2) + "</size>";
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Share, message);
    if (!dialog) return;
    if (dialog->shareItems) dialog->shareItems->ShareText(Text(Key::AppDescLink));
    dialog->ShareCompletion(engine::BindWeak(&floor_, [this](bool isSucceeded, Utilities::ShareType) { ShareCompletion(isSucceeded); }));
    // In the tutorial the Yes button also moves on, so the player can get past this step without a
    // share being reported.
    if (InSalesTutorial()) dialog->SetButtonYes("", [] { AdvanceSalesTutorial(); });
    dialog->Show();
}

// The bonus needs both a successful share and a bonus still due, so a second share pays nothing
// once it is taken. The tutorial step moves on even after a failed share.
void FloorExtras::ShareCompletion(bool isSucceeded) {
    SaveData& save = SystemManager::SaveData();
    if (isSucceeded && save.IsShareBonus()) {
        if (engine::Button* sales = Scene().Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(false);
        save.TakeShareBonus();
        UpdateEventTicketBadge();
    }
    AdvanceSalesTutorial();
}

void FloorExtras::CheckMovieEvent() {
    if (!SystemManager::SaveData().CanMovieEvent()) {
        isMoveAdVibeMode_ = false;  // the button keeps whatever it shows
        return;
    }
    SystemManager::CallWaitForSeconds(&floor_, 1.0f, [this] { ShowMovieButton(); });
}

void FloorExtras::ShowMovieButton() {
    engine::Button* movie = Scene().Button(ButtonIndex::Movie);
    if (movie) movie->gameObject()->SetActive(true);
    SaveData& save = SystemManager::SaveData();
    // The button can be on show without shaking. This flag is what IsMovieShaking reports, so it
    // is set on each pass, also back to false.
    isMoveAdVibeMode_ = save.CanMovieVibration();
    if (!isMoveAdVibeMode_) return;
    save.PlayMovieVibration();
    if (movie) {
        // An earlier shake may still be running when the floor resumes again within its 10
        // seconds; two at once would both turn the button.
        movieShake_.Kill();
        movieShake_ = engine::Tweens::ShakeRotation(movie->gameObject(), MovieVibrationDegrees, MovieVibrationSeconds)
                          .OnComplete(engine::BindWeak(&floor_, [this] { PhoneShakeFisnished(); }));
    }
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
}

void FloorExtras::PhoneShakeFisnished() {
    // A tap can come in the middle of the shake, and a killed tween leaves the button tilted, so
    // its angle is put back to 0.
    if (movieShake_.IsActive()) {
        movieShake_.Kill();
        if (engine::Button* movie = Scene().Button(ButtonIndex::Movie)) movie->gameObject()->transform().localRotation = 0;
    }
    isMoveAdVibeMode_ = false;
    SoundManager::StopLoopSE();
}

void FloorExtras::OnClickMovieAd() {
    PhoneShakeFisnished();
    DefaultUI::MessageText(Text(Key::MovieMessageTitle), engine::BindWeak(&floor_, [this] {
        DefaultUI::CloseTutorial();
        DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, Text(Key::MovieMessage));
        if (!dialog) return;
        dialog->SetButtonYes(Text(Key::MovieWatch), engine::BindWeak(&floor_, [this] {
            SystemManager::MovieAdStart(
                engine::BindWeak(&floor_, [this](MovieAdStatus status) {
                    // Either callback can lead to the reward: this one on FinishedPlaying, the
                    // other on true. Any other status, or false, pays nothing.
                    if (status == MovieAdStatus::FinishedPlaying) MovieSuccess();
                }),
                // Our ad layer also reports a view that ended without its reward (false).
                engine::BindWeak(&floor_, [this](bool rewarded) {
                    if (rewarded) MovieSuccess();
                }));
        }));
        dialog->SetButtonNo(Text(Key::MoveClose), nullptr);
        dialog->Show();
    }), true);
}

void FloorExtras::MovieSuccess() {
    SaveData& save = SystemManager::SaveData();
    save.PlayMovieEvent();
    if (engine::Button* movie = Scene().Button(ButtonIndex::Movie)) movie->gameObject()->SetActive(false);
    save.EventTicket += 1;
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, Text(Key::MoveReward))) dialog->Show();
    // Must follow the increment, as the badge reads the saved count: from 0 tickets the hidden
    // badge comes on and shows 1.
    UpdateEventTicketBadge();
}

}  // namespace shopfloor
