/*
 * Shows a web page inside the game's own scene: it fetches the page, checks it, lays it out and
 * draws it every frame. A load goes from Load through FetchPage to PageArrived, and a generation
 * number raised by each Load and Stop makes late answers recognisable. Sizes and the scroll
 * position are kept in CSS pixels, with kPixelScale reference units to each. Drawing and clicks
 * both go through Frame and Relayout, so they work on the same layout.
 */
#include "platform/web/WebView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Runtime.h"
#include "engine/render/NodeSpace.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Fonts.h"
#include "platform/web/HtmlContainer.h"
#include "platform/web/PageBounds.h"

namespace platform::web {

WebView::WebView() : container_(std::make_unique<HtmlContainer>(kPixelScale)) {
    container_->onImageWanted = [this](const std::string& url) { PictureWanted(url); };
    container_->onAnchorClick = [this](const std::string& url) { LinkTapped(url); };
}

WebView::~WebView() {
    page_.reset();  // the page refers to the container
}

engine::Vec2 WebView::ScreenPixels() { return {float(engine::Screen::width), float(engine::Screen::height)}; }

// Negative margins count as 0. The rectangle stretches over its parent from the bottom left, so
// the margins become an offset and a negative size change. If kx were 0.5, a left margin of 100
// and a right one of 60 would move it 50 units in and make it 80 narrower.
void WebView::SetMargins(int left, int top, int right, int bottom) {
    left = std::max(0, left), top = std::max(0, top), right = std::max(0, right), bottom = std::max(0, bottom);
    // The screen's pixels map onto the reference area the canvases lay out in.
    const engine::Vec2 screen = ScreenPixels();
    const float kx = engine::kReferenceSize.x / screen.x, ky = engine::kReferenceSize.y / screen.y;
    auto& t = gameObject()->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0, 0};
    t.anchoredPosition = {float(left) * kx, float(bottom) * ky};
    t.sizeDelta = {-float(left + right) * kx, -float(top + bottom) * ky};
}

void WebView::LoadURL(const std::string& url, bool transparent) {
    transparent_ = transparent;
    Load(url, PageOrigin::Caller);
}

void WebView::Stop() {
    // The queued start and any fetch under way still come back, but with an older number, and are
    // dropped without a call to onLoadComplete.
    ++generation_;
    loading_ = false;
}

void WebView::Load(const std::string& url, PageOrigin origin) {
    const unsigned generation = ++generation_;
    loading_ = true;
    engine::MainThreadQueue::Post(engine::WeakRef<engine::Object>(this), [this, url, origin, generation] {
        if (generation != generation_) return;
        if (onLoadBegin && !onLoadBegin(url)) {
            // onLoadBegin may itself have called LoadURL or Stop. The flag then belongs to the
            // newer call and must not be cleared here; for the same reason the number is compared
            // again below.
            if (generation == generation_) loading_ = false;
            return;
        }
        if (generation != generation_) return;
        FetchPage(this, url, origin, [self = engine::WeakRef<WebView>(this), url, generation](PageFetchResult result) {
            WebView* view = self.Get();
            if (!view || generation != view->generation_) return;
            view->PageArrived(url, std::move(result));
        });
    });
}

void WebView::PageArrived(const std::string& url, PageFetchResult result) {
    // Cleared before any callback runs, so an onLoadComplete that starts another load keeps the
    // flag that load sets.
    loading_ = false;
    const auto fail = [this](const std::string& error) {
        if (onLoadComplete) onLoadComplete(false, error);
    };
    if (!result.ok) return fail(result.error.empty() ? "the page could not be loaded" : result.error);
    // Up to here a failure leaves the previous page, its address and its scroll position in place.
    // From the reset below on, a failure leaves the view without a page.
    if (const std::string why = SourcePastLimits(result.body, limits); !why.empty())
        return fail("the page is refused: " + why);
    page_.reset();
    url_ = url;
    scrollY_ = 0;
    layoutStale_ = true;
    // Every tree read is checked: a page past the bounds is not read a second time. Why the
    // read page is refused ("" when it stands); a refused page is dropped.
    const auto read = [&](std::optional<engine::text::FontFace> face) {
        // The base address and face are set first because litehtml calls the container for fonts
        // and pictures while it reads the page.
        container_->SetBaseUrl(url);
        container_->SetPageFace(face);
        page_ = litehtml::document::createFromUTF8(result.body.c_str(), container_.get(), &HtmlContainer::Context());
        if (!page_) return std::string("the page could not be read");
        const std::string why = TreePastLimits(page_->root(), limits);
        if (why.empty()) return why;
        page_.reset();
        return "the page is refused: " + why;
    };
    if (const std::string why = read(std::nullopt); !why.empty()) return fail(why);
    // The page's own language picks the face (a Japanese page on a Chinese interface keeps
    // its Japanese glyph forms); its fonts were made while it was read, so it is read again.
    const auto root = page_->root();
    // The second read is spent only when the page's language asks for a face other than the one
    // already used.
    if (const auto face = engine::text::FaceForLanguageTag(root ? root->get_attr("lang", "") : "");
        face && *face != container_->PageFace()) {
        if (const std::string why = read(face); !why.empty()) return fail(why);
    }
    // Laid out once now, so a page too slow to lay out fails here rather than freezing every
    // frame that draws it.
    engine::Vec2 topLeft;
    int widthCss = 0, heightCss = 0;
    if (Frame(topLeft, widthCss, heightCss)) {
        const auto started = std::chrono::steady_clock::now();
        // layoutStale_ was set above, so this really lays the page out even if the width is the
        // same as before; otherwise the clock would measure nothing.
        Relayout(widthCss, heightCss);
        if (std::chrono::steady_clock::now() - started > limits.layout) {
            page_.reset();
            return fail("the page is refused: it takes longer than " + std::to_string(limits.layout.count()) +
                        " ms to lay out");
        }
    }
    if (onLoadComplete) onLoadComplete(true, "");
}

