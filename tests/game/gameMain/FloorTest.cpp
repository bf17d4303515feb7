/*
 * Turns scripted moves into touches on the running game and polls it until it takes input again or
 * the attempt has ended. Each move goes through begin, which stamps the time; play adds a settle
 * after each one, so a test that measures or inspects an unfinished turn calls begin itself. The
 * seconds helpers count from that stamp, so they mean nothing before a begin.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {

void FloorTest::begin(const Move& move) {
    // Stamped before the touch is sent, so the frames that the finger takes are part of the
    // measured time.
    begunMS_ = runtime.milliseconds();
    if (const auto* target = std::get_if<Cell>(&move.what)) return cell(target->x, target->y);
    if (const auto* facing = std::get_if<Direction>(&move.what)) return drag(*facing);
    if (const auto* item = std::get_if<Key>(&move.what)) return select(*item);
    // A tap on the hero goes back through begin as a tap on the cell that he stands on at this
    // moment, and stamps the time again.
    std::get<Move::Gesture>(move.what) == tapHero ? begin(hero().cell()) : tap(277, 150);
}

void FloorTest::drag(Direction way) {
    const rt::Point from = spotOf(hero().cell());
    const rt::Point to = spotOf(hero().cell().neighbour(way));
    down(from.x, from.y);
    move(to.x, to.y);
    up(to.x, to.y);
}

void FloorTest::play(const Moves& moves) {
    for (const Move& move : moves) {
        // A fatal failure returns from play alone, and the test body runs on. The check comes
        // before each move, so the last move may well end the attempt, as in the tests that expect
        // a fall.
        ASSERT_FALSE(screen() != "floor" || scene().cleared) << "the attempt ended too soon";
        begin(move);
        settle();
    }
}

void FloorTest::settle() {
    // Wisps and the boss act on for a moment after input has opened.
    constexpr double kAftermathSeconds = 0.9;
    const auto over = [this] { return screen() != "floor" || scene().cleared; };
    const auto idle = [&] { return over() || scene().waitTap; };
    ASSERT_TRUE(waitUntil(idle)) << "input stays shut";
    // The result is dropped because mostly nothing ends the attempt here. Input may have shut
    // again meanwhile, hence the second wait for idle.
    waitUntil(over, kAftermathSeconds);
    ASSERT_TRUE(waitUntil(idle)) << "input stays shut";
}

void FloorTest::giveUp() {
    openInfoMenu();
    tap(160, 115);
}

double FloorTest::secondsUntil(const std::function<bool()>& done) {
    // An ASSERT cannot be used in a function that returns a value, so a timeout fails the test and
    // still yields a time.
    EXPECT_TRUE(waitUntil(done, 30));
    return static_cast<double>(runtime.milliseconds() - begunMS_) / 1000;
}

double FloorTest::secondsUntilInput() {
    return secondsUntil([this] { return scene().waitTap; });
}

double FloorTest::secondsUntilDeath() {
    return secondsUntil([this] { return dying(); });
}

Chara& FloorTest::object(Key kind) const {
    Chara* found = scene().getCharaByKind({kind}, false);
    if (!found) throw std::invalid_argument("this floor has no " + std::string(kind));
    return *found;
}

Cells FloorTest::fires() const {
    Cells burning;
    for (const Cell cell : kAllCells) {
        if (scene().effect.fire[cell]->alive) burning.push_back(cell);
    }
    return burning;
}

testing::AssertionResult FloorTest::standsAt(Cell cell) const {
    // Every condition is evaluated at once, and the first true one in this order names the
    // failure.
    const std::pair<bool, const char*> flaws[] = {
        {scene().cleared, "the attempt is over"},
        {hero().cell() != cell, "he is elsewhere"},
        {!scene().waitTap, "input is shut"},
        {hero().nowWalking || playing(sounds::walk), "he is still walking"},
        {hero().nowSwinging, "his sword is still moving"},
        {!hero().route.empty(), "a route is left"},
    };
    for (const auto& [found, flaw] : flaws) {
        if (found) {
            return testing::AssertionFailure()
                   << flaw << "; he is on " << testing::PrintToString(hero().cell());
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult FloorTest::losesOneLife() {
    // Both are read before the wait, because the restart changes the lives and the comparison
    // needs the old values.
    const unsigned lives = root.kokesi;
    const unsigned floor = root.floorNo;
    if (!waitUntil([this] { return screen() == "start"; }, 15)) {
        return testing::AssertionFailure() << "the game does not go on";
    }
    waitUntil([this] { return screen() == "floor" && !scene().cleared; });
    return testing::AssertionResult(root.kokesi == lives - 1 && root.floorNo == floor)
           << root.kokesi << " lives on floor " << root.floorNo;
}

}  // namespace velmor
