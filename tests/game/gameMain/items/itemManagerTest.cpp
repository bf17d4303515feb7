/*
 * Checks what carrying, picking up and selecting items does to the hero: hit points, achievements,
 * the blink after a pick-up and the layers drawn on him. A pick-up selects the new item and blinks
 * for two seconds, after which the earlier selection comes back. Many tests look into the middle
 * of that span, so they use begin and exact waits, while the others wait the blink out first.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class CarriedItems : public FloorTest {
protected:
    /// Returns at the moment at which he picks the heroine up, on (0, 8) of the last floor.
    void pickUpHeroine(Key selected) {
        start(20, {"sucubus", "puffsuit", "redcl", "flower"});
        play({keys::sucubus, {0, 8}, selected});
        begin({0, 8});
        // Used only as a wait. settle would go on for up to 0.9 seconds and eat into the blink
        // that the callers measure.
        secondsUntilInput();
    }

    /// The hero's layers that can be seen, each with its motion.
    std::map<std::string, std::string> layers() const {
        // The map orders the layers by name, so the expected lists have to be alphabetical.
        std::map<std::string, std::string> seen;
        for (const rt::DisplayObject* child : hero().body->children()) {
            const auto* layer = dynamic_cast<const Chara*>(child);
            if (layer && layer->visible) seen[layer->kind] = layer->currentMotion;
        }
        return seen;
    }
};

TEST_F(CarriedItems, APickUpIsSelectedAndRaisesOnlyTheMaximumOfHitPoints) {
    const Moves fetchShield{keys::potionofpower, {2, 6}, {2, 4}};
    start(8, {"potionofpower"});
    play(fetchShield);
    waitOutPickUp();
    EXPECT_EQ(root.selectedItem, "redshild");
    EXPECT_EQ(std::pair(scene().hp, scene().hpMax), std::pair(150, 185));
    EXPECT_TRUE(earned(keys::redshild));

    giveUp();
    // The floor opens again, but the shield is still carried. Fetching it twice neither lists it
    // twice nor raises the maximum by another 35 to 220.
    ASSERT_TRUE(losesOneLife());
    play(fetchShield);
    EXPECT_THAT(root.ownTreasure, ElementsAre("potionofpower", "redshild"));
    EXPECT_EQ(scene().hpMax, 185) << "the second time gives nothing";
}

TEST_F(CarriedItems, TheSixthPieceOfGearEarnsAnAchievement) {
    start(2, {"hyperhelmet", "hyperarmor", "blueshield", "blueguntlet", "exculiver"});
    play({{2, 2}, {6, 6}, {6, 0}, {6, 4}});
    // The sixth piece is in his hands by now, but the achievement comes only with the end of the
    // blink.
    EXPECT_FALSE(earned(keys::full));
    waitOutPickUp();
    EXPECT_TRUE(earned(keys::full));
    begin({6, 2});
    // Without the boots a step takes 0.8 seconds, so half of that proves which piece he found.
    EXPECT_NEAR(secondsUntilInput(), 0.4, kTimingSlack) << "it was the jet boots";
}

TEST_F(CarriedItems, NoItemActsDuringTheBlinkWhoseEndRestoresTheSelection) {
    pickUpHeroine(keys::flower);
    EXPECT_EQ(root.selectedItem, "nerith");
    select(keys::redcl);  // It replaces the blinking button.
    begin({2, 6});
    EXPECT_TRUE(hero().nowWalking);
    waitOutPickUp();
    // What comes back is the item selected before the pick-up, and not the rod chosen during the
    // blink.
    EXPECT_EQ(root.selectedItem, "flower");
    EXPECT_FALSE(scene().item.nowBlinking);
}

TEST_F(CarriedItems, ASecondPickUpStartsTheBlinkAnew) {
    pickUpHeroine(keys::flower);
    waitOutPickUp();
    play({keys::redcl, {2, 6}, keys::nerith, {4, 6}, {6, 6}});
    begin({2, 6});  // The heroine after one step, the rod after two.
    // Without this the condition would hold at once, as no blink has begun. After one second he
    // has taken the first step and picked up the heroine. The measured time still counts from the
    // tap.
    wait(1);
    // Two steps of 0.8 bring him to the rod, and its blink lasts 2 more. Had the heroine's blink
    // simply run on, it would have ended at 0.8 + 2.
    EXPECT_NEAR(secondsUntil([&] { return !scene().item.nowBlinking; }), 1.6 + 2, kTimingSlack);
}

TEST_F(CarriedItems, ASwingOutlastsTheReturnOfTheSuit) {
    pickUpHeroine(keys::puffsuit);
    // Leaves about 0.4 seconds of the blink, so the suit comes back while the swing is under way.
    // Half a second into it the suit is selected, yet his hand is still drawn; the suit's own
    // motion shows once the swing is over.
    wait(1.6);
    begin(tapHero);
    wait(0.5);
    ASSERT_EQ(root.selectedItem, "puffsuit");
    EXPECT_TRUE(layers().contains("hand"));
    settle();
    EXPECT_TRUE(standsAt({0, 8}));
    EXPECT_TRUE(layers().empty() && hero().body->currentMotion.starts_with("pf"));
}

TEST_F(CarriedItems, GearShowsOnHimAndTheMaskStaysOn) {
    using testing::Contains;
    using testing::Pair;
    start(12, {"hyperhelmet", "hyperarmor", "blueshield", "exculiver", "jetboots", "blueguntlet",
               "flower", "rukamon", "puffsuit"});
    play({keys::flower, Up});
    EXPECT_THAT(layers(), ElementsAre(Pair("armor", "back1"), Pair("boots", "walkupH"),
                                      Pair("hand", "walkUp1"), Pair("helm", "back"),
                                      Pair("originalItem", "flowerBack"),
                                      Pair("shieldFront", "openUp3"), Pair("swordUp", "open3")));

    play({keys::rukamon, keys::puffsuit});
    EXPECT_TRUE(layers().empty());
    // Selecting the boots takes him out of the suit, and his layers come back. The mask returns
    // with them and the flower does not.
    play({keys::jetboots});
    EXPECT_THAT(layers(), Contains(Pair("helm", "rukaBack")));
    EXPECT_FALSE(layers().contains("originalItem"));
}

TEST_F(CarriedItems, TheGauntletQuickensTheSwingByHalf) {
    // Each call opens the floor anew, so it makes no difference which of the two the comparison
    // evaluates first.
    const auto swingSeconds = [&](const Items& items) {
        start(12, items);
        begin(tapHero);
        return secondsUntilInput();
    };
    EXPECT_NEAR(swingSeconds({}), 1.5 * swingSeconds({"blueguntlet"}), kTimingSlack);
}

}  // namespace
}  // namespace velmor
