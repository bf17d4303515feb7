#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/ScreenFit.h"
#include "game/Settings.h"
#include "runtime/Runtime.h"
#include "runtime/storage/LocalStore.h"

namespace velmor {

class GooglePlayManager;
class MainView;
class mcAdvertise;
class nend;

/// The commands of `main::exeNend`.
namespace ads {
inline constexpr std::string_view init = "init";
inline constexpr std::string_view show = "show";
inline constexpr std::string_view hide = "hide";
inline constexpr std::string_view reload = "reload";
}  // namespace ads

/// The commands of `main::exeGooglePlay`.
namespace services {
inline constexpr std::string_view init = "init";
inline constexpr std::string_view unlock = "unlock";  ///< Its argument is an achievement key.
inline constexpr std::string_view signIn = "signIn";
inline constexpr std::string_view title = "title";  ///< An achievements button was pressed.
}  // namespace services

/// The keys of `main::setSoValue`.
namespace store {
inline constexpr std::string_view playCnt = "playCnt";
inline constexpr std::string_view review = "review";
}  // namespace store

/// The document object, which is the whole app: it fits the stage to the screen, keeps the local
/// store, and owns the root view, the ads and the game services.
class main {
public:
    main(rt::Runtime& platform, Settings buildSettings);
    ~main();

    rt::Runtime& runtime;
    const Settings settings;
    const ScreenFit fit;

    std::uint32_t playCnt = 0;  ///< Games started or continued.
    bool isReviewed = false;    ///< The review prompt was accepted.
    bool isAds = false;         ///< The rectangle ad and its backdrop are up.
    bool isGooglePlay = false;  ///< A sign-in has been asked for.

    std::unique_ptr<GooglePlayManager> GooglePlay;  ///< Null except on Android.
    std::unique_ptr<nend> banner;                   ///< Null on Android or without an ad strip.
    std::unique_ptr<nend> banner300x250;
    std::unique_ptr<mcAdvertise> adsBack;  ///< Null unless `isAds`.

    MainView& root() { return *root_; }
    bool isAndroid() const { return settings.device == devices::android; }

    /// An unknown command does nothing, in all three.
    void exeNend(std::string_view command, std::string_view argument = "");
    void exeGooglePlay(std::string_view command, std::string_view argument = "");
    /// The hook for a store kit on iOS, which knows no command.
    void exeStoreKit(std::string_view /*command*/, std::string_view /*argument*/ = "") {}

    /// Writes to the local store ("shared object") at once. The fields above are the caller's.
    void setSoValue(std::string_view key, rt::LocalStore::Value value);

private:
    void initSo();
    void followActivation();
    void createRoot();
    void initAds();
    void showAd();
    void hideAd();

    rt::LocalStore so_;
    std::unique_ptr<MainView> root_;
    rt::Lifetime life_;
};

}  // namespace velmor
