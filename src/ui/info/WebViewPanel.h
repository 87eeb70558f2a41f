#pragma once
// The information page: an in-app web view over the menus with a close button and a
// not-today check box. ShowWeb opens it; every way out (the button, the back key, pausing
// the game, a page message "open_url", a page that fails to load) runs the caller's
// closed action exactly once and removes the panel.
#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/web/WebView.h"

class WebViewPanel : public engine::Component {
public:
    // Wired by BuildWebViewPanel.
    platform::web::WebView* _webView = nullptr;
    engine::Image* imgCheckbox = nullptr;
    engine::Text* txtCheckbox = nullptr;
    engine::Button* btnClose = nullptr;
    engine::GameObject* Toggle = nullptr;
    std::function<void()> _closed;
    bool _isShowCheckBox = true;
    engine::RectTransform* myRectTransform = nullptr;
    bool isOnCheck = false;
    engine::Color ColorOn{1.0f, 0.9098039f, 0.0f, 1.0f};
    engine::Color ColorOff{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};
    std::string defaultURL;

    // A new panel on no canvas yet, its page area 900 x 750 reference units, horizontally
    // centred, 485 below the top.
    static WebViewPanel* BuildWebViewPanel();

    void ShowWeb(const std::string& url, bool isShowClose, bool isShowCheckBox, bool isNextOpenBrowser,
                 std::function<void()> closed);
    void OnClickWebClose();
    void OnClickCheckbox();

    // Web-view events.
    bool OnLoadBegine(const std::string& url);
    void OnLoadComplete(bool success, const std::string& errorMessage);
    void OnReceivedMessage(const platform::web::WebViewMessage& message);

    bool isClosed() const { return closing_; }
    // True while any panel exists, closing or not: the back key is then the panel's.
    static bool IsAnyOpen() { return liveCount_ > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void CloseNow(bool withSound);
    bool closing_ = false;
    static inline int liveCount_ = 0;
};

// Opens an address from a downloaded document or page with the system: https only, never
// through a shell. Anything else is left alone with a log line.
void OpenDocumentLink(const std::string& url);
