/*
 * Gives the HTML engine its fonts, text widths and image sizes for layout, and later carries out
 * its drawing calls on `picture_`, which holds a page only while `paint` runs. Parsing may change
 * `size_` through a viewport tag, so painting and everything that scales to the page must come
 * after it. Fonts and images stay for the canvas's whole life, which keeps font ids valid. A click
 * is played to the engine as mouse events, and the link's address comes back through `clicked_`.
 */
#include "runtime/web/HtmlCanvas.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "runtime/Assets.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Resample.h"
#include "runtime/text/BitmapFont.h"
#include "runtime/text/LineBreaks.h"
#include "runtime/text/PixelFont.h"

namespace rt {
namespace {

constexpr Argb kBlankPage = 0xFFFFFFFF;
constexpr int kWidestPage = 4096;
constexpr std::string_view kSpaces = " \t\r\n";

Argb toArgb(litehtml::web_color color) {
    // Alpha is widened before the shift, since a byte promoted to `int` would reach the sign bit.
    return Argb{color.alpha} << 24 | color.red << 16 | color.green << 8 | color.blue;
}

std::unique_ptr<Font> fontOf(const std::string& family, int size) {
    if (!findAsset("font/" + family + ".xml")) return std::make_unique<PixelFont>(size);
    return std::make_unique<BitmapFont>(BitmapFont::embedded(family).atSize(size));
}

/// 0 unless the attributes are those of `<meta name="viewport" content="width=N">`.
int viewportWidth(litehtml::string_map attributes) {
    int width = 0;
    if (attributes["name"] == "viewport") {
        // At most four digits are read. "width=640, initial-scale=1" gives 640, while
        // "width=device-width" matches no number and leaves 0.
        std::sscanf(attributes["content"].c_str(), "width=%4d", &width);
    }
    return width;
}

}  // namespace

Bitmap HtmlCanvas::paint(litehtml::document& document) {
    picture_ = Bitmap(size_.width, size_.height, kBlankPage);
    const Position whole(0, 0, size_.width, size_.height);
    document.draw(0, 0, 0, &whole);
    return std::exchange(picture_, {});
}

std::string HtmlCanvas::click(litehtml::document& document, int x, int y) {
    Position::vector changed;
    document.on_lbutton_down(x, y, x, y, changed);
    document.on_lbutton_up(x, y, x, y, changed);
    // Leaving the page afterwards tells the engine that no pointer rests on it, as a finger does
    // not hover.
    document.on_mouse_leave(changed);
    // Taking the address out empties `clicked_`, so a later click beside any link does not return
    // it again.
    return std::exchange(clicked_, {});
}

HtmlCanvas::Id HtmlCanvas::create_font(const char* name, int size, int, litehtml::font_style,
                                       unsigned, litehtml::font_metrics* metrics) {
    // The size after the insertion is the new font's index plus 1, so 0 is never an id. The other
    // metrics are shares of the height: 16 gives a descent of 2, an ascent of 14 and an x-height
    // of 8.
    metrics->height = fonts_.emplace_back(fontOf(name, size))->height();
    metrics->descent = metrics->height / 8;
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = metrics->height / 2;
    return fonts_.size();
}

int HtmlCanvas::text_width(const char* text, Id font) {
    // An id that was never given out makes `at` throw.
    return fonts_.at(font - 1)->width(text);
}

void HtmlCanvas::draw_text(Id, const char* text, Id font, litehtml::web_color color,
                           const Position& at) {
    fonts_.at(font - 1)->draw(picture_, text, at.x, at.y, toArgb(color));
}

/// The engine's own rule breaks lines only at spaces and between ideographs, not between kana.
void HtmlCanvas::split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) {
    // Each space is reported on its own and each run between spaces in unbreakable pieces, so "ab
    // c" gives a word, two spaces and a word if neither run can be broken. The pieces are copied
    // because the engine expects text that ends in a null.
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view run = rest.substr(0, rest.find_first_of(kSpaces));
        if (run.empty()) {
            onSpace(std::string(1, rest.front()).c_str());
            rest.remove_prefix(1);
            continue;
        }
        for (const auto piece : unbreakablePieces(run)) onWord(std::string(piece).c_str());
        rest.remove_prefix(run.size());
    }
}

