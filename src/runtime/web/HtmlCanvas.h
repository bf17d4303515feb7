#pragma once

#include <litehtml/litehtml.h>

#include <map>

#include "runtime/text/Font.h"

namespace rt {

/// What the HTML engine measures and draws with: flat colours, square borders, images named
/// "clips/NAME.svg", and the pixel font unless the font family names an embedded bitmap font.
/// Style sheets are the embedded assets "web/NAME".
class HtmlCanvas final : public litehtml::document_container {
public:
    explicit HtmlCanvas(Size view) : size_(view) {}

    /// In CSS pixels; final once the document is parsed.
    Size size() const { return size_; }
    Bitmap paint(litehtml::document& document);
    /// The target of the link at the point; empty where there is none.
    std::string click(litehtml::document& document, int x, int y);

private:
    using Id = litehtml::uint_ptr;
    using Position = litehtml::position;
    using Element = litehtml::element::ptr;
    using Document = litehtml::document::ptr;
    using TextSink = std::function<void(const char*)>;

    Id create_font(const char* name, int size, int weight, litehtml::font_style italic,
                   unsigned decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Id font) override;
    void draw_text(Id, const char* text, Id font, litehtml::web_color color,
                   const Position& at) override;
    void split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void draw_background(Id, const litehtml::background_paint& background) override;
    void draw_borders(Id, const litehtml::borders& borders, const Position& box, bool) override;

    Element create_element(const char* tag, const litehtml::string_map& attributes,
                           const Document&) override;
    void import_css(std::string& text, const std::string& address, std::string&) override;
    void get_client_rect(Position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void on_anchor_click(const char* address, const Element&) override { clicked_ = address; }

    // The engine requires these; a small page that neither scrolls nor hovers has no use for them.
    void delete_font(Id) override {}
    void load_image(const char*, const char*, bool) override {}
    void draw_list_marker(Id, const litehtml::list_marker&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const Document&, const Element&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const Position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

    const Bitmap& image(const std::string& source);
    void fill(PixelRect area, litehtml::web_color color);

    Size size_;
    Bitmap picture_;
    std::vector<std::unique_ptr<Font>> fonts_;  ///< A font's id is its index plus 1.
    std::map<std::string, Bitmap> images_;
    std::string clicked_;
};

}  // namespace rt
