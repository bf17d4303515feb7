// The two floors whose answer is drawn by chance, solved from the hint paper alone.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"
#include "runtime/text/TextField.h"

namespace {

using namespace velmor;
using Places = std::map<std::string, Cell>;

// Where the named things stand on floor 6. The names must match the paper's texts letter for
// letter.
const Places kGroundThings{{"OSTRUM", {0, 2}},   {"YELVIN", {2, 2}},  {"CARMUTH", {4, 2}},
                           {"PINDEREL", {2, 6}}, {"SULVICK", {4, 6}}, {"AMBREX", {6, 6}}};
// The same for the flyers of floor 11.
const Places kFlyers{{"HARVEL", {2, 0}}, {"FANDREL", {4, 0}}, {"TUMBRA", {6, 0}},
                     {"PELMIX", {2, 2}}, {"NOSTREL", {4, 2}}, {"WELKO", {6, 2}}};

// The map sorts the texts by y, whatever the order of the children. A y counts within its own
// parent, and of two fields at the same y the later one wins.
void collectTexts(const rt::DisplayObject& object, std::map<double, std::string>& byHeight) {
    if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) {
        byHeight[field->y] = field->text();
    } else if (const auto* group = dynamic_cast<const rt::Container*>(&object)) {
        for (const rt::DisplayObject* child : group->children()) collectTexts(*child, byHeight);
    }
}

struct Riddle : testing::Test {
    host::Session game;

    void act(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) game.act(cell.x, cell.y);
    }

    /// The names on the open paper, from top to bottom. Closes the paper.
    std::vector<std::string> readPaper(const Places& known) {
        std::map<double, std::string> lines;
        // The paper was opened last and is taken to be the root's last child.
        collectTexts(*game.root.children().back(), lines);
        std::vector<std::string> names;
        for (const auto& [height, text] : lines) {
            // Texts that name no known thing are passed over.
            if (known.contains(text)) names.push_back(text);
        }
        game.tap(277, 150);
        return names;
    }
};

TEST_F(Riddle, ZappingTheThingThatThePaperNamesGivesTheFishingRod) {
    std::set<std::string> asked;
    // Six draws for six things: times 6 they give 0, 1.2, 2.4, 3.6, 4.8 and 5.94, whose whole
    // parts are 0 to 5.
    for (const double draw : {0.0, 0.2, 0.4, 0.6, 0.8, 0.99}) {
        game.runtime.random.fix(draw);
        game.start(6, {"target", "jetboots"});
        act({{4, 8}});
        const std::vector<std::string> names = readPaper(kGroundThings);
        ASSERT_EQ(names.size(), 1u);
        asked.insert(names[0]);

        const Cell thing = kGroundThings.at(names[0]);
        game.select(keys::target);
        act({thing});
        game.select(keys::jetboots);
        // The way leads along row 4 to the thing's column and then to the thing itself: for
        // CARMUTH (0, 4), (4, 4), (4, 2).
        act({{0, 4}, {thing.x, 4}, thing});
        EXPECT_TRUE(game.root.carries(keys::sao)) << names[0];
    }
    EXPECT_EQ(asked.size(), kGroundThings.size());
}

TEST_F(Riddle, ShootingTheFlyersInThePapersOrderGivesTheGreenRod) {
    std::set<std::string> askedFirst;
    // The draws are not fixed here, so games repeat until each flyer has been asked first. With
    // even odds, a given one is missed in all 40 games about once in 1500 tries.
    for (int attempt = 0; attempt < 40 && askedFirst.size() < kFlyers.size(); ++attempt) {
        game.start(11, {"merrowin", "jetboots"});
        act({{2, 8}, {2, 8}, {2, 8}, {0, 8}, {0, 0}});  // The mage, then the paper.
        const std::vector<std::string> names = readPaper(kFlyers);
        ASSERT_EQ(names.size(), 3u);
        askedFirst.insert(names[0]);

        game.select(keys::merrowin);
        for (const std::string& name : names) act({kFlyers.at(name)});
        game.select(keys::jetboots);
        act({{4, 6}});
        EXPECT_TRUE(game.root.carries(keys::greencl)) << testing::PrintToString(names);
    }
    EXPECT_EQ(askedFirst.size(), kFlyers.size());
}

}  // namespace
