#pragma once
// The web view's document container: litehtml lays a page out in CSS pixels and calls back
// here to measure and draw. Text goes through the game's fonts and rendered-run cache,
// boxes and borders through the drawing backend, pictures as textures the web view hands in
// once they are fetched. One CSS pixel is `scale` reference units, and text is rendered at
// that size, so it stays sharp.
#include <litehtml.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {
class Renderer;
}

namespace platform::web {

class HtmlContainer final : public litehtml::document_container {
public:
    explicit HtmlContainer(float scale);
    ~HtmlContainer();

    // Where a page is drawn: its top-left corner in reference space (y up).
    struct Target {
        engine::Renderer* renderer = nullptr;
        engine::Vec2 topLeft;
        float alpha = 1.0f;
    };

    // The shared layout context with the game's own base stylesheet.
    static litehtml::context& Context();

    float scale() const { return scale_; }
    void SetViewport(int widthCss, int heightCss);
    void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
    const std::string& baseUrl() const { return baseUrl_; }
    // The face the page's text is set in: the one its language asks for, else the
    // interface language's. Fonts are made while a page is read, so set it before.
    void SetPageFace(std::optional<engine::text::FontFace> face) { pageFace_ = face; }
    engine::text::FontFace PageFace() const { return pageFace_.value_or(engine::text::Fonts::CurrentFace()); }

    // A picture the page names (resolved against the page); asked once per address.
    std::function<void(const std::string& url)> onImageWanted;
    // A link was tapped (resolved against the page).
    std::function<void(const std::string& url)> onAnchorClick;
    void SetImage(const std::string& url, std::shared_ptr<engine::Texture> texture);

    // Draws the laid-out page at target, clipped to the viewport; scrollY in CSS pixels.
    void Draw(litehtml::document& page, const Target& target, int scrollY);

    // Reference rectangle of a CSS box drawn at target.
    engine::Rect ToReference(const Target& target, const litehtml::position& box) const;

    // litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override {}
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

    const std::string& caption() const { return caption_; }

private:
    struct Font;
    std::string Resolve(const char* src, const char* baseurl) const;
    const engine::Texture* ImageFor(const std::string& url) const;

    float scale_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    std::string baseUrl_;
    std::string caption_;
    std::optional<engine::text::FontFace> pageFace_;
    std::map<std::string, std::shared_ptr<engine::Texture>> images_;  // null while on its way
    const Target* drawing_ = nullptr;  // during Draw: where clips go
    int clips_ = 0;                    // pushed by the page and not yet popped
};

}  // namespace platform::web