void WebView::PictureWanted(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    // Message links carry no picture, and data addresses are not passed to the fetcher.
    if (scheme == "data" || scheme == MessageScheme()) return;
    FetchPage(this, url, PageOrigin::Page, [self = engine::WeakRef<WebView>(this), url](PageFetchResult result) {
        WebView* view = self.Get();
        if (!view) return;
        if (!result.ok) return;
        std::string error;
        auto texture = engine::DecodeOutsidePicture(result.body, &error);
        if (!texture) {
            engine::Log::Warning("web view: the picture " + url + " is left out: " + error);
            return;
        }
        view->container_->SetImage(url, std::move(texture));
        // The picture's size can change the layout around it, so the next Relayout has to run in
        // full. No generation is compared: the picture is filed under its own address, whichever
        // page is showing.
        view->layoutStale_ = true;
    });
}

void WebView::LinkTapped(const std::string& url) {
    if (auto message = ParseAppMessage(url, MessageScheme())) {
        // This runs inside litehtml's handling of the click. Posting lets that finish before the
        // handler, which may load another page, gets control; Load posts its start for the same
        // reason.
        engine::MainThreadQueue::Post(engine::WeakRef<engine::Object>(this), [this, message = *message] {
            if (onReceivedMessage) onReceivedMessage(message);
        });
        return;
    }
    if (!url.empty() && url.front() == '#') return;
    Load(url, PageOrigin::Page);
}

int WebView::contentHeight() const { return page_ ? page_->height() : 0; }

// Sizes are cut to whole CSS pixels: at a scale of 2, a width of 301 units gives 150. Answers
// false when either side comes to less than one pixel, and callers then must not lay out.
bool WebView::Frame(engine::Vec2& topLeft, int& widthCss, int& heightCss) const {
    const auto corners = gameObject()->transform().GetWorldCorners();
    topLeft = corners[1];
    widthCss = int((corners[2].x - corners[1].x) / kPixelScale);
    heightCss = int((corners[1].y - corners[0].y) / kPixelScale);
    return widthCss > 0 && heightCss > 0;
}

// Needs a page. Only a new width or a stale layout costs a full render; a new height just changes
// the viewport and how far the page can scroll, so calling this every frame is cheap.
void WebView::Relayout(int widthCss, int heightCss) {
    container_->SetViewport(widthCss, heightCss);
    if (layoutStale_ || widthCss != layoutWidth_) {
        page_->render(widthCss);
        layoutWidth_ = widthCss;
        layoutStale_ = false;
    }
    viewHeight_ = heightCss;
    ClampScroll();
}

void WebView::ClampScroll() {
    // The lower bound of 0 keeps clamp's range valid for a page shorter than the view. A height of
    // 900 in a view of 600 scrolls from 0 to 300, one of 400 not at all.
    const float most = std::max(0.0f, float(contentHeight() - viewHeight_));
    scrollY_ = std::clamp(scrollY_, 0.0f, most);
}

void WebView::Draw(engine::DrawContext& ctx) {
    if (!shown_) return;
    engine::Vec2 topLeft;
    int widthCss = 0, heightCss = 0;
    if (!Frame(topLeft, widthCss, heightCss)) return;
    // Y grows upwards and the rectangle starts at its bottom left, hence the subtraction. It is
    // built from the whole CSS pixels, so the clip matches the laid-out area.
    const engine::Rect area{topLeft.x, topLeft.y - float(heightCss) * kPixelScale, float(widthCss) * kPixelScale,
                            float(heightCss) * kPixelScale};
    ctx.renderer.PushClip(area);
    if (!transparent_) ctx.renderer.FillRect(area, engine::Color::white().WithAlpha(ctx.alpha));
    if (page_) {
        Relayout(widthCss, heightCss);
        container_->Draw(*page_, {&ctx.renderer, topLeft, ctx.alpha * color.a}, int(scrollY_));
    }
    ctx.renderer.PopClip();
}

bool WebView::Raycast(engine::Vec2 worldPoint, const engine::NodeSpace& space) const {
    return shown_ && engine::RectTransform::Contains(space.world(), space.rect(), worldPoint);
}

void WebView::OnPointerClick(engine::PointerEventData& event) {
    if (!shown_ || !page_) return;
    engine::Vec2 topLeft;
    int widthCss = 0, heightCss = 0;
    if (!Frame(topLeft, widthCss, heightCss)) return;
    // Brings the layout up to date first, so the click is tested against current positions.
    Relayout(widthCss, heightCss);
    const int x = int((event.position.x - topLeft.x) / kPixelScale);
    // Turns y downwards and adds the scroll. At a scale of 2, with the top at 800, a click at 700
    // and a scroll of 30, it gives 50 + 30 = 80.
    const int y = int((topLeft.y - event.position.y) / kPixelScale + scrollY_);
    litehtml::position::vector redraw;
    // One tap is played as a whole mouse visit; the final leave takes the hover state off again.
    // The redraw boxes go unused because Draw paints the page anew each frame.
    page_->on_mouse_over(x, y, x, y, redraw);
    page_->on_lbutton_down(x, y, x, y, redraw);
    page_->on_lbutton_up(x, y, x, y, redraw);
    page_->on_mouse_leave(redraw);
}

void WebView::OnDrag(engine::PointerEventData& event) {
    // Dragging up (y grows) moves the page up, as a finger pushes it.
    scrollY_ += event.delta.y / kPixelScale;
    // The position stays fractional, so small drags add up, and Draw cuts it to whole pixels.
    ClampScroll();
}

}  // namespace platform::web
