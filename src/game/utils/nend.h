#pragma once

#include <string>

#include "runtime/web/WebView.h"

namespace velmor {

class main;

/// An ad of one size, in a web view over the app. It is named after the ad network.
class nend {
public:
    static constexpr std::string_view kBanner = "320x50";
    static constexpr std::string_view kRectangle = "300x250";

    explicit nend(main& document) : m(document) {}

    std::string size;
    std::string path;  ///< The address that the view loaded.
    unsigned top = 0;
    rt::WebView webView;

    /// Shows and loads the view, unless its area is empty. In screen pixels.
    void init(std::string_view adSize, rt::Rect area);
    /// Only every second request reloads the page.
    void reload();
    void setVisible(bool show);

private:
    static constexpr unsigned reloadMax = 2;

    std::string pageName() const;
    std::string address() const;
    void eLocationChanging(rt::LocationChange& change);

    main& m;
    unsigned reloadCnt = 0;
};

}  // namespace velmor
