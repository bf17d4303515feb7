#pragma once

#include <memory>
#include <string>

#include "game/datas/Chara.h"
#include "game/gameMain/board/Route.h"

namespace velmor {

class scMain;

enum class HeroMotion {
    swingSword,
    openSword,   ///< Drawing it.
    closeSword,  ///< Sheathing it.
    walk,
    walkStop,  ///< Standing still.
};

/// What the hero has won in this game.
struct HeroGear {
    bool gotHelm = false;
    bool gotBoots = false;
    bool gotArmor = false;
    bool gotGuntlet = false;  ///< The gauntlet, which quickens the sword.
    int shieldGrade = 1;
    int swordGrade = 1;
    int gotPow = 0;      ///< Power items; each raises the maximum of hit points.
    double speed = 0.8;  ///< Seconds to a step.

    enum DogQuest { dogLost, dogCarried, dogReturned, flowerReceived };
    DogQuest dogStatus = dogLost;

    static constexpr double kJetBootsSpeed = 0.4;
};

/// What he is doing, and what he has used up, in this floor attempt.
struct HeroFloorState {
    Direction nowDirection = Direction::Down;
    bool nowSword = false;     ///< The sword is drawn.
    bool nowSwinging = false;  ///< A draw, a sheathing or a swing is running.
    bool nowWalking = false;
    bool nowTornesk = false;  ///< The whirlwind; while it lasts every motion request is ignored.
    int cntTornesk = 0;       ///< The whirlwind's turns so far.
    Route route;              ///< The steps still to walk.

    int cntMatock = 0;  ///< Walls broken with the plain mattock.
    bool usePotion = false;
    bool useFireball = false;
    bool useTornesk = false;

    std::string originalItem;  ///< The ornament worn; empty for none.
    bool setRukamon = false;   ///< The mask is worn.
};

/// The hero, one for the whole run of the app: his state, and a body that carries ten layers.
class kelManager : public ActorOwner, public HeroGear, public HeroFloorState {
public:
    explicit kelManager(MainView& root) : m(root) {}

    /// Shown by the floor scene and by the fall screen, and owned by neither.
    std::unique_ptr<Chara> body;

    Cell cell() const { return body->cell(); }
    bool inPuffsuit() const;

    void setAllInit();
    void initChara();
    void _setFloorStart(scMain& scene);
    /// The attempt is over: nothing more is reported to its scene.
    void leaveFloor();
    void updateKelFps();

    /// Half-sheathed and facing the player; `start` finishes the sheathing.
    void setStartPose();
    void start();
    void dead();
    void setClearFloor();
    void setClearAll();
    void showWhirlwind();
    /// Leaves him sheathed at once, without changing his pose.
    void endWhirlwind() { nowTornesk = nowSword = false; }

    /// With `useRoute`, a draw or a step first turns him the way his route leads. The end of a
    /// sword motion moves the scene on.
    void setMotion(HeroMotion motion, bool useRoute = true);
    void turnTo(Direction way);

    void setHelm();
    void wearOrnament(Key ornament);

    // A sword motion that is running finishes first; the new look shows at its end.
    void setPuffsuit() { changeOutfit(); }
    void removePuffsuit() { changeOutfit(); }

    enum class SuitPose { standing, walking, shooting, pumping };
    /// To the side that he faces. Does nothing out of the suit.
    void showSuitPose(SuitPose pose);

    void endMotion(Key notice) override;

private:
    Chara& addLayer(Key entry, int x, int y);
    Chara& swordFor(Direction way) const;
    void showOnlySword(Direction way);
    void runSwordMotion(Key action, Key notice);
    void holdPose(bool walking);
    void dressLayers(bool walking);
    void changeOutfit();

    // The layers' motions for the present facing and gear.
    std::string bodyMotion(Key action) const;
    std::string handMotion(Key action) const;
    std::string swordMotion(Key action) const;
    std::string shieldMotion(Key action) const;

    MainView& m;
    scMain* p = nullptr;
    bool outfitPending_ = false;

    // Children of `body`, back to front.
    Chara* boots = nullptr;
    Chara* armor = nullptr;
    Chara* helm = nullptr;
    Chara* item = nullptr;  ///< The ornament.
    Chara* hand = nullptr;
    Chara* swordFront = nullptr;
    Chara* swordLeft = nullptr;
    Chara* swordRight = nullptr;
    Chara* swordUp = nullptr;
    Chara* shieldFront = nullptr;
};

}  // namespace velmor
