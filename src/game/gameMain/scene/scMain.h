#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/MainView.h"
#include "game/datas/boardGeometry.h"
#include "game/datas/motions.h"
#include "game/gameMain/actorData.h"
#include "game/gameMain/board/objectManager.h"
#include "game/gameMain/board/routeManager.h"
#include "game/gameMain/board/wallManager.h"
#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/enemies/enemyMagician.h"
#include "game/gameMain/enemies/enemyRoper.h"
#include "game/gameMain/floors.h"
#include "game/gameMain/hero/kelManager.h"
#include "game/gameMain/items/itemManager.h"
#include "game/gameMain/kinds.h"
#include "game/gameMain/notices.h"
#include "game/gameMain/pages/hintManager.h"
#include "game/gameMain/pages/infoManager.h"
#include "game/gameMain/treasureManager.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {

/// One attempt at one floor, and the hub of its rules.
///
/// There is no frame loop. A tap begins an action; the action is a chain of tweens, motions and
/// delayed calls; its last link calls `endAction`, or ends the attempt. Only one action runs at a
/// time, and every link is made by `rule`, so that none runs once the attempt is over.
class scMain : public rt::Container, public ActorOwner {
public:
    /// Builds nothing until the scene is put on the stage.
    explicit scMain(MainView& root);

    MainView& m;
    kelManager& kel;

    BoardGrid objects;
    /// The board objects in the order they were built. Lookups take the last match.
    std::vector<Chara*> charas;
    Chara* door = nullptr;
    Chara* key = nullptr;
    Chara* treasure = nullptr;
    Chara* treasure2 = nullptr;  ///< Null on most floors.
    Chara* makimono = nullptr;   ///< The hint paper; null on some floors.
    Chara* cursor = nullptr;

    wallManager wall;
    itemManager item;
    treasureManager tr;
    enemyMagician magician;
    enemyRoper roper;
    effectManager effect;
    hintManager hint;
    infoManager info;

    bool waitTap = false;  ///< A tap may begin an action.
    bool cleared = true;   ///< Play has not begun, or is over: every touch is ignored.
    int targetX = 0;       ///< The cell on which the last touch began.
    int targetY = 0;
    std::size_t targetNo = 0;  ///< The object that the hero is meeting; it moves on at his death.
    int hp = 0;
    int hpMax = 0;
    bool gotKey = false;
    bool gotTreasure = false;
    bool gotTreasure2 = false;
    rt::Image* desc = nullptr;  ///< The tutorial panel that is up.

    static constexpr int adHeight = 20;  ///< Kept free under the item button.

    // scMain.cpp: set-up and lookups.

    /// Lets go of all that lies outside the scene. It need not have been built.
    void remove();
    Cell target() const { return {targetX, targetY}; }
    Chara* getChara(Cell cell, bool onlyVisible = true) const;
    /// What `getChara` finds, if it is of one of the kinds.
    Chara* getCharaOfKind(Cell cell, const KindSet& wanted) const;
    Chara* getCharaByKind(const KindSet& wanted, bool onlyVisible) const;
    std::vector<Chara*> charasOf(const KindSet& wanted) const;
    void setChara(Cell cell, Key kind);
    void updateTopPanel();
    void chkAchievementTreasure(Key achievement);
    void chkAchievement(const Chara& object) { chkAchievementTreasure(object.kind); }
    void endMotion(Key notice) override;

    // floorStart.cpp

    /// Begins play; the scene must have been built.
    void start();
    void playFloorMusic();

    // attempt.cpp: actions, and the ends of the attempt. The first end is final.

    /// A callback that is dropped when the attempt ends.
    rt::Callback<> rule(std::function<void()> step) const;
    void after(double seconds, std::function<void()> step);
    /// Ends the action and any walk, and waits for a tap.
    void endAction();
    void setDeath();
    void setClearFloor();
    void setClearAll();

    // input.cpp

    /// Whether the hero must draw his sword before he walks to the target.
    bool chkOpenSword() const;
    void hideCursor();

