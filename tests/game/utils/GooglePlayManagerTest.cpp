/*
 * Checks what the game asks of a platform's game services and what the player gets to see of them.
 * Requests that are passed on end in RecordingServices, which notes them in asked as lines of
 * text, and the tests play the service's part by emitting events by hand. The order of the lines
 * is part of what is compared. The last two tests do without the recorder: one taps through whole
 * headless sessions, the other reads the built-in table of achievements.
 */
#include "game/utils/GooglePlayManager.h"

#include <gmock/gmock.h>

#include <set>

#include "host/headless/Session.h"
#include "runtime/text/PixelFont.h"

namespace {

using namespace velmor;
using Event = rt::GameServices::Event;
using testing::ElementsAre;

struct RecordingServices : rt::GameServices {
    void signIn() override { asked.push_back("signIn"); }
    void signOut() override { asked.push_back("signOut"); }
    std::string playerId() const override { return "id"; }
    std::string playerName() const override { return "name"; }
    void showAchievements() override { asked.push_back("achievements"); }
    void unlock(std::string_view id) override { asked.push_back("unlock " + std::string(id)); }
    void reveal(std::string_view id) override { asked.push_back("reveal " + std::string(id)); }
    // Notes neither id nor amount, so a test can tell only that an increment came through.
    void increment(std::string_view, int) override { asked.push_back("increment"); }
    void showLeaderboards() override { asked.push_back("leaderboards"); }
    void submitScore(std::string_view id, int score) override {
        asked.push_back(std::string(id) + " " + std::to_string(score));
    }

    std::vector<std::string> asked;
};

class GooglePlayTest : public testing::Test {
protected:
    // Points into the object that the factory hands over to the session. It stands above game
    // because the factory writes to it: below, its own nullptr would wipe out a pointer set while
    // game is built.
    RecordingServices* service = nullptr;
    host::Session game{{.gameServices = [this] {
        auto made = std::make_unique<RecordingServices>();
        service = made.get();
        return made;
    }}};
    GooglePlayManager& wrapper = *game.app.GooglePlay;
};

// The third outcome is SignedOut, yet the fourth press asks for the achievements and not for
// signIn: one success is remembered past a sign-out.
TEST_F(GooglePlayTest, TheButtonSignsInUntilThatSucceedsAndOpensTheViewEverAfter) {
    for (const Event outcome : {Event::SignInFailed, Event::SignInSucceeded, Event::SignedOut}) {
        game.app.exeGooglePlay(services::title);
        service->events.emit(outcome);
    }
    game.app.exeGooglePlay(services::title);
    EXPECT_THAT(service->asked, ElementsAre("signIn", "signIn", "achievements", "achievements"));
}

TEST_F(GooglePlayTest, ASignInCanBeFollowedByTheView) {
    wrapper.signIn(true);
    service->events.emit(Event::SignInSucceeded);
    EXPECT_THAT(service->asked, ElementsAre("signIn", "achievements"));
}

// Four keys give one request, so just one of the two spellings that differ by a capital is known.
// The calls for "key" leave no line at all. A score goes out under the identifier that belongs to
// its name: leaderboard_tap_count becomes velmor.leaderboard.taps.
TEST_F(GooglePlayTest, PassesOnIdentifiersAndDropsKeysThatHaveNone) {
    for (const char* key : {"specialflag", "specialFlag", "velmor1", ""}) {
        game.app.exeGooglePlay(services::unlock, key);
    }
    wrapper.revealAchievement("key");
    wrapper.incrementAchievement("key", 2);
    wrapper.submitScore("leaderboard_tap_count", 7);
    wrapper.submitScore("stranger", 7);
    EXPECT_THAT(service->asked,
                ElementsAre("unlock velmor.specialflag", "velmor.leaderboard.taps 7"));
}

TEST(GooglePlay, TheTitlesButtonLeadsToTheViewOnlyWhereThereAreServices) {
    Settings iphone = Settings::builtIn();
    iphone.device = devices::iphone;
    host::Session android, unsupported({.gameServices = [] { return nullptr; }}), other({}, iphone);
    for (host::Session* game : {&android, &unsupported, &other}) {
        game->wait(3.1);
        game->app.exeGooglePlay(services::unlock, keys::key);
        // The first tap only signs in, so no overlay may show yet; the second opens the view, on
        // android alone.
        game->tap(290, 390);
        EXPECT_TRUE(game->overlays().empty());
        game->tap(290, 390);
        EXPECT_EQ(game->overlays().size(), game == &android ? 1U : 0U);
    }
    android.tap(160, 315);
    EXPECT_EQ(android.app.playCnt, 0U) << "NEW GAME lies under the view";
}

TEST(Achievements, EachHasItsOwnKeyAndIdentifierAndATitleThatFitsARow) {
    std::set<std::string> keys, ids, titles;
    const rt::PixelFont font(16);
    for (const auto& [key, id, title] : Settings::builtIn().achievements) {
        keys.insert(key), ids.insert(id), titles.insert(title);
        EXPECT_TRUE(font.covers(title) && font.width(title) <= 250) << title;
    }
    // Sets drop duplicates: one repeated title among 88 would leave 87 in its set.
    EXPECT_THAT((std::array{keys.size(), ids.size(), titles.size()}), testing::Each(88));
}

}  // namespace
