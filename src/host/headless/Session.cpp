/*
 * Plays the game by sending touches and virtual frames to the runtime, and reads the scenes to see
 * what came of them. Time moves through passFrame, which the waits and the touches share, so a
 * listener hears of each frame. Conditions are polled between frames. What is on show is worked
 * out afresh from the root's children at each question, and the requests for a floor rest on that
 * answer.
 */
#include "host/headless/Session.h"

#include "game/gameMain/items/ItemSelector.h"
#include "game/gameMain/scene/scMain.h"
#include "game/menu/scEnding.h"
#include "game/menu/scGameover.h"
#include "game/menu/scOchi.h"
#include "game/menu/scOpening.h"
#include "game/menu/scStart.h"
#include "game/menu/title/scTitle.h"
#include "game/utils/GooglePlayManager.h"
#include "host/headless/require.h"
#include "host/sdl/Capture.h"
#include "runtime/services/AchievementsView.h"

namespace host {
namespace {

constexpr std::uint32_t kFirstSeed = 1;
constexpr double kPlayersPause = 1;

// Rounds to the nearest frame, so an inexact frame time loses none: 1 s is 60 frames, 0.5 s is 30.
long framesIn(double seconds) {
    return std::lround(seconds / rt::toSeconds(rt::kFrameTime));
}

bool isAchievementsView(const rt::DisplayObject* object) {
    return dynamic_cast<const rt::AchievementsView*>(object) != nullptr;
}

}  // namespace

// The members are built in the order of the header: the runtime needs the host, the app the
// runtime, and `root` refers into the app.
Session::Session(HeadlessHost::Options options, velmor::Settings settings)
    : host(std::move(options)),
      runtime(host, kFirstSeed),
      app(runtime, std::move(settings)),
      root(app.root()) {
    if (!app.GooglePlay) return;
    // life_ is declared last and so destroyed first, while the list that this callback fills still
    // exists.
    app.GooglePlay->unlockAsked.connect(
        life_.bind([this](velmor::Key key) { unlocked.emplace_back(key); }));
}

void Session::passFrame() {
    runtime.advance(rt::kFrameTime);
    framePassed.emit();
}

void Session::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) passFrame();
}

// The condition is tested before the first frame, so one that already holds costs no time. After
// the last frame it is tested once more.
bool Session::waitUntil(const std::function<bool()>& done, double limitSeconds) {
    for (long left = framesIn(limitSeconds); !done(); --left) {
        if (left <= 0) return false;
        passFrame();
    }
    return true;
}

// The first test comes before any frame, so the 61 idle tests in a row that this needs span 60
// frames, one second. A single busy frame starts the count again. A game still busy after
// waitUntil's default limit is an error.
void Session::settle() {
    long idleFrames = 0;
    const bool settled = waitUntil([&] {
        idleFrames = awaitsPlayer() ? idleFrames + 1 : 0;
        return idleFrames > framesIn(kPlayersPause);
    });
    if (!settled) throw std::logic_error("the game does not wait for the player");
}

// The screens not named here, such as the opening or the fall, count as busy, so settle waits
// until they have passed.
bool Session::awaitsPlayer() const {
    const std::string shown = screen();
    if (shown == "floor") return scene().waitTap && !scene().item.nowBlinking;
    if (shown == "title") return !root.ttl->isSelected;
    return shown == "gameover" || shown == "ending";
}

void Session::touch(rt::TouchPhase phase, rt::Point at) {
    // Callers speak in points of the stage, the runtime in points of the screen.
    runtime.touch(phase, runtime.screen.toScreen(at));
    passFrame();
}

void Session::tap(double x, double y) {
    down(x, y);
    up(x, y);
}

void Session::cell(int x, int y) {
    const velmor::Cell target{x, y};
    // Refused before the finger goes down, so a bad cell leaves the game as it was.
    require(target.onBoard() && !target.onWallLine(), "not a cell of the board");
    const rt::Point middle =
        velmor::spotOf(target) + velmor::dots(velmor::kActorArt / 2, velmor::kActorArt / 2);
    tap(middle.x, middle.y);
}

void Session::act(int x, int y) {
    cell(x, y);
    settle();
}

// Throws when another screen covers the floor, even if the game object still exists.
velmor::scMain& Session::scene() const {
    require(screen() == "floor", "no floor is shown");
    return *root.game;
}

std::string Session::screen() const {
    const std::pair<const rt::DisplayObject*, const char*> screens[] = {
        {root.opening.get(), "opening"}, {root.ttl.get(), "title"},
        {root.start.get(), "start"},     {root.game.get(), "floor"},
        {root.ochi.get(), "fall"},       {root.gameover.get(), "gameover"},
        {root.ending.get(), "ending"},
    };
    // Later children lie above earlier ones, so the last match wins. It stays empty when no screen
    // is shown.
    std::string topmost;
    for (const rt::DisplayObject* shown : root.children()) {
        for (const auto& [object, name] : screens) {
            if (object == shown) topmost = name;
        }
    }
    return topmost;
}

std::vector<std::string> Session::overlays() const {
    // Null unless the floor is on top. The tests below check it first, so they never reach into a
    // missing or covered scene.
    const velmor::scMain* floor = screen() == "floor" ? root.game.get() : nullptr;
    // The order of these rows is the order of the result.
    const std::pair<bool, const char*> overlays[] = {
        {floor && floor->desc, "tutorial"},
        {floor && floor->hint.visible, "hint"},
        {floor && floor->item.itemSelector->visible, "selector"},
        {floor && floor->info.bgSelect->parent(), "info"},
        {floor && floor->info.desc, "page"},
        {root.review != nullptr, "review"},
        {app.isAds, "ad"},
        {std::ranges::any_of(runtime.screen.dialogs.children(), isAchievementsView),
         "achievements"},
    };
    std::vector<std::string> names;
    for (const auto& [isUp, name] : overlays) {
        if (isUp) names.emplace_back(name);
    }
    return names;
}

rt::Bitmap Session::picture() {
    return capture(runtime.screen);
}

}  // namespace host
