/*
 * Chooses a page by system and ad size, loads it into the web view, and sends each address the
 * view tries to go to out through the runtime instead.
 */
#include "game/utils/nend.h"

#include "game/main.h"

namespace velmor {

void nend::init(std::string_view adSize, rt::Rect area) {
    size = adSize;
    if (area.empty()) return;
    setVisible(true);
    webView.locationChanging.connect(
        webView.life().bind([this](rt::LocationChange& change) { eLocationChanging(change); }));
    webView.setViewport(area);
    top = static_cast<unsigned>(area.y);
    path = address();
    webView.load(path);
}

void nend::reload() {
    // The count goes to 1 and returns, then reaches 2, reloads and starts again from 0.
    if (++reloadCnt < reloadMax) return;
    reloadCnt = 0;
    webView.reload();
}

void nend::setVisible(bool show) {
    if (show) {
        m.runtime.screen.overlay.addChild(webView);
    } else {
        webView.removeFromParent();
    }
}

std::string nend::pageName() const {
    // For other sizes `address` returns the bare folder prefix on phones.
    if (size != kBanner && size != kRectangle) return "";
    return "/assets/nend_velmor" + size + "_" + m.settings.device + ".html";
}

std::string nend::address() const {
    const std::string os = m.runtime.host.osName();
    if (os.find("Windows") != os.npos) return m.settings.makerAdPage;
    if (os.find("iPhone") != os.npos) return std::string(rt::kAppFolderAddress) + pageName();
    return std::string(rt::kAndroidAssetAddress) + pageName();
}

void nend::eLocationChanging(rt::LocationChange& change) {
    change.cancelled = true;
    m.runtime.openUrl(change.address);
    // The rectangle is named here whichever size this view shows.
    m.exeNend(ads::hide, kRectangle);
}

}  // namespace velmor
