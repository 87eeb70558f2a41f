// The information step, the tip and text-advertisement steps and the store-review prompt.
#include <memory>

#include "core/SystemManager.h"
#include "core/Utilities/Platform.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/PrefKey.h"
#include "core/net/DocumentAddress.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "platform/web/PageAddress.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/info/InformationDocument.h"
#include "ui/info/WebViewPanel.h"

namespace {

using Key = Tabula::Languages::rowIds;

// "yyMMddhhmmss": the hours are the 12-hour clock's, as the maker's server expects them.
std::string TimeStamp() { return engine::WallClock::Now().Format("yyMMddhhmmss"); }

// The reference is weak because the dialog may be gone before the reply comes; then there is
// nothing to do.
void Dismiss(const engine::WeakRef<DefaultDialog>& progress) {
    if (DefaultDialog* dialog = progress.Get()) dialog->Dismiss();
}

// Each way out passes Close on: the early returns call it here, and once a page is shown the panel
// holds it. A new early return must call it too, or the caller's flow stops.
void OpenInformationPanel(const std::string& documentAddress, const std::string& replyText,
                          const std::function<void()>& Close) {
    std::string why;
    const auto document = ui::info::ParseInformationDocument(replyText, &why);
    if (!document) {
        engine::Log::Warning("information: " + why + ": " + ui::info::LogExcerpt(replyText));
        Close();
        return;
    }
    const std::string page = ui::info::PageAddress(documentAddress, document->url, TimeStamp());
    // Stored before the showSplash test, so a document that shows no page can still change the
    // review setting. A document without the value leaves the stored one alone.
    if (document->review) engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, *document->review);
    // Only exactly 1 shows the page; 0 or 2 goes straight to Close.
    if (document->showSplash != 1) {
        Close();
        return;
    }
    // A page the document names must be https; one beside the document keeps its origin.
    const bool besideDocument = WWWKit::StaysBesideDocument(document->url);
    if (!besideDocument && platform::web::SchemeOf(page) != "https") {
        engine::Log::Warning("information: the page address is not https; no page is shown");
        Close();
        return;
    }
    WebViewPanel* panel = WebViewPanel::BuildWebViewPanel();
    panel->ShowWeb(page, document->close == 1, true, true, Close);
    const engine::Vec2 screen = platform::web::WebView::ScreenPixels();
    const auto insets = ui::info::InformationInsets(int(screen.x), int(screen.y), engine::kReferenceSize.y);
    panel->_webView->SetMargins(insets.left, insets.top, insets.right, insets.bottom);
}

}  // namespace

// The progress dialog stays up while the document loads, and one of the callbacks below takes it
// down. isSplashShow adds the CanShowInformation test; with false the document is requested
// regardless.
void DefaultUI::ShowInformation(bool isSplashShow, std::function<void()> Close) {
    // An empty Close becomes a no-op, so the paths below can call it without a test.
    if (!Close) Close = [] {};
    if (isSplashShow && !SystemManager::CanShowInformation()) {
        Close();
        return;
    }
    engine::WeakRef<DefaultDialog> progress;
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::PleaseWait))) {
        // The buttons are hidden: the reply or a failure dismisses this dialog, not the player. If
        // no dialog could be made, progress stays empty and the request still goes out.
        dialog->YesNoButton->SetActive(false);
        dialog->Show();
        progress = dialog;
    }
    // The stamp changes the address from second to second. Its hours repeat after noon: at
    // 15:04:05 it ends in 030405, just as at 03:04:05. The same stamped address is later the base
    // for the page's address.
    const std::string address =
        ui::info::WithTimeStamp(Utilities::PlayerSettingsValue::URL_INFORMATION_JSON(), TimeStamp());
    // One handler serves the three failure callbacks. It takes the progress dialog down before the
    // error dialog goes up, and hands Close to that dialog instead of calling it here.
    auto failed = [progress, Close] {
        Dismiss(progress);
        SystemManager::ShowNetWorkErrorDialog("", Close);
    };
    SystemManager::NetworkConnection(
        engine::WebAddress::Configured(address),
        [progress, Close, address](const std::shared_ptr<engine::WebRequest>& response) {
            Dismiss(progress);
            // A null response is read as empty text, so it takes the parser's path like other
            // replies.
            OpenInformationPanel(address, response ? response->text() : "", Close);
        },
        failed, [failed](const std::shared_ptr<engine::WebRequest>&) { failed(); }, failed);
}

// Two conditions must hold before the panel gets Close: tips are allowed now, and a panel is
// registered. If either fails, Close runs at once.
void DefaultUI::ShowTips(std::function<void()> Close) {
    if (!Close) Close = [] {};
    if (!SystemManager::CanShowTips()) {
        Close();
        return;
    }
    if (!engine::Hooks::Installed<TipsViewPanelPrefab>()) {
        engine::Log::Warning("tips: no tip panel is set up; skipped");
        Close();
        return;
    }
    engine::Hooks::Call<TipsViewPanelPrefab>(std::move(Close));
}

// Follows the same steps as ShowTips, with its own permission test and panel hook.
void DefaultUI::ShowTextAD(std::function<void()> Close) {
    if (!Close) Close = [] {};
    if (!SystemManager::CanShowTextAD()) {
        Close();
        return;
    }
    if (!engine::Hooks::Installed<TextADPanelPrefab>()) {
        engine::Log::Warning("text ads: no text-advertisement panel is set up; skipped");
        Close();
        return;
    }
    engine::Hooks::Call<TextADPanelPrefab>(std::move(Close));
}

namespace {

// Returns as soon as the dialog is set up; the answer arrives later through yes or no. If no
// dialog can be made, neither runs.
void ShowYesNo(Key question, std::function<void()> yes, std::function<void()> no) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, TabulaStringLocalize::GetLocalize(question));
    if (!dialog) return;
    dialog->SetButtonYes(TabulaStringLocalize::GetLocalize(Key::Yes), std::move(yes));
    dialog->SetButtonNo(TabulaStringLocalize::GetLocalize(Key::No), std::move(no));
    dialog->Show();
}

// Runs after yes to both questions. A platform without an entry in the address map opens no store
// page, but the thanks, the reward and the Reviewed mark still follow.
void ReviewGranted() {
    const auto pages = Utilities::PlayerSettingsValue::URL_APP_REVIEW();
    if (const auto it = pages.find(Utilities::Platform::OS()); it != pages.end()) engine::Application::OpenURL(it->second);
    if (DefaultDialog* thanks = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::ReviewThanks)))
        thanks->Show();
    // The reward needs a registered user's save. It is added before the header hook is called, so
    // a header that reads the save then finds the new amount.
    if (SystemManager::IsRegistedUser()) SystemManager::SaveData().AddDia(1);
    engine::Hooks::Call<DefaultUI::HeaderUpdateStateHook>();
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::Reviewed, 1);
}

}  // namespace

// Two questions in a row. Yes to the first leads to the reward question, and yes there to
// ReviewGranted. No to the first asks about improvements instead, and yes there calls SendMail.
// Reviewed is set only in ReviewGranted, so a no at either step leaves it as it was.
void DefaultUI::ShowAppReviewDialog() {
    ShowYesNo(
        Key::ReviewQuestion, [] { ShowYesNo(Key::ReviewReward, &ReviewGranted, {}); },
        [] { ShowYesNo(Key::AppImprove, &SystemManager::SendMail, {}); });
}
