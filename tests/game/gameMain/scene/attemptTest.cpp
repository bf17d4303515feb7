// Hurried taps: one action at a time, every walk ends whole, and the first outcome is final.

#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

// Adds a snapshot of the rules' state, to prove that nothing changes after an outcome, and a check
// that a walk has ended on a cell with its cursor gone.
class HurriedTaps : public FloorTest {
protected:
    /// All that the rules could still change.
    auto standing() const {
        std::vector<bool> alive;
        for (const Chara* each : scene().charas) alive.push_back(each->alive);
        std::vector<unsigned> heard;
        for (const auto& [number, sound] : root.snd->snd) {
            if (playing(number)) heard.push_back(number);
        }
        // The tuple holds copies, so a snapshot keeps its values while the game runs on and can be
        // compared with a later one.
        return std::tuple(hero().cell(), scene().hp, alive, scene().objects.walls(), fires(),
                          root.ownTreasure, unlocked, heard, scene().waitTap);
    }

    void expectWholeEnd(Cell cell) {
        settle();
        EXPECT_TRUE(standsAt(cell));
        EXPECT_FALSE(scene().cursor->visible);
    }
};

TEST_F(HurriedTaps, NothingPendingActsAfterADeath) {
    // The moves in before are played to their end, last is only begun, and after the given seconds
    // he gives up with its effect still pending.
    struct Pending {
        std::string_view what;
        unsigned floor;
        Moves before;
        Move last;
        double seconds;
    };
    const Pending cases[] = {
        {"nothing", 1, {}, Down, 0},
        {"a second death", 8, {}, {2, 6}, 0},
        {"a bounce", 4, {}, {0, 4}, 0},
        {"a kill", 1, {{0, 4}}, {0, 2}, 0.8},
        {"a pick-up", 1, {{2, 6}}, {4, 6}, 0.3},
        {"the turn after a swing", 10, {}, tapHero, 0.3},
        {"a caster getting ready", 3, {{0, 2}}, {0, 4}, 0.9},
        {"a knight drawing", 5, {{6, 6}}, {6, 4}, 0.65},
        {"a melee", 5, {{6, 6}}, {6, 4}, 1.6},
        {"a crossing", 12, {{6, 2}}, {4, 2}, 1},
        {"the whirlwind's cry", 10, {keys::makimono}, tapHero, 0},
        {"the potion's mist", 12, {keys::potionofpower}, tapHero, 0},
        {"the fireball", 7, {{2, 6}, keys::fireball}, {4, 6}, 0},
        {"the zapper's sight", 6, {keys::target}, {2, 2}, 0},
        {"its bomb", 6, {keys::target}, {2, 2}, 0.5},
        {"the blaster", 11, {keys::merrowin}, {2, 2}, 0},
        {"the pump's jet", 13, {{2, 8}, keys::puffsuit}, {6, 8}, 0},
        {"a burst", 13, {{2, 8}, keys::puffsuit}, {6, 8}, 0.5},
    };
    // Empty until the first case, which is compared with itself; each later case must then take as
    // long from death to the start screen as that first one, where nothing was pending.
    std::optional<double> deathSeconds;
    for (const auto& [what, floor, before, last, seconds] : cases) {
        SCOPED_TRACE(what);
        start(floor, {"makimono", "potionofpower", "fireball", "target", "merrowin", "puffsuit"});
        play(before);
        begin(last);
        wait(seconds);
        giveUp();
        const double gaveUp = secondsUntilDeath();
        const auto atDeath = standing();
        // Ends on a change of screen or of state, whichever comes first. If something pending
        // still acts, the screen is still the floor and the next check fails.
        ASSERT_TRUE(waitUntil([&] { return screen() != "floor" || standing() != atDeath; }, 15));
        EXPECT_EQ(screen(), "start");
        // The condition holds at once, so this reads the clock without waiting; taking off the
        // time of death leaves the length of the death scene.
        const double lasted = secondsUntil([] { return true; }) - gaveUp;
        EXPECT_NEAR(lasted, deathSeconds.value_or(lasted), kTimingSlack);
        EXPECT_EQ(root.kokesi, 2u);
        deathSeconds = deathSeconds.value_or(lasted);
    }
}

TEST_F(HurriedTaps, AClearedFloorStaysCleared) {
    start(1);
    begin({6, 8});
    // The menu opens while he is still on his way to the door, and the walk goes on beneath it.
    // The later tap must neither kill him nor cost a life.
    openInfoMenu();
    ASSERT_TRUE(waitUntil([&] { return scene().cleared; }));
    tap(160, 115);
    EXPECT_FALSE(dying() || hero().nowWalking);
    EXPECT_TRUE(waitUntil([&] { return root.floorNo == 2; }));
    EXPECT_EQ(root.kokesi, 3u);
}

TEST_F(HurriedTaps, AWalkCutShortEndsWhole) {
    start(12);
    begin({0, 0});
    // A step takes 0.8 seconds, so the next tap comes in the middle of the first one. He finishes
    // that step and drops the rest of the route.
    wait(0.3);
    begin(tapHero);
    expectWholeEnd({4, 0});
    play({Up});
    EXPECT_EQ(hero().nowDirection, Up);
    begin(tapHero);
    EXPECT_TRUE(hero().nowSwinging);

    // Under the whirlwind the same route ends after one step without a second tap.
    start(12, {"makimono"});
    play({keys::makimono, tapHero, {0, 0}});
    expectWholeEnd({4, 0});
}

TEST_F(HurriedTaps, AnUnreachableTargetDoesNotShutTheWhirlwindsInput) {
    start(18, {"makimono"});
    play({keys::makimono, tapHero, {0, 0}});
    EXPECT_TRUE(standsAt({6, 0}) && hero().nowTornesk);
}

TEST_F(HurriedTaps, ARouteTappedDuringAnEffectIsNeverWalked) {
    start(1, {"potionofpower", "matokku"});
    select(keys::potionofpower);
    begin(tapHero);
    // This tap comes during the potion's effect and must be dropped, not stored. The mattock's
    // turn afterwards would show a stored route, as he would leave (2, 4).
    begin({2, 6});
    expectWholeEnd({2, 4});
    play({keys::matokku, {4, 4}});
    // Walls have odd coordinates between the even ones of the cells: (3, 4) parts (2, 4) from (4,
    // 4).
    EXPECT_FALSE(hasWall({3, 4}));
    EXPECT_TRUE(standsAt({2, 4}));
}

TEST_F(HurriedTaps, NorIsOneThatTheCageCutOff) {
    start(18, {"goldmatock", "target", "redshild"});
    // The cage is opened first, so that the last route, from (0, 6) to (4, 8), is caught on (0, 8)
    // and its remainder has to be forgotten.
    play({keys::target, {0, 8}, keys::goldmatock});
    play({{6, 2}, {6, 4}, {6, 4}, {6, 6}, tapHero, tapHero, {0, 6}, {4, 8}});
    expectWholeEnd({0, 8});
}

TEST_F(HurriedTaps, TheMistOnTheHeroineDoesNotOpenInputDuringTheNextWalk) {
    start(20, {"sucubus"});
    select(keys::sucubus);
    begin({0, 8});
    begin({0, 2});
    // The mist ends during this walk; input must stay shut for the whole five steps, 4 seconds.
    EXPECT_NEAR(secondsUntilInput(), 5 * 0.8, kTimingSlack);
    EXPECT_TRUE(standsAt({0, 2}));
}

}  // namespace
}  // namespace velmor
