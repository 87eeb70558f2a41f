#pragma once
// The in-app web view, drawn in the game's own UI: a page fetched through the page fetcher
// (platform/web/PageFetcher.h), laid out by litehtml and drawn by HtmlContainer inside this
// node's rectangle, which SetMargins places by pixel insets from the screen's edges.
//
//   auto* view = node->AddComponent<platform::web::WebView>();
//   view->onLoadComplete = [](bool ok, const std::string& error) { ... };
//   view->SetMargins(left, top, right, bottom);
//   view->LoadURL(url);   // hidden until Show
//
// Events, each on a later frame than what caused it:
//   onLoadBegin(url)      before every load (the first and each tapped link); false stops it
//   onLoadComplete(ok, error)   also a failure for a page past `limits` (PageBounds.h)
//   onReceivedMessage(m)  a tapped link in the app's message scheme (PageAddress.h)
// A drag scrolls a page taller than the view.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/render/Graphic.h"
#include "platform/web/PageAddress.h"
#include "platform/web/PageBounds.h"
#include "platform/web/PageFetcher.h"

namespace litehtml {
class document;
}

namespace platform::web {

class HtmlContainer;

class WebView : public engine::Graphic,
                public engine::IPointerClickHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler {
public:
    // Pictures are checked as every picture from outside is (engine/render/OutsidePicture.h);
    // one that fails is left out of the page.
    // Reference units per CSS pixel, as a phone's screen density scales pages.
    static constexpr float kPixelScale = 2.0f;

    // A page past these fails to load (platform/web/PageBounds.h).
    PageLimits limits;

    std::function<bool(const std::string& url)> onLoadBegin;
    std::function<void(bool success, const std::string& error)> onLoadComplete;
    std::function<void(const WebViewMessage& message)> onReceivedMessage;

    WebView();
    ~WebView() override;

    // Insets in screen pixels (the screen being ScreenPixels()); negative values count as 0.
    void SetMargins(int left, int top, int right, int bottom);
    static engine::Vec2 ScreenPixels();

    // Loads a page; a load still running is dropped. transparent: no white page behind.
    void LoadURL(const std::string& url, bool transparent = true);
    void Stop();
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    bool isLoading() const { return loading_; }
    // The phone's own back-key navigation inside the page; this view has no history, so
    // it is only kept.
    void SetBackButtonEnabled(bool enabled) { backButtonEnabled_ = enabled; }
    bool backButtonEnabled() const { return backButtonEnabled_; }
    // The address of the page shown or loading.
    const std::string& url() const { return url_; }
    // The laid-out page's height in CSS pixels (0 without a page).
    int contentHeight() const;

    void Draw(engine::DrawContext& ctx) override;
    using engine::Graphic::Raycast;
    bool Raycast(engine::Vec2 worldPoint, const engine::NodeSpace& space) const override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override {}
    void OnDrag(engine::PointerEventData& event) override;

private:
    void Load(const std::string& url, PageOrigin origin);
    void PageArrived(const std::string& url, PageFetchResult result);
    void PictureWanted(const std::string& url);
    void LinkTapped(const std::string& url);
    void Relayout(int widthCss, int heightCss);
    void ClampScroll();
    // The view's top-left corner in reference space and its size in CSS pixels.
    bool Frame(engine::Vec2& topLeft, int& widthCss, int& heightCss) const;

    std::unique_ptr<HtmlContainer> container_;
    std::shared_ptr<litehtml::document> page_;  // declared after the container it points to
    std::string url_;
    bool shown_ = false;
    bool loading_ = false;
    bool transparent_ = true;
    bool backButtonEnabled_ = true;
    bool layoutStale_ = true;
    int layoutWidth_ = -1;
    int viewHeight_ = 0;
    float scrollY_ = 0;  // CSS pixels
    unsigned generation_ = 0;  // a newer load makes answers for older ones stale
};

}  // namespace platform::web
