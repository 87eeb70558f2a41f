// The movie-interstitial offer at a normal change: the waiter asks, a dialog answers,
// and the new customer may start with a full table.
#include "core/sound/SoundManager.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Shops.h"
#include "ui/dialog/DefaultDialog.h"

namespace {

using Key = Tabula::Languages::rowIds;

// The wait runs in real time, so a slowed or stopped game clock doesn't stretch it. giveUp holds a
// plain pointer to the floor, so the weak reference has to be tested after the wait: if the floor
// has gone by then, giveUp must not run.
engine::Routine AnswerTimeout(engine::WeakRef<GameLogic> floor, std::function<void()> giveUp) {
    co_await engine::WaitForSecondsRealtime{GameLogic::MovieAnswerTimeout};
    if (floor) giveUp();
}

}  // namespace

// Control passes from the waiter's message to the dialog, then through one of its buttons to
// AfterMovieOffer, which lets the customer change go on. A new way out of the dialog must end
// there too, or the change stays waiting.
void GameLogic::MovieInterstitialOffer() {
    shopfloor::shell::SetEffectCameraDepth(88);
    shopfloor::shell::MessageText(
        TabulaStringLocalize::GetLocalize(Key::InterstialAdStartBoy), engine::BindWeak(this, [this] {
            shopfloor::shell::CloseTutorial();
            DefaultDialog* dialog =
                DefaultDialog::Instantiate(DialogStyle::Events, TabulaStringLocalize::GetLocalize(Key::InterstialAdStartDialog));
            if (!dialog) {
                // With no dialog there is no button to press, so the offer counts as declined.
                AfterMovieOffer(false);
                return;
            }
            dialog->SetButtonYes(TabulaStringLocalize::GetLocalize(Key::Yes), engine::BindWeak(this, [this] {
                                     // One offer can be answered by the ad closing, the ad
                                     // failing, the second callback or the timeout. They all carry
                                     // this serial, and TakeOfferAnswer decides whether an answer
                                     // still counts. Otherwise a close followed by the second
                                     // callback would fill the table and start the entrance twice.
                                     const int serial = rotation_.AskOffer();
                                     const auto answer = [this, serial](bool fullTable) {
                                         if (rotation_.TakeOfferAnswer(serial)) AfterMovieOffer(fullTable);
                                     };
                                     shopfloor::shell::MovieInterstitialAdStart(
                                         engine::BindWeak(this,
                                                          [this, serial, answer](MovieAdStatus status) {
                                                              // This mark is what the timeout reads. A start is
                                                              // not an answer, so the offer stays open until the
                                                              // close or a failure.
                                                              if (status == MovieAdStatus::StartPlaying) rotation_.OfferPlaying(serial);
                                                              if (status == MovieAdStatus::AdClose) answer(true);
                                                              else if (status == MovieAdStatus::FailedPlaying) answer(false);
                                                          }),
                                         engine::BindWeak(this, [answer](bool) { answer(true); }));
                                     // An ad that never starts must not hold the change; one that
                                     // plays is waited for to its end, however long it is.
                                     StartCoroutine(AnswerTimeout(this, [this, answer] {
                                         if (!rotation_.IsOfferPlaying()) answer(false);
                                     }));
                                 }));
            dialog->SetButtonNo("", engine::BindWeak(this, [this] { AfterMovieOffer(false); }));
            dialog->SetButtonEvent(TabulaStringLocalize::GetLocalize(Key::DontDisplayToday), engine::BindWeak(this, [this] {
                                       SystemManager::SaveData().DontDisplayTodayMovieInterstital();
                                       AfterMovieOffer(false);
                                   }));
            dialog->Show();
        }),
        true);
}

void GameLogic::AfterMovieOffer(bool fullTable) {
    if (fullTable) {
        // The reward: the new customer starts with a full table (shown only, the change
        // is still under way).
        const Tabula::ShopsRow* shop = SystemManager::SaveData().CurrentShop();
        // Without a current shop nothing is placed. Calls that find no free area do nothing, so
        // orders already on the table are harmless: with 14 calls and 10 areas free, the last four
        // are lost.
        for (std::int32_t i = 0; shop && i < shop->_TableSize; ++i) RandomSetProduct();
    }
    SystemManager::CallWaitForSeconds(this, 1.0f, [this] { NormalEntrance(); });
}