const Bitmap& HtmlCanvas::image(const std::string& source) {
    // A new name gets an empty bitmap first, so a source that cannot be found is looked up only
    // once. The map's references stay valid when further images are added.
    const auto [entry, isNew] = images_.try_emplace(source);
    if (isNew && source.starts_with("clips/") && findAsset(source)) {
        entry->second =
            ArtLibrary().newClip(std::filesystem::path(source).stem().string()).toBitmap();
    }
    return entry->second;
}

void HtmlCanvas::get_image_size(const char* source, const char*, litehtml::size& size) {
    size.width = image(source).width();
    size.height = image(source).height();
}

void HtmlCanvas::fill(PixelRect area, litehtml::web_color color) {
    // The area is cut at the right and bottom of the page: 100 wide at x = 300 becomes 20 on a
    // page of 320.
    const int width = std::min(area.width, size_.width - area.x);
    const int height = std::min(area.height, size_.height - area.y);
    if (color.alpha > 0) picture_.draw(Bitmap(width, height, toArgb(color)), area.x, area.y);
}

void HtmlCanvas::draw_background(Id, const litehtml::background_paint& background) {
    const Position& box = background.clip_box;
    fill({box.x, box.y, box.width, box.height}, background.color);
    const Size size{background.image_size.width, background.image_size.height};
    // A background without an image ends here, with only its colour painted.
    if (size.width <= 0 || size.height <= 0) return;
    picture_.draw(resample(image(background.image), size), background.position_x,
                  background.position_y);
}

void HtmlCanvas::draw_borders(Id, const litehtml::borders& borders, const Position& box, bool) {
    const auto side = [this](const litehtml::border& border, PixelRect area) {
        // The engine lists "none" and "hidden" before the visible styles, so this leaves out both.
        // Dotted or dashed borders come out solid.
        if (border.style > litehtml::border_style_hidden) fill(area, border.color);
    };
    // The binding must name every member, hence the unused radius. Sides overlap at the corners,
    // where the later one covers the earlier.
    const auto& [left, top, right, bottom, radius] = borders;
    side(left, {box.x, box.y, left.width, box.height});
    side(top, {box.x, box.y, box.width, top.width});
    side(right, {box.right() - right.width, box.y, right.width, box.height});
    side(bottom, {box.x, box.bottom() - bottom.width, box.width, bottom.width});
}

HtmlCanvas::Element HtmlCanvas::create_element(const char* tag,
                                               const litehtml::string_map& attributes,
                                               const Document&) {
    const int width = tag == std::string_view("meta") ? viewportWidth(attributes) : 0;
    if (width > 0 && width <= kWidestPage) {
        // The height keeps the view's proportions, rounded to the nearest pixel: a view of 320 by
        // 480 with a stated width of 640 becomes 640 by 960.
        size_ = {width, (size_.height * width + size_.width / 2) / size_.width};
    }
    return nullptr;  // The engine makes every element itself.
}

void HtmlCanvas::import_css(std::string& text, const std::string& address, std::string&) {
    // A missing style sheet counts as an empty one.
    text = findAsset("web/" + address).value_or("");
}

void HtmlCanvas::get_client_rect(Position& client) const {
    client = Position(0, 0, size_.width, size_.height);
}

void HtmlCanvas::get_media_features(litehtml::media_features& media) const {
    media = {};
    media.type = litehtml::media_type_screen;
    // Media queries are judged by the page's size, including a width from its viewport tag, not by
    // the view's.
    media.width = media.device_width = size_.width;
    media.height = media.device_height = size_.height;
}

}  // namespace rt
