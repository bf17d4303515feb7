#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

class WebPage;

/// Where the two kinds of phone keep an app's files. Under either, "/assets/NAME" is the embedded
/// asset "web/NAME".
inline constexpr std::string_view kAndroidAssetAddress = "file:///android_asset";
inline constexpr std::string_view kAppFolderAddress = "file:///app";

/// A page is about to be left for another.
struct LocationChange {
    std::string address;
    bool cancelled = false;  ///< A listener sets it to keep the page.
};

/// Shows one of the app's own HTML pages; it belongs on the screen's overlay. Any other address,
/// like a page that is missing, gives an empty view. A page is laid out only when it is first
/// seen or touched.
class WebView : public DisplayObject {
public:
    WebView();
    ~WebView() override;

    /// A link was tapped. The view's own `load` and `reload` do not count.
    Signal<LocationChange&> locationChanging;

    void setViewport(Rect viewport);
    void load(std::string address);
    void reload() { load(location_); }

    const std::string& location() const { return location_; }
    /// How many loads and reloads there have been.
    int loadCount() const { return loadCount_; }

    Rect bounds() const override { return {0, 0, 1.0 * size_.width, 1.0 * size_.height}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    WebPage& page() const;
    void forgetPage();
    void eTouch(Touch touch);
    void follow(std::string link);

    Size size_;
    std::string location_;
    int loadCount_ = 0;
    std::string pressedLink_;
    mutable std::unique_ptr<WebPage> page_;
    mutable Texture picture_;
};

}  // namespace rt
