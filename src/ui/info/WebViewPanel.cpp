/*
 * Shows a web page on a card with a Close button and an optional check box, and tells the caller
 * when it is closed. BuildWebViewPanel makes the nodes, then ShowWeb attaches the panel to the
 * notice canvas, sets the web view's handlers and starts loading. The page appears only once
 * loading succeeds. The Close button, the back key, a pause of the application, a message from the
 * page and a failed load all end in CloseNow, which runs the caller's callback once and then
 * removes the panel.
 */
#include "ui/info/WebViewPanel.h"

#include "core/SystemManager.h"
#include "core/Utilities/Platform.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "platform/Reachability.h"
#include "platform/web/PageAddress.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/info/PanelCanvas.h"
#include "ui/look/PanelParts.h"
#include "ui/look/ShellLook.h"

namespace {

using Key = Tabula::Languages::rowIds;

// The page area in reference units: 900 x 750, its top 485 below the top of the screen.
constexpr engine::Rect kPageArea{90, 1920 - 485 - 750, 900, 750};
// The card's foot, under the check box and the Close button.
constexpr float kFrameBottom = 340;

}  // namespace

// Both tapped links and addresses sent by the page's messages pass through here, so the https rule
// holds for either. The log line leaves the address out.
void OpenDocumentLink(const std::string& url) {
    if (platform::web::SchemeOf(url) != "https") {
        engine::Log::Warning("a link that is not https is not opened");
        return;
    }
    engine::Application::OpenURL(url);
}

// The root is made without a parent; ShowWeb moves it to the canvas.
WebViewPanel* WebViewPanel::BuildWebViewPanel() {
    engine::GameObject* root = engine::GameObject::Create("WebViewPanel");
    root->transform().StretchToParent();
    auto* panel = root->AddComponent<WebViewPanel>();
    ui::look::Backdrop(root);

    // One opaque card holds the page, the check box and the button, so nothing of the screen
    // behind (the start-up's meter) shows between them.
    const engine::Rect frame{kPageArea.x - 30, kFrameBottom, kPageArea.width + 60, kPageArea.yMax() + 30 - kFrameBottom};
    // The card runs from x 60 to 1020 and from y 340 to 1465, measured from the bottom: 30 beyond
    // the page at the sides and top, and far enough below it for the controls.
    engine::GameObject* frameNode = ui::look::PlacedNode("Frame", root, frame);
    frameNode->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kPlum.WithAlpha(1), ui::look::kGold, 40, 5});

    engine::GameObject* page = ui::look::PlacedNode("WebView", root, kPageArea);
    panel->_webView = page->AddComponent<platform::web::WebView>();

    // The row covers y 570 to 670, between the page's lower edge at 685 and the top of the Close
    // button at 390 + 130 = 520.
    auto row = ui::look::MakeCheckBoxRow(root, {kPageArea.x + 60, kPageArea.y - 115, kPageArea.width - 120, 100},
                                         TabulaStringLocalize::GetLocalize(Key::DontDisplayToday), panel->ColorOff);
    panel->Toggle = row.row;
    panel->imgCheckbox = row.box;
    panel->txtCheckbox = row.label;
    row.button->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickCheckbox(); }));

    panel->btnClose = ui::look::LabelledButton("CloseButton", root, {340, kFrameBottom + 50, 400, 130}, ui::look::kCancelButton,
                                               TabulaStringLocalize::GetLocalize(Key::Close));
    panel->btnClose->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickWebClose(); }));
    return panel;
}

