/*
 * Shows the page at `location_` and turns taps on its links into loads. Page and picture are made
 * on demand and dropped together whenever the address or the size changes. A tapped link first
 * goes to the listeners of `locationChanging`, and is loaded unless one of them cancels.
 */
#include "runtime/web/WebView.h"

#include <utility>

#include "runtime/Assets.h"
#include "runtime/web/WebPage.h"

namespace rt {
namespace {

std::string_view sourceOf(std::string_view address) {
    for (const std::string_view root : {kAndroidAssetAddress, kAppFolderAddress}) {
        const std::string folder = std::string(root) + "/assets/";
        if (!address.starts_with(folder)) continue;
        return findAsset("web/" + std::string(address.substr(folder.size()))).value_or("");
    }
    return "";
}

}  // namespace

WebView::WebView() {
    touched.connect(life().bind([this](Touch touch) { eTouch(touch); }));
}

WebView::~WebView() = default;

void WebView::setViewport(Rect viewport) {
    setPosition({viewport.x, viewport.y});
    size_ = {static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    // The page was laid out for the old size, so it has to be made again.
    forgetPage();
}

void WebView::load(std::string address) {
    location_ = std::move(address);
    ++loadCount_;
    forgetPage();
}

void WebView::forgetPage() {
    page_.reset();
    picture_ = {};
}

WebPage& WebView::page() const {
    if (!page_) page_ = std::make_unique<WebPage>(std::string(sourceOf(location_)), size_);
    return *page_;
}

void WebView::draw(DrawList& list, const DrawState& state) const {
    // An empty view returns before a page is laid out for it.
    if (bounds().empty()) return;
    if (!picture_) picture_ = Texture::fromBitmap(page().paint());
    list.add({bounds(), picture_}, state);
}

void WebView::eTouch(Touch touch) {
    if (touch.phase == TouchPhase::Began) pressedLink_ = page().linkAt(stageToLocal(touch.at));
    if (touch.phase != TouchPhase::Ended) return;
    // A link is followed only if the finger comes up on the link where it went down. Taking the
    // remembered link out keeps it from serving a second touch.
    const std::string link = std::exchange(pressedLink_, {});
    if (!link.empty() && link == page().linkAt(stageToLocal(touch.at))) follow(link);
}

void WebView::follow(std::string link) {
    LocationChange change{std::move(link)};
    locationChanging.emit(change);
    // Listeners get the change by reference, so an address that one of them has replaced is the
    // one loaded.
    if (!change.cancelled) load(change.address);
}

}  // namespace rt
