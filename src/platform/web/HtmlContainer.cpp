/*
 * Connects the litehtml page engine to the game's fonts, textures and renderer. litehtml works in
 * CSS pixels with y growing downwards, the renderer in reference units with y growing upwards;
 * scale_ is the number of reference units in one CSS pixel, and ToReference converts boxes. Draw
 * passes its target through litehtml as the hdc value, and the painting callbacks cast it back.
 * Images come in two steps: load_image reports an address through onImageWanted, SetImage later
 * supplies the texture, and sizing and painting look it up under the same resolved address.
 */
#include "platform/web/HtmlContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Fonts.h"
#include "engine/text/RunCache.h"
#include "platform/web/PageAddress.h"

namespace platform::web {
namespace {

// The layout rules every page starts from, before its own style sheets.
constexpr const char* kBaseStyles = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main { display: block; }
head, style, script, title, meta, link, noscript { display: none; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
body { margin: 8px; }
p, blockquote, ul, ol, dl { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.12em 0; font-weight: bold; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
small { font-size: .83em; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
center { text-align: center; }
a { color: #0645ad; text-decoration: underline; }
hr { border: 1px inset; margin: .5em auto; }
pre { white-space: pre; }
img { display: inline-block; }
br { display: block; }
)";

constexpr int kDefaultFontSize = 16;

engine::Color ColourOf(const litehtml::web_color& c, float alpha) {
    // The colour's own alpha is multiplied by the page's: 128 on a page at 0.5 gives about 0.25.
    return engine::Color::FromBytes(c.red, c.green, c.blue, c.alpha).WithAlpha(c.alpha / 255.0f * alpha);
}

}  // namespace

// What a litehtml font handle points to: create_font allocates it and delete_font frees it.
struct HtmlContainer::Font {
    engine::text::FontFace face;
    engine::text::FontStyle style;
    int renderSize;  // pixels of the rendered runs, which are reference units
    unsigned int decoration;
    int ascent;      // CSS pixels
};

// Zero, negative and NaN scales all become 1, because sizes and font metrics are divided by
// scale_.
HtmlContainer::HtmlContainer(float scale) : scale_(scale > 0 ? scale : 1.0f) {}
HtmlContainer::~HtmlContainer() = default;

litehtml::context& HtmlContainer::Context() {
    // One context serves all containers. It is built on first use, so the base styles are parsed
    // once, and it is never freed, so it stays valid until the process ends.
    static litehtml::context* context = [] {
        auto* made = new litehtml::context;
        made->load_master_stylesheet(kBaseStyles);
        return made;
    }();
    return *context;
}

// Sizes are in CSS pixels and negative ones become 0. This only stores them; a page that is
// already laid out keeps its layout until it is rendered again.
void HtmlContainer::SetViewport(int widthCss, int heightCss) {
    viewportWidth_ = std::max(0, widthCss);
    viewportHeight_ = std::max(0, heightCss);
}

void HtmlContainer::SetImage(const std::string& url, std::shared_ptr<engine::Texture> texture) {
    // The key has to be the resolved address that onImageWanted was given. An image measured
    // before its texture came had size 0, so the page needs a new layout to make room for it.
    images_[url] = std::move(texture);
}

// The result's y is the bottom edge. With scale 2 and topLeft (10, 500), a box at (5, 20) of 100 x
// 30 has its top at 460 and becomes x 20, y 400, 200 x 60.
engine::Rect HtmlContainer::ToReference(const Target& target, const litehtml::position& box) const {
    const float x = target.topLeft.x + float(box.x) * scale_;
    const float top = target.topLeft.y - float(box.y) * scale_;
    return {x, top - float(box.height) * scale_, float(box.width) * scale_, float(box.height) * scale_};
}

void HtmlContainer::Draw(litehtml::document& page, const Target& target, int scrollY) {
    if (!target.renderer) return;
    drawing_ = &target;
    clips_ = 0;
    // The clip is in page coordinates, so it starts at scrollY and covers one viewport.
    litehtml::position clip(0, scrollY, viewportWidth_, viewportHeight_);
    Target shifted = target;
    // Scrolling raises the page's origin: at scale 2, scrollY 100 lifts it by 200 units, which
    // puts page row 100 exactly at the target's top edge.
    shifted.topLeft.y += float(scrollY) * scale_;
    // set_clip and del_clip receive no hdc, so they find the shifted target through this pointer.
    drawing_ = &shifted;
    page.draw(reinterpret_cast<litehtml::uint_ptr>(&shifted), 0, 0, &clip);
    // Clips the page left open are closed here; otherwise they would cut off whatever the renderer
    // draws next.
    while (clips_ > 0) {
        target.renderer->PopClip();
        --clips_;
    }
    // The pointer refers to a local variable and must not outlive this call. While it is null, the
    // clip callbacks do nothing.
    drawing_ = nullptr;
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                              unsigned int decoration, litehtml::font_metrics* fm) {
    // The family name and the italic style are ignored, so all text uses PageFace. Weights from
    // 600 up are bold: 700 is, 500 is not. The render size is in reference units, so 16 CSS pixels
    // at scale 1.5 are rendered at 24.
    auto* font = new Font{PageFace(),
                          weight >= 600 ? engine::text::FontStyle::Bold : engine::text::FontStyle::Normal,
                          std::max(1, int(std::lround(float(size) * scale_))), decoration, 0};
    // Measured at the rendered size and divided back by the scale, so that line heights match the
    // glyphs that are really drawn.
    const auto metrics = engine::text::Fonts::Metrics(font->face, font->style, font->renderSize);
    font->ascent = int(std::lround(float(metrics.ascent) / scale_));
    if (fm) {
        fm->ascent = font->ascent;
        fm->descent = int(std::lround(float(metrics.descent) / scale_));
        fm->height = fm->ascent + fm->descent;
        fm->x_height = std::max(1, fm->ascent / 2);
        // Spaces are drawn only for decorated text, where the underline has to run on between
        // words.
        fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    return reinterpret_cast<litehtml::uint_ptr>(font);
}

void HtmlContainer::delete_font(litehtml::uint_ptr hFont) { delete reinterpret_cast<Font*>(hFont); }

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    const auto* font = reinterpret_cast<const Font*>(hFont);
    if (!font || !text || !*text) return 0;
    const int width = engine::text::FontMetrics::For(font->face, font->style).Width(text, font->renderSize);
    // Rounded up, so a box is not narrower than its text: 25 units at scale 2 are 12.5 and give
    // 13.
    return int(std::ceil(float(width) / scale_));
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
    const auto* target = reinterpret_cast<const Target*>(hdc);
    const auto* font = reinterpret_cast<const Font*>(hFont);
    if (!target || !target->renderer || !font || !text || !*text) return;
    const engine::Color colour = ColourOf(color, target->alpha);
    const engine::Rect box = ToReference(*target, pos);
    auto run = engine::text::RunCache::Shared().Get(font->face, font->style, font->renderSize, text);
    if (run && run->texture()) {
        // The run was rendered at its final size, so it is drawn unscaled from a whole-unit
        // position, which keeps the glyphs sharp. The quad takes its size from the run, not from
        // pos, whose width was rounded.
        const float left = std::round(box.x), top = std::round(box.yMax());
        const float w = float(run->width()), h = float(run->height());
        const engine::Vec2 corners[4] = {{left, top - h}, {left, top}, {left + w, top}, {left + w, top - h}};
        target->renderer->DrawQuad(corners, colour, run->texture().get());
        // The run's colour layer is drawn with white, so it keeps its own colours and follows only
        // the text's alpha.
        if (run->colour()) target->renderer->DrawQuad(corners, engine::Color::white().WithAlpha(colour.a), run->colour().get());
    }
    if (font->decoration & litehtml::font_decoration_underline) {
        // The ascent leads from the top of the box down to the baseline. The line's lower edge
        // lies 2 CSS pixels below that, and it is at least 1 unit thick so that it does not vanish
        // at small scales.
        const float baseline = box.yMax() - float(font->ascent) * scale_;
        target->renderer->FillRect({box.x, baseline - 2.0f * scale_, box.width, std::max(1.0f, scale_)}, colour);
    }
}

// CSS counts 96 pixels and 72 points to the inch, so 12pt is 16 pixels.
int HtmlContainer::pt_to_px(int pt) const { return int(std::lround(pt * 96.0 / 72.0)); }
int HtmlContainer::get_default_font_size() const { return kDefaultFontSize; }
const litehtml::tchar_t* HtmlContainer::get_default_font_name() const { return "sans-serif"; }

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    const auto* target = reinterpret_cast<const Target*>(hdc);
    if (!target || !target->renderer) return;
    if (marker.marker_type == litehtml::list_style_type_none) return;
    target->renderer->FillRect(ToReference(*target, marker.pos), ColourOf(marker.color, target->alpha));
}

std::string HtmlContainer::Resolve(const char* src, const char* baseurl) const {
    // A base passed by litehtml may itself be relative, so it is resolved against the page's
    // address first. Loading, measuring and painting all come through here and so agree on the key
    // in images_.
    const std::string base = baseurl && *baseurl ? ResolveAddress(baseUrl_, baseurl) : baseUrl_;
    return ResolveAddress(base, src ? src : "");
}

const engine::Texture* HtmlContainer::ImageFor(const std::string& url) const {
    const auto it = images_.find(url);
    // Null means either an address never asked for or one whose texture has not arrived; callers
    // treat both as no picture.
    return it == images_.end() ? nullptr : it->second.get();
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    if (!src || !*src) return;
    const std::string url = Resolve(src, baseurl);
    if (images_.count(url)) return;
    // The empty entry goes in before the callback. It stops a second request for the same address,
    // and a SetImage made from inside the callback is not overwritten.
    images_.emplace(url, nullptr);
    if (onImageWanted) onImageWanted(url);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
    const engine::Texture* texture = src && *src ? ImageFor(Resolve(src, baseurl)) : nullptr;
    // A texture pixel counts as one reference unit: 300 pixels at scale 1.5 give 200 CSS pixels,
    // which are drawn 300 units wide again.
    sz.width = texture ? int(std::lround(float(texture->width()) / scale_)) : 0;
    sz.height = texture ? int(std::lround(float(texture->height()) / scale_)) : 0;
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    const auto* target = reinterpret_cast<const Target*>(hdc);
    if (!target || !target->renderer) return;
    engine::Renderer& renderer = *target->renderer;
    const engine::Rect clip = ToReference(*target, bg.clip_box);
    if (bg.color.alpha > 0) renderer.FillRect(clip, ColourOf(bg.color, target->alpha));
    if (bg.image.empty()) return;
    const engine::Texture* texture = ImageFor(Resolve(bg.image.c_str(), bg.baseurl.c_str()));
    if (!texture || bg.image_size.width <= 0 || bg.image_size.height <= 0) return;
    const engine::Rect picture =
        ToReference(*target, litehtml::position(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height));
    // The picture may be larger than the box or start outside it, so it is cut to the clip box.
    // This push is matched a few lines below and is not counted in clips_.
    renderer.PushClip(clip);
    const engine::Vec2 corners[4] = {{picture.xMin(), picture.yMin()}, {picture.xMin(), picture.yMax()},
                                     {picture.xMax(), picture.yMax()}, {picture.xMax(), picture.yMin()}};
    renderer.DrawQuad(corners, engine::Color::white().WithAlpha(target->alpha), texture);
    renderer.PopClip();
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    const auto* target = reinterpret_cast<const Target*>(hdc);
    if (!target || !target->renderer) return;
    const engine::Rect box = ToReference(*target, draw_pos);
    auto visible = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    // Each border is a solid strip inside the box, whatever its visible style. The left and right
    // strips come last and run the full height, so they cover the corners where colours differ.
    engine::Renderer& r = *target->renderer;
    if (visible(borders.top)) {
        const float w = float(borders.top.width) * scale_;
        r.FillRect({box.x, box.yMax() - w, box.width, w}, ColourOf(borders.top.color, target->alpha));
    }
    if (visible(borders.bottom)) {
        const float w = float(borders.bottom.width) * scale_;
        r.FillRect({box.x, box.y, box.width, w}, ColourOf(borders.bottom.color, target->alpha));
    }
    if (visible(borders.left)) {
        const float w = float(borders.left.width) * scale_;
        r.FillRect({box.x, box.y, w, box.height}, ColourOf(borders.left.color, target->alpha));
    }
    if (visible(borders.right)) {
        const float w = float(borders.right.width) * scale_;
        r.FillRect({box.xMax() - w, box.y, w, box.height}, ColourOf(borders.right.color, target->alpha));
    }
}

void HtmlContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    // Resolved against the address so far, so a relative base works; an empty one changes nothing.
    if (base_url && *base_url) baseUrl_ = ResolveAddress(baseUrl_, base_url);
}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (!url || !*url || !onAnchorClick) return;
    onAnchorClick(ResolveAddress(baseUrl_, url));
}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // ASCII only: case has no meaning for the Japanese and Chinese texts.
    auto each = [&](int (*change)(int)) {
        // The unsigned casts matter: bytes of multi-byte UTF-8 characters would be negative as
        // plain char, pass the test and be passed to toupper or tolower, which is undefined for
        // them.
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    };
    if (tt == litehtml::text_transform_uppercase) each(&::toupper);
    else if (tt == litehtml::text_transform_lowercase) each(&::tolower);
    else if (tt == litehtml::text_transform_capitalize && !text.empty() && static_cast<unsigned char>(text[0]) < 0x80)
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void HtmlContainer::import_css(litehtml::tstring&, const litehtml::tstring& url, litehtml::tstring&) {
    // Pages keep their styles inline; outside style sheets are not fetched.
    engine::Log::Info("web view: an outside style sheet is not loaded");
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
    if (!drawing_ || !drawing_->renderer) return;
    drawing_->renderer->PushClip(ToReference(*drawing_, pos));
    // Counted so that Draw can close what the page leaves open.
    ++clips_;
}

void HtmlContainer::del_clip() {
    // The count keeps a surplus del_clip from removing a clip that was pushed before Draw began.
    if (!drawing_ || !drawing_->renderer || clips_ <= 0) return;
    drawing_->renderer->PopClip();
    --clips_;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewportWidth_, viewportHeight_);
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The device size is reported as the viewport, so media queries answer to the size of the view
    // and not to the screen.
    media.width = media.device_width = viewportWidth_;
    media.height = media.device_height = viewportHeight_;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    // 96 dots per inch is scale 1, so a scale of 1.5 reports 144.
    media.resolution = int(96 * scale_);
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    // The language follows the face the text is drawn with: any face other than the Japanese one
    // reports "zh".
    language = PageFace() == engine::text::FontFace::Japanese ? "ja" : "zh";
    culture.clear();
}

}  // namespace platform::web
