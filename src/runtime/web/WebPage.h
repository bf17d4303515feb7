#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"

namespace rt {

/// An HTML document laid out for a view. As on a phone, a page that states a width in its
/// viewport `<meta>` tag is laid out at that width and scaled to the view.
class WebPage {
public:
    /// Any text makes a page, if only an empty one.
    WebPage(const std::string& html, Size view);
    ~WebPage();

    /// At the size of the view.
    Bitmap paint();
    /// The target of the link at a point of the view; empty where there is none.
    std::string linkAt(Point point);

private:
    struct Layout;
    std::unique_ptr<Layout> layout_;
    Size view_;
};

}  // namespace rt
