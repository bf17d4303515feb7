// What the player's finger does, and how often.

#include "game/gameMain/scene/scMain.h"
#include "restless/player/Player.h"
#include "restless/player/places.h"

namespace restless {

using namespace velmor;

// The on-board gestures may read the scene and the hero, so they are drawn only while the floor is
// the screen. An overlay counts as elsewhere, even with a floor behind it.
void Player::gesture() {
    struct Gesture {
        int weight;
        void (Player::*make)();
    };
    // The weights add up to 213, not 100, so a changed entry shifts the share of all the others.
    static constexpr Gesture kOnBoard[] = {
        {50, &Player::tapObject},    {40, &Player::tapNeighbour}, {25, &Player::tapCell},
        {25, &Player::tapHero},      {20, &Player::selectItem},   {12, &Player::headForExit},
        {10, &Player::dragFromHero}, {8, &Player::tapAnywhere},   {4, &Player::dragAnywhere},
        {4, &Player::holdDown},      {4, &Player::letGo},         {4, &Player::leaveApp},
        {3, &Player::openSelector},  {2, &Player::openInfo},      {2, &Player::giveUp},
    };
    // Gestures listed here must not touch the scene or the hero, since there need not be a floor.
    static constexpr Gesture kElsewhere[] = {
        {8, &Player::tapMenuRow},   {6, &Player::tapAnywhere}, {4, &Player::tapTwice},
        {4, &Player::dragAnywhere}, {2, &Player::holdDown},    {2, &Player::letGo},
        {1, &Player::leaveApp},     {1, &Player::openInfo},
    };
    const bool onBoard = game_.screen() == "floor" && game_.overlays().empty();
    (this->*(onBoard ? dice_.pickWeighted(kOnBoard) : dice_.pickWeighted(kElsewhere)).make)();
}

void Player::pause() {
    struct Pause {
        int weight;
        int mostFrames;
    };
    static constexpr Pause kPauses[] = {{6, 1}, {7, 12}, {6, 60}, {1, 300}};
    // Two draws: first the upper limit by weight, then a length from 0 up to it. Even the limit of
    // 300 frames can give no wait at all.
    hand_.wait(dice_.between(0, dice_.pickWeighted(kPauses).mostFrames));
}

rt::Point Player::near(rt::Point point, int reach) {
    // Each axis is drawn for itself, so the point lies in a square. The braces fix the order of
    // the two draws, which a seed needs to replay the same way.
    return point +
           rt::Point{1.0 * dice_.between(-reach, reach), 1.0 * dice_.between(-reach, reach)};
}

/// A window may be larger than the stage, so some lie outside it.
rt::Point Player::anyPoint() {
    constexpr int kMargin = 10;
    return {1.0 * dice_.between(-kMargin, MainView::w + kMargin),
            1.0 * dice_.between(-kMargin, MainView::h + kMargin)};
}

void Player::drag(rt::Point from, int reach) {
    hand_.down(from);
    // Each move starts from the last point, so after four moves the finger may be up to four times
    // the reach away on each axis.
    for (int moves = dice_.between(1, 4); moves > 0; --moves) {
        from = near(from, reach);
        hand_.move(from);
        if (dice_.oneIn(4)) pause();
    }
    hand_.up(from);
}

void Player::tapAnywhere() {
    hand_.tap(anyPoint());
}

void Player::tapMenuRow() {
    // Only the height is random; the finger stays in the middle column.
    hand_.tap(rt::Point{MainView::w / 2, anyPoint().y});
}

void Player::tapTwice() {
    const rt::Point at = anyPoint();
    hand_.tap(at);
    hand_.tap(at);
}

void Player::dragAnywhere() {
    drag(anyPoint(), MainView::w / 2);
}

void Player::holdDown() {
    // The finger stays down, so the gestures that follow happen during the hold until something
    // lifts it.
    hand_.down(anyPoint());
}

void Player::letGo() {
    hand_.up(anyPoint());
}

void Player::leaveApp() {
    hand_.setActive(false);
    hand_.wait(dice_.between(0, 300));
    // Now and then a touch comes while the app is inactive.
    if (dice_.oneIn(4)) tapAnywhere();
    hand_.setActive(true);
}

void Player::tapCell() {
    hand_.tap(dice_.pick(kAllCells));
}

void Player::tapNeighbour() {
    using enum Direction;
    const Cell cell =
        game_.root.kel->cell().neighbour(dice_.pick(std::array{Up, Right, Down, Left}));
    // From a cell at the edge the drawn direction may lead off the board; then the hero himself is
    // tapped.
    cell.onBoard() ? hand_.tap(cell) : tapHero();
}

void Player::tapObject() {
    hand_.tap(dice_.pick(game_.scene().charas)->cell());
}

void Player::tapHero() {
    hand_.tap(game_.root.kel->cell());
}

void Player::headForExit() {
    const scMain& floor = game_.scene();
    hand_.tap((floor.gotKey ? floor.door : floor.key)->cell());
}

void Player::dragFromHero() {
    drag(middleOf(game_.root.kel->cell()), dots(kCellArt));
}

void Player::selectItem() {
    const std::vector<std::string>& carried = game_.root.ownTreasure;
    if (carried.empty() || !game_.scene().waitTap) return openSelector();
    // The copy keeps the name intact even if the carried list changes during the selection.
    hand_.select(std::string(dice_.pick(carried)));
}

void Player::openSelector() {
    hand_.tap(kItemButton);
}

void Player::openInfo() {
    hand_.tap(kInfoButton);
}

/// Mostly in the middle of an action, which goes on behind the menu.
void Player::giveUp() {
    tapObject();
    openInfo();
    pause();
    hand_.tap(kGiveUpButton);
}

}  // namespace restless