    // walking.cpp

    /// Takes the next step of the route, or ends the walk.
    void setWalk();
    /// Walks a route tapped meanwhile; otherwise ends the action as he stands, sword and all.
    void walkOnOrWait();
    /// The step under way is finished, but none after it.
    void emptyRoute();
    void endWalk();
    /// The bounce back from an obstacle.
    void u_turn();

    // encounters.cpp

    void meet(const Chara& object);
    /// Schedules what the cell ahead does to the hero; true when a fight replaces the step.
    bool reactToStep(Cell ahead);
    enum class Reward { none, treasure2, namuamidabu /* the minstrel's */ };
    void killEnemy(Chara& enemy, Reward tag);
    void TouchBaba();

    // arrivals.cpp

    /// Settles the cell on which the hero has arrived, then gives the enemies their turn.
    void chkItem();
    void getDoor2();
    void checkTreasure();

    // enemyTurn.cpp

    void startEnemyTurn();
    /// The last spell in flight has ended; `volley` when the turn was waiting for it.
    void endSpells(bool volley);

    // fights.cpp and bossChain.cpp

    void startFight(Chara& opponent);
    void setVsDirection(Chara& opponent, bool withMotion = true);
    void setVelmor4();
    void setVelmor5();
    /// The last form leaves the key where it falls.
    void dropKey(Cell cell);

    // tutorial.cpp

    /// One step of the tutorial: shows the panel that is due for `no`, if any.
    void addDesc(unsigned no);
    static constexpr unsigned kItemPanel = 99;

protected:
    void addedToStage() override;

private:
    // scMain.cpp
    void init();
    void initTopObjects();

    // attempt.cpp
    void beginAction();
    void endAttempt();
    void freezeBoard();

    // input.cpp
    void eTouch(rt::Touch touch);
    void touchBegan(rt::Point at);
    void touchMoved(rt::Point at);
    void touchEnded(rt::Point at, bool onHero);
    void setTouch();
    bool chkFuki();  ///< The girl's speech bubble.
    void actOnOwnCell();
    bool chkPump();
    void shotPump();
    void updateRoute();
    void dispInfo();

    // itemUse.cpp
    bool chkUseItem();

    // walking.cpp
    void stopWalking();

    // encounters.cpp
    void startBabaLaugh();
    void endBabaLaugh();

    // enemyTurn.cpp
    void setEnemyAction();
    void countWhirlwind();
    void setWowAction();
    void setMoveWow(Chara& walker);
    void moveWisp(Chara& wisp);
    void moveVelmor5(Chara& boss);
    void glide(Chara& walker, double seconds);
    void setVelmor6Action();

    // fights.cpp
    void fight1();
    void settleExchange();
    void evenFight();
    void killFight();
    void deadFight();

    // bossChain.cpp
    void setVelmor2();
    void killVelmor();
    void killVelmor2();
    void killVelmor3();
    void killVelmor4();
    void killVelmor5();
    void killVelmor6();

    // tutorial.cpp
    void removeDesc();

    routeManager rt;
    objectManager obj;
    rt::QuadBatch* qbTop = nullptr;  ///< The top panel with the HP bar.

    rt::Lifetime listening_;
    rt::Lifetime attempt_;
    bool acting_ = false;  ///< Not the same as `!waitTap`: a boss's spell shuts input too.

    bool tapKel = false;              ///< This touch began on the hero while he could act.
    bool changeDirectionKel = false;  ///< It has turned him since.
    Cell stepFrom_;                   ///< The cell that the step under way left.

    bool chkMagicianAction = false;  ///< An enemy turn is due, as opposed to being resumed.
    Chara* fightChara = nullptr;     ///< The opponent, for as long as a melee lasts.
    enum class BossStage { early, transforming, lastForm };
    BossStage velmorStatus = BossStage::early;

    std::optional<std::int64_t> descMS;  ///< When the last tutorial panel was shown.
    unsigned descCnt = 0;
};

}  // namespace velmor
