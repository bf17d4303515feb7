/*
 * Builds the app in a fixed order: stage fit, stored values, platform services, then the root
 * view, which goes on the stage before the ads are set up. Afterwards other classes drive ads and
 * game services through string commands, which a row of plain comparisons passes to the private
 * methods. Showing the rectangle ad pairs it with a backdrop, whose own button comes back through
 * the same command path to hide both.
 */
#include "game/main.h"

#include "game/MainView.h"
#include "game/menu/mcAdvertise.h"
#include "game/utils/GooglePlayManager.h"
#include "game/utils/nend.h"

namespace velmor {
namespace {

constexpr std::string_view kStoreName = "velmor45";

// The types count as well as the values: initSo reads these keys back as std::uint32_t and bool.
rt::LocalStore::Values firstRunValues() {
    return {{std::string(store::playCnt), 0U}, {std::string(store::review), false}};
}

}  // namespace

main::main(rt::Runtime& platform, Settings buildSettings)
    : runtime(platform),
      settings(std::move(buildSettings)),
      fit(runtime.host.screenSize()),
      so_(runtime.host, kStoreName, firstRunValues()) {
    runtime.screen.fit(fit.view, kStageSize);
    followActivation();
    initSo();
    if (isAndroid()) exeGooglePlay(services::init);
    if (settings.device == devices::iphone) exeStoreKit(services::init);
    createRoot();
}

main::~main() {
    // What was discarded last may still refer to the root.
    runtime.endEvent();
}

void main::followActivation() {
    runtime.deactivated.connect(life_.bind([this] { runtime.stopRenderer(); }));
    runtime.activated.connect(life_.bind([this] { runtime.startRenderer(); }));
}

void main::initSo() {
    playCnt = so_.get<std::uint32_t>(store::playCnt);
    isReviewed = so_.get<bool>(store::review);
    so_.flush();
}

void main::setSoValue(std::string_view key, rt::LocalStore::Value value) {
    so_.set(key, std::move(value));
}

void main::createRoot() {
    root_ = std::make_unique<MainView>(runtime, settings);
    runtime.screen.stage.addChild(*root_);
    root_->m = this;
    exeNend(ads::init);
}

void main::exeNend(std::string_view command, std::string_view /*argument*/) {
    if (command == ads::init) initAds();
    if (command == ads::show) showAd();
    if (command == ads::hide) hideAd();
    if (command == ads::reload) banner300x250->reload();
}

void main::initAds() {
    if (fit.adHeight != 0 && !isAndroid()) {
        banner = std::make_unique<nend>(*this);
        banner->init(nend::kBanner, fit.banner());
    }
    // Made on each device, unlike the strip, and kept hidden until a show. Show, hide and reload
    // use it without a null check, so init has to come first.
    banner300x250 = std::make_unique<nend>(*this);
    banner300x250->init(nend::kRectangle, fit.rectangleAd());
    banner300x250->setVisible(false);
}

void main::showAd() {
    // Clears a backdrop that is still up, so a second show replaces it. It must precede the next
    // line, because hideAd resets isAds.
    hideAd();
    isAds = true;
    adsBack = std::make_unique<mcAdvertise>(*this);
    runtime.screen.overlay.addChildAt(*adsBack, 0);  // Beneath the web views.
    banner300x250->setVisible(true);
}

void main::hideAd() {
    isAds = false;
    // The call may come from the backdrop's own touch handler, so it is silenced here and handed
    // to the runtime instead of being destroyed on the spot.
    if (adsBack) adsBack->remove();
    runtime.discard(std::move(adsBack));
    banner300x250->setVisible(false);
}

void main::exeGooglePlay(std::string_view command, std::string_view argument) {
    if (command == services::init && isAndroid()) {
        GooglePlay = std::make_unique<GooglePlayManager>(*this);
    }
    // Off Android init creates nothing, so every command ends here.
    if (!GooglePlay) return;
    if (command == services::unlock) GooglePlay->unlockAchievement(argument);
    if (command == services::signIn) GooglePlay->signIn();
    if (command == services::title) {
        GooglePlay->signined ? GooglePlay->showAchievement() : GooglePlay->signIn();
    }
}

}  // namespace velmor
