#pragma once

#include <algorithm>
#include <string_view>

namespace velmor {

/// A short text that names something and is compared exactly.
using Key = std::string_view;

template <class Keys>
constexpr bool isOneOf(Key key, const Keys& keys) {
    return std::ranges::find(keys, key) != std::ranges::end(keys);
}

/// As a rule one key names a catalogue entry, an actor's kind, an item and an achievement alike.
namespace keys {

// The hero and his layers.
inline constexpr Key kel = "kel";  ///< The hero's body.
inline constexpr Key hand = "hand";
inline constexpr Key helm = "helm";
inline constexpr Key boots = "boots";
inline constexpr Key armor = "armor";
inline constexpr Key shieldFront = "shieldFront";
inline constexpr Key swordFront = "swordFront";
inline constexpr Key swordLeft = "swordLeft";
inline constexpr Key swordRight = "swordRight";
inline constexpr Key swordUp = "swordUp";
inline constexpr Key originalItem = "originalItem";  ///< The ornament that he wears.
inline constexpr Key kelthumbnail = "kelthumbnail";
inline constexpr Key kelthumbnail2 = "kelthumbnail2";
inline constexpr Key kelleft = "kelleft";
inline constexpr Key kelrest = "kelrest";  ///< A spare life.

// The board.
inline constexpr Key velmortile = "velmortile";
inline constexpr Key corner = "corner";
inline constexpr Key velmorwall0 = "velmorwall0";  ///< A horizontal wall.
inline constexpr Key velmorwall1 = "velmorwall1";  ///< A vertical wall.
inline constexpr Key wallLeft = "wallLeft";
inline constexpr Key wallRight = "wallRight";
inline constexpr Key wallTop = "wallTop";
inline constexpr Key wallBottom = "wallBottom";
inline constexpr Key ground = "ground";  ///< The marker that shows a hole or a crater.
inline constexpr Key hole = "hole";
inline constexpr Key fire = "fire";
inline constexpr Key door = "door";
inline constexpr Key door2 = "door2";  ///< The cage door.
inline constexpr Key key = "key";
inline constexpr Key key2 = "key2";  ///< The key, once it is held.
inline constexpr Key treasure = "treasure";
inline constexpr Key treasure2 = "treasure2";  ///< A floor's second chest.
inline constexpr Key cursor = "cursor";
inline constexpr Key rock = "rock";
inline constexpr Key kanameishi = "kanameishi";    ///< A keystone that cannot be moved.
inline constexpr Key crystalLod = "crystalLod";    ///< A pedestal for a crystal rod.
inline constexpr Key tavi = "tavi";                ///< The hidden tower.
inline constexpr Key specialflag = "specialflag";  ///< The extra life.
inline constexpr Key kinoko = "kinoko";            ///< A poison mushroom.
inline constexpr Key dummy = "dummy";              ///< Stands for the old man's upper half.
inline constexpr Key dummy2 = "dummy2";            ///< Stands for the cell that his arm reaches.

// Panels and buttons.
inline constexpr Key hint0 = "hint0";  ///< Half of the hint paper's sheet.
inline constexpr Key closeButton = "closeButton";
inline constexpr Key btInfo = "btInfo";

// Enemies.
inline constexpr Key greenslime = "greenslime";
inline constexpr Key blackslime = "blackslime";
inline constexpr Key redslime = "redslime";
inline constexpr Key blueslime = "blueslime";
inline constexpr Key darkgreenslime = "darkgreenslime";
inline constexpr Key darkyellowslime = "darkyellowslime";
inline constexpr Key mage = "mage";
inline constexpr Key sorcerer = "sorcerer";
inline constexpr Key druid = "druid";
inline constexpr Key wizard = "wizard";
inline constexpr Key mageRight = "mageRight";
inline constexpr Key blueknight = "blueknight";
inline constexpr Key blackknight = "blackknight";
inline constexpr Key mirrorknight = "mirrorknight";
inline constexpr Key hyperknight = "hyperknight";
inline constexpr Key redknight = "redknight";
inline constexpr Key lizardman = "lizardman";
inline constexpr Key roper1 = "roper1";
inline constexpr Key roper2 = "roper2";
inline constexpr Key roper3 = "roper3";
inline constexpr Key bluewow = "bluewow";  ///< The wisp that keeps its left hand on the wall.
inline constexpr Key redwow = "redwow";    ///< The wisp that keeps its right hand on the wall.
inline constexpr Key brask = "brask";      ///< The dragon.
inline constexpr Key anamon = "anamon";    ///< The monster in a hole.
inline constexpr Key imomusi = "imomusi";  ///< The caterpillar.
inline constexpr Key flowerMonster = "flowerMonster";  ///< The sprout.
inline constexpr Key blommet = "blommet";
inline constexpr Key scorvin = "scorvin";

// The boss. `velmor2` is the kind of form 2 and also the entry that draws form 6.
inline constexpr Key velmor = "velmor";
inline constexpr Key velmor1 = "velmor1";
inline constexpr Key velmor2 = "velmor2";
inline constexpr Key velmor3 = "velmor3";
inline constexpr Key velmor4 = "velmor4";
inline constexpr Key velmor5 = "velmor5";
inline constexpr Key velmor6 = "velmor6";

// What the zapper destroys on the ground.
inline constexpr Key ostrum = "ostrum";
inline constexpr Key yelvin = "yelvin";
inline constexpr Key carmuth = "carmuth";
inline constexpr Key pinderel = "pinderel";
inline constexpr Key sulvick = "sulvick";
inline constexpr Key ambrex = "ambrex";

// What the blaster shoots out of the air.
inline constexpr Key harvel = "harvel";
inline constexpr Key pelmix = "pelmix";
inline constexpr Key nostrel = "nostrel";
inline constexpr Key fandrel = "fandrel";
inline constexpr Key tumbra = "tumbra";
inline constexpr Key welko = "welko";
inline constexpr Key grolsin = "grolsin";

// Characters.
inline constexpr Key nerith = "nerith";  ///< The heroine.
inline constexpr Key girl = "girl";
inline constexpr Key dog = "dog";
inline constexpr Key jiji = "jiji";      ///< The old man.
inline constexpr Key baba = "baba";      ///< The old woman.
inline constexpr Key ombaru = "ombaru";  ///< The blind minstrel.

// Items.
inline constexpr Key matokku = "matokku";  ///< The mattock.
inline constexpr Key goldmatock = "goldmatock";
inline constexpr Key jetboots = "jetboots";
inline constexpr Key target = "target";      ///< The zapper, and its sight.
inline constexpr Key merrowin = "merrowin";  ///< The blaster.
inline constexpr Key potionofpower = "potionofpower";
inline constexpr Key potionofunlock = "potionofunlock";  ///< The antidote.
inline constexpr Key sao = "sao";                        ///< The fishing rod.
inline constexpr Key puffsuit = "puffsuit";
inline constexpr Key redshild = "redshild";
inline constexpr Key blueshield = "blueshield";
inline constexpr Key dragonsword = "dragonsword";
inline constexpr Key exculiver = "exculiver";
inline constexpr Key blueguntlet = "blueguntlet";
inline constexpr Key hyperhelmet = "hyperhelmet";
inline constexpr Key hyperarmor = "hyperarmor";
inline constexpr Key greencl = "greencl";  ///< The green crystal rod.
inline constexpr Key redcl = "redcl";
inline constexpr Key bluecl = "bluecl";
inline constexpr Key sucubus = "sucubus";  ///< The goddess.
inline constexpr Key fireball = "fireball";
inline constexpr Key makimono = "makimono";  ///< The scroll of the whirlwind.
inline constexpr Key zeni = "zeni";          ///< The coin.
inline constexpr Key kanmuri = "kanmuri";    ///< The crown.
inline constexpr Key flower = "flower";
inline constexpr Key hintPaper = "hintPaper";
inline constexpr Key rubemace = "rubemace";
inline constexpr Key rukamon = "rukamon";  ///< The warrior mask.

// Effects.
inline constexpr Key spell = "spell";
inline constexpr Key mist = "mist";
inline constexpr Key pump = "pump";
inline constexpr Key exp = "exp";  ///< An explosion.
inline constexpr Key hit = "hit";
inline constexpr Key blaster = "blaster";
inline constexpr Key zapper = "zapper";
inline constexpr Key doku = "doku";        ///< The poison cloud.
inline constexpr Key huki = "huki";        ///< A speech bubble.
inline constexpr Key saoanim = "saoanim";  ///< The fishing rod in use.

// Kinds that have a layout code but no picture, and stand on no floor.
inline constexpr Key bombed = "bombed";
inline constexpr Key lorquin = "lorquin";
inline constexpr Key redmonster = "redmonster";
inline constexpr Key bluemonster = "bluemonster";
inline constexpr Key pinkmonster = "pinkmonster";
inline constexpr Key orangemonster = "orangemonster";
inline constexpr Key kekkai = "kekkai";
inline constexpr Key kaidan = "kaidan";
inline constexpr Key rousoku = "rousoku";
inline constexpr Key heiankyou = "heiankyou";

// Achievements that name no thing.
inline constexpr Key full = "full";  ///< All six pieces of gear.
inline constexpr Key bikini = "bikini";
inline constexpr Key playcount5 = "playcount5";
inline constexpr Key playcount10 = "playcount10";
inline constexpr Key playcount20 = "playcount20";
inline constexpr Key clearall = "clearall";
inline constexpr Key clearnomiss = "clearnomiss";
inline constexpr Key clear100 = "clear100";

}  // namespace keys

/// What the root does when the sound that was armed with the name has ended.
namespace flow {

inline constexpr Key none = "";
inline constexpr Key continueGame = "continue";
inline constexpr Key newGame = "newGame";
inline constexpr Key startFloor = "startFloor";
inline constexpr Key clearFloor = "clearFloor";
inline constexpr Key dead = "dead";
inline constexpr Key tornesk = "tornesk";
inline constexpr Key orokamono = "orokamono";
inline constexpr Key punked = "punked";
inline constexpr Key clearAll = "clearAll";
inline constexpr Key execReview = "execReview";
inline constexpr Key gotKey = "gotKey";
inline constexpr Key endEnding = "endEnding";

}  // namespace flow
}  // namespace velmor