void WebViewPanel::ShowWeb(const std::string& url, bool isShowClose, bool isShowCheckBox, bool isNextOpenBrowser,
                           std::function<void()> closed) {
    // Without an interface root the panel stays where it is. The transform is reset afterwards so
    // that it fills its new parent.
    if (engine::RectTransform* canvas = ui::PanelCanvas()) gameObject()->SetParent(canvas->gameObject(), false);
    auto& t = gameObject()->transform();
    t.localScale = {1, 1};
    t.anchoredPosition = {0, 0};
    t.StretchToParent();
    _closed = std::move(closed);
    if (!platform::Reachability::IsReachable()) return;

    myRectTransform = &t;
    _isShowCheckBox = isShowCheckBox;
    // Only Android hands tapped links to the browser; this build is the Android one.
    if (Utilities::Platform::OS() == "Android" && isNextOpenBrowser)
        _webView->onLoadBegin = [this](const std::string& address) { return OnLoadBegine(address); };
    // The handlers are set before LoadURL, so none of the load's events can come too early for
    // them.
    _webView->onLoadComplete = [this](bool ok, const std::string& error) { OnLoadComplete(ok, error); };
    _webView->onReceivedMessage = [this](const platform::web::WebViewMessage& m) { OnReceivedMessage(m); };
    // Update handles the back key by closing the panel.
    _webView->SetBackButtonEnabled(false);

    // Must be set before loading: OnLoadBegine compares each address with it, and the first load
    // would otherwise be taken for a tapped link and sent to the browser.
    defaultURL = url;
    _webView->LoadURL(url, true);
    btnClose->gameObject()->SetActive(isShowClose);
    // Hidden until the page has loaded; OnLoadComplete shows it if it was asked for.
    Toggle->SetActive(false);
}

bool WebViewPanel::OnLoadBegine(const std::string& url) {
    // The comparison is exact. Any other address counts as a link, goes to OpenDocumentLink and is
    // not loaded in the panel.
    if (url == defaultURL) return true;
    OpenDocumentLink(url);
    return false;
}

void WebViewPanel::OnLoadComplete(bool success, const std::string& errorMessage) {
    if (!success) {
        engine::Log::Warning("Something wrong in webview loading: " + errorMessage);
        // Start-up and the tutorial's end wait for Close; an empty panel would hold them.
        CloseNow(false);
        return;
    }
    _webView->Show();
    if (_isShowCheckBox) Toggle->SetActive(true);
}

void WebViewPanel::OnReceivedMessage(const platform::web::WebViewMessage& message) {
    // Messages with another path are ignored. "open_url" closes the panel first, so the caller's
    // callback has run before the browser opens; without a "url" argument it only closes.
    if (message.path != "open_url") return;
    OnClickWebClose();
    if (const auto it = message.args.find("url"); it != message.args.end()) OpenDocumentLink(it->second);
}

void WebViewPanel::OnClickWebClose() { CloseNow(true); }

void WebViewPanel::CloseNow(bool withSound) {
    // Several ways of closing can follow one another: opening a link may pause the application,
    // which asks to close again. Only the first request gets through, so the callback and the
    // sound are not repeated.
    if (closing_) return;
    closing_ = true;
    if (withSound) SoundManager::PlaySE(SE::System_Cancel);
    _webView->Hide();
    _webView->Stop();
    if (_closed) {
        // Moved to a local first, so the panel no longer holds the callback while it runs.
        auto closed = std::move(_closed);
        _closed = nullptr;
        closed();
    }
    // Closing can start inside one of the web view's own callbacks, such as OnLoadComplete, so the
    // objects are kept a moment longer to let that call return.
    SystemManager::CallWaitForSeconds(this, 0.01f, [this] { engine::Destroy(gameObject()); });
}

void WebViewPanel::OnClickCheckbox() {
    isOnCheck = !isOnCheck;
    SoundManager::PlaySE(isOnCheck ? SE::System_OK : SE::System_Cancel);
    ui::look::ShowCheckBox(*imgCheckbox, *txtCheckbox, isOnCheck, isOnCheck ? ColorOn : ColorOff);
    // Stored at each tap and not on closing, so the choice holds whichever way the panel goes
    // away.
    SystemManager::SetInformation(isOnCheck);
}

// The count covers a panel from Awake to its destruction, including the short wait after it
// closes.
void WebViewPanel::Awake() { ++liveCount_; }

void WebViewPanel::OnDestroy() { --liveCount_; }

void WebViewPanel::Update() {
    if (engine::Input::BackKeyReleased()) OnClickWebClose();
}

void WebViewPanel::OnApplicationPause(bool paused) {
    // Only going into the background closes the panel; coming back does nothing here.
    if (paused) OnClickWebClose();
}
