#include "restless/player/Player.h"

#include "game/gameMain/board/mapData.h"
#include "game/gameMain/items/itemDescriptions.h"
#include "restless/player/openings.h"
#include "restless/player/progress.h"

namespace restless {

Player::Player(host::Session& game, std::uint32_t seed, std::ostream& script)
    : game_(game), dice_(seed), hand_(game, script) {
    hand_.touching.connect(life_.bind([this] { census.countTouch(game_); }));
    hand_.seed(seed);
}

void Player::play(long touches) {
    // Only a game begun from the title shows the tutorial panels.
    if (dice_.oneIn(2)) roam(dice_.between(50, 150));
    while (census.touches() < touches) {
        if (dice_.oneIn(2)) {
            enterAnyFloor();
        } else {
            playOpening(dice_.pick(openings()), game_, hand_);
        }
        roam(dice_.oneIn(8) ? 150 : dice_.between(10, 40));
    }
}

void Player::enterAnyFloor() {
    const int rarity = dice_.between(1, 8);
    std::vector<std::string> items;
    for (const auto& item : velmor::itemDescriptions()) {
        if (dice_.oneIn(rarity)) items.emplace_back(item.key);
    }
    hand_.start(dice_.between(1, velmor::mapData::kFloors), items);
}

void Player::roam(int touches) {
    for (const long last = census.touches() + touches; census.touches() < last;) {
        for (int left = dice_.between(1, dice_.oneIn(8) ? 30 : 8); left > 0; --left) {
            gesture();
            pause();
        }
        game_.runtime.nextFrame();  // Drawing is under the sanitizers too.
        calmDown();
    }
}

void Player::calmDown() {
    // A screen that waits for a button is left alone at times, to get its share of the gestures.
    if (game_.screen() != "floor" && dice_.oneIn(2)) return;
    do {
        expectProgress(game_, hand_);
    } while (game_.screen() == "floor" && !atRest(game_));
    if (atRest(game_) && dice_.oneIn(4)) expectSwing(game_, hand_);
}

}  // namespace restless
