// The phone with its dialog chain, the money-milestone events and the sibling title's visit.
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Customers.h"
#include "ui/dialog/DefaultDialog.h"

namespace {

using Key = Tabula::Languages::rowIds;
using Event = SystemManager::SpecialEvent;

const std::string& L(Key key) { return TabulaStringLocalize::GetLocalize(key); }

std::string CountLines(std::int32_t count) {
    // The count stands larger (54) than the words around it (40).
    return "<size=40>" + L(Key::CanCallTimes) + "\n" + L(Key::After) + "</size>" + "<size=54> " +
           Utilities::TextFormat::Amount(count) + " </size>" + "<size=40>" + L(Key::Time) + "</size>";
}

// The floor's curtain, as a routine awaits it.
engine::Completion Curtain(bool open) {
    // The awaiting routine resumes when done is called. The curtain holds one pending finish, so
    // another curtain call made before that would replace done and leave the routine waiting.
    return engine::Completion{[open](std::function<void()> done) {
        if (open) shopfloor::shell::CurtainOpen(1.0f, std::move(done));
        else shopfloor::shell::CurtainClose(1.0f, std::move(done));
    }};
}

}  // namespace

// One flag picks both the caption and the balance under it, so the two agree: Dia for the diamond
// text, EventTicket otherwise.
std::string GameLogic::PhoneText(bool diamond) const {
    const ::SaveData& save = SystemManager::SaveData();
    return "<size=52>" + L(diamond ? Key::DastrelCallingDiamond : Key::DastrelCalling) + "\n</size>" +
           CountLines(diamond ? save.Dia : save.EventTicket);
}

void GameLogic::OnClickPhone() {
    if (rotation_.IsBusy()) return;
    SoundManager::PlaySE(SE::System_OK);
    const bool phoneTutorial = TutorialManager::GetScene() == TutorialManager::Scene::Phone;
    // The tutorial's Phone scene decides first, whatever the tickets. Outside it, 2 tickets give
    // YesNo and 0 give Events.
    const DialogStyle style = phoneTutorial                               ? DialogStyle::OK
                              : SystemManager::SaveData().EventTicket > 0 ? DialogStyle::YesNo
                                                                          : DialogStyle::Events;
    DefaultDialog* dialog = DefaultDialog::Instantiate(style, PhoneText(false));
    if (!dialog) return;
    // Reached only with a dialog in hand, so the tutorial does not move on when none could be
    // made.
    if (phoneTutorial) {
        extras_.EnableButton(false, ButtonIndex::Phone);
        shopfloor::shell::CloseTutorial();
        shopfloor::shell::ResetSpotlightUI();
        TutorialManager::NextScene();
    } else {
        dialog->SetButtonEvent(L(Key::DiamondCalling), engine::BindWeak(this, [this] { PhoneDiaDialog(PhoneText(true)); }));
    }
    dialog->SetButtonYes("", engine::BindWeak(this, [this] { PhoneTicketYes(); }));
    dialog->Show();
}

void GameLogic::PhoneTicketYes() {
    // A change may have begun while the dialog was open.
    if (rotation_.IsBusy()) return;
    // The balance is read again at the tap. Nothing is spent here: ChangeCompletion takes the
    // ticket once the new customer's figure is in place.
    if (SystemManager::SaveData().EventTicket > 0) {
        ChangeCustomer(CustomerMode::Event_Ticket, nullptr);
        return;
    }
    const std::string text = "<size=52>" + L(Key::NoItems) + "\n" + L(Key::CallUsingOneDIamond) + "\n" +
                             L(Key::DastrelCalling) + "\n</size>" + CountLines(SystemManager::SaveData().Dia);
    PhoneDiaDialog(text);
}

// Reached from the diamond button and from a Yes without tickets; the text differs, the check
// after Yes is the same.
void GameLogic::PhoneDiaDialog(const std::string& text) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, text);
    if (!dialog) return;
    dialog->SetButtonYes("", engine::BindWeak(this, [this] { PhoneDiaCheck(); }));
    dialog->Show();
}

void GameLogic::PhoneDiaCheck() {
    if (rotation_.IsBusy()) return;
    // Checked only now, since the dialog before it also opens with no diamonds. The diamond itself
    // is taken in ChangeCompletion.
    if (SystemManager::SaveData().Dia > 0) {
        ChangeCustomer(CustomerMode::Event_Dia, nullptr);
        return;
    }
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, L(Key::NoDiamonds));
    if (!dialog) return;
    dialog->SetButtonYes("", [] { shopfloor::shell::ShowDiaItems(); });
    dialog->Show();
}

SystemManager::SpecialEvent GameLogic::CheckSpecialEvent() {
    // One event per change: with both due, the lower amount is returned and the higher one is left
    // for a later check.
    if (SystemManager::SpecialEventCheck(Event::TargetAmount_100000000) != Event::Noting) return Event::TargetAmount_100000000;
    if (SystemManager::SpecialEventCheck(Event::TargetAmount_300000000) != Event::Noting) return Event::TargetAmount_300000000;
    return Event::Noting;
}

// Takes the place of NormalEntrance and starts with the curtain still closed. The show has it
// opened once the floor is covered; afterwards it closes again so that the heroine is brought back
// unseen, then opens.
engine::Routine GameLogic::PlaySpecialEvent(SystemManager::SpecialEvent specialEvent, std::function<void()> Finish) {
    shopfloor::shell::SetActiveBlack(false);
    while (shopfloor::shell::IsOpenMenus()) co_await engine::WaitForNextFrame{};
    SystemManager::SaveData().UnlockIllust(std::int32_t(specialEvent), Utilities::IllustState::New);
    SystemManager::SaveData().LineData.SetItem("Event", std::int32_t(specialEvent));
    co_await engine::Completion{[specialEvent](std::function<void()> done) {
        shopfloor::shell::ShowSpecialEffect(
            specialEvent, [] { shopfloor::shell::CurtainOpen(1.0f, nullptr); }, std::move(done));
    }};
    co_await Curtain(false);
    // ChangeCompletion hid this area before starting the routine.
    if (scene_.charactersArea) scene_.charactersArea->SetActive(true);
    // The end of this track 2 animation frees the floor: OnCompletePlayerAnimation then clears the
    // busy flag.
    if (scene_.animeCharacter && scene_.animeCharacter->HasData())
        scene_.animeCharacter->state().SetAnimation(2, SystemManager::SaveData().PlayerAnimation(TevriAnimeState::In), false);
    extras_.UpdateLineBadge();
    co_await engine::WaitForSeconds{0.5f};
    co_await Curtain(true);
    if (Finish) Finish();
}

void GameLogic::OnSalvora1Installed() {
    // The picture is unlocked at once; the visit has to wait for a change already under way.
    SystemManager::SaveData().UnlockIllust(std::int32_t(Event::Salvora_Tevri), Utilities::IllustState::New);
    StartCoroutine(InstalledEventWait());
}

engine::Routine GameLogic::InstalledEventWait() {
    while (rotation_.IsBusy()) co_await engine::WaitForNextFrame{};
    const Tabula::CustomersRow* tevri = Tabula::Customers::Instance().FindFirst(Utilities::ExtendObject::IsCustomerTevri);
    ChangeCustomer(CustomerMode::Normal, tevri);
    co_await engine::WaitForNextFrame{};
    while (rotation_.IsBusy()) co_await engine::WaitForNextFrame{};
    // The visitor's change has ended and the curtain was told to open, so the show needs neither
    // callback.
    shopfloor::shell::ShowSpecialEffect(Event::Salvora_Tevri, nullptr, nullptr);
}
