// An actor shows nothing for a motion that it lacks, and the game hangs on one that never ends, so
// the art is held against all that the rules ask of it.

#include <gtest/gtest.h>

#include <sstream>

#include "game/utils/iconManager.h"
#include "host/headless/Session.h"

namespace velmor {
namespace {

/// Words between blanks; "{a,b}" in a word stands for each of its choices.
std::vector<std::string> expand(const std::string& words) {
    // Only the first group of a word is opened here and the recursive call opens the rest:
    // "{l,r}{1,2,3}" becomes l{1,2,3} and r{1,2,3}, then l1 l2 l3 r1 r2 r3. Groups may stand side
    // by side but not inside one another, since the first closing brace is taken as the end of the
    // first opening one. A blank inside a group would cut the word in two.
    std::vector<std::string> all;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        const std::size_t open = word.find('{');
        const std::size_t close = word.find('}');
        if (open == word.npos) {
            all.push_back(word);
            continue;
        }
        std::istringstream choices(word.substr(open + 1, close - open - 1));
        // An empty group has no choices, so its word vanishes from the result.
        for (std::string choice; std::getline(choices, choice, ',');) {
            for (auto& name : expand(word.substr(0, open) + choice + word.substr(close + 1)))
                all.push_back(name);
        }
    }
    return all;
}

// A row holds all its entries to the same motions, so the slimes with their six colours are
// checked six times. An entry may stand in two rows, as baba does, but both must then agree on
// whether awaited ends with pump.
const struct {
    std::string entries;
    // Motions that need only exist; they may loop.
    std::string shown;
    // Motions that must exist and must not loop. If pump is among them it has to stand last,
    // because the test reads from the end of this text whether the actor is pumpable.
    std::string awaited = "";
} kAsked[] = {
    {"kel", "pf{01,11,21,22,31,32}", "{open,close,swing}{Front,Up,Left,Right}"},
    {"hand", "{open,close,swing,walk}{Front,Up,Right}{0,1} tornesk"},
    {"sword{Front,Up,Left,Right}", "{open,close,swing}{1,2,3}"},
    {"swordFront", "tornesk"},
    {"shieldFront", "{open,close,swing}{Front,Up,Left,Right}{1,2,3}"},
    {"boots", "walk{up,down,left,right} walk{up,down,left,right}H"},
    {"armor", "{front,back,left}{0,1}"},
    {"helm", "none front back left right ruka{Front,Back,Left,Right}"},
    {"originalItem", "flower{Front,Back,Left,Right}"},
    {"{green,black,red,blue,darkgreen,darkyellow}slime", "punk", "move pump"},
    {"mage sorcerer druid wizard", "front back left right"},
    {"spell", "{m,s,d,w}{u,d,l,r}"},
    {"{blue,black,mirror,hyper,red}knight lizardman", "walkDown walk{Up,Down,Left,Right}Sword",
     "openSword"},
    {"velmor", "walk{Up,Down,Left,Right}Sword dead change"},
    {"velmor2", "walk{Up,Down,Left,Right}Sword appear punk", "pump"},
    {"brask", "left"},
    {"blommet scorvin", "left right punk", "pump"},
    {"anamon", "idle appear punk", "pump"},
    {"{blue,red}wow roper{1,2,3} kanameishi jiji baba ombaru dog blaster zapper", "idle"},
    {"carmuth pinderel sulvick ambrex harvel pelmix tumbra welko", "idle"},
    {"baba", "laugh"},
    {"girl", "searching gotDog giveFlower"},
    {"nerith", "ishi normal bikini"},
    {"flowerMonster", "nae grow"},
    {"rock", "normal hit{1,2,3} break"},
    {"crystalLod", "none {green,red,blue}cl"},
    {"door", "", "open"},
    {"door2", "open close"},
    {"ground", "hole bombed"},
    {"tavi", "", "grow"},
    {"fire", "idle", "end"},
    {"fireball", "up down left right"},
    {"exp hit mist", "", "idle"},
    {"target", "", "lockon notlockon"},
    {"pump", "", "{l,r}{1,2,3}"},
    {"saoanim", "", "atari"},
    {"huki", "", "dog tks"},
};

TEST(Art, HasEveryMotionThatTheRulesAskForAndEndsThoseTheyAwait) {
    host::Session session;
    session.start(1);
    for (const auto& row : kAsked) {
        for (const std::string& entry : expand(row.entries)) {
            const auto actor = session.root.ico->getChara(entry);
            // For hand this makes 4 * 3 * 2 names and tornesk, 25 lookups on one actor.
            for (const std::string& motion : expand(row.shown)) {
                EXPECT_TRUE(actor->findMotion(motion)) << entry << " lacks " << motion;
            }
            for (const std::string& motion : expand(row.awaited)) {
                const rt::MotionClip* clip = actor->findMotion(motion);
                // A missing clip fails here too, and the null check before loop lets the run go on
                // to the next motion.
                EXPECT_TRUE(clip && !clip->loop) << entry << " never ends " << motion;
            }
            // Nobody would hear that a roper or a wisp has burst.
            EXPECT_EQ(actor->pumpable, row.awaited.ends_with("pump")) << entry;
        }
    }
}

}  // namespace
}  // namespace velmor
