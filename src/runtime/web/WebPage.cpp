/*
 * Parses and lays out a page once, on construction, and then answers for painting and links from
 * that layout. Page and view may differ in size, so pictures are scaled to the view and points are
 * scaled to the page.
 */
#include "runtime/web/WebPage.h"

#include "runtime/display/Resample.h"
#include "runtime/web/HtmlCanvas.h"

namespace rt {
namespace {

// Elements that are not named here, such as `span`, keep the CSS default of inline.
constexpr const char* kDefaultStyle =
    "html, body, div, p, h1, h2, h3, ul, ol, li { display: block }"
    "head, link, meta, script, style, title { display: none }"
    "html { height: 100% }"
    "body { margin: 8px }"
    "br { display: block }"
    "img { display: inline-block }";

}  // namespace

struct WebPage::Layout {
    explicit Layout(Size view) : canvas(view) {}

    HtmlCanvas canvas;
    litehtml::context context;
    // Declared last so that it is destroyed first, before the context and canvas it was created
    // with.
    litehtml::document::ptr document;
};

WebPage::WebPage(const std::string& html, Size view)
    : layout_(std::make_unique<Layout>(view)), view_(view) {
    auto& [canvas, context, document] = *layout_;
    context.load_master_stylesheet(kDefaultStyle);
    document = litehtml::document::createFromUTF8(html.c_str(), &canvas, &context);
    // The width is read only after parsing, when a viewport tag has had its effect.
    document->render(canvas.size().width);
}

// `Layout` is complete only here, which the `unique_ptr` needs to delete it.
WebPage::~WebPage() = default;

Bitmap WebPage::paint() {
    return resample(layout_->canvas.paint(*layout_->document), view_);
}

std::string WebPage::linkAt(Point point) {
    if (!Rect{0, 0, 1.0 * view_.width, 1.0 * view_.height}.contains(point)) return "";
    const Size page = layout_->canvas.size();
    // In a view 320 wide, x = 100 lands on 200 of a page 640 wide.
    return layout_->canvas.click(*layout_->document,
                                 static_cast<int>(point.x * page.width / view_.width),
                                 static_cast<int>(point.y * page.height / view_.height));
}

}  // namespace rt
