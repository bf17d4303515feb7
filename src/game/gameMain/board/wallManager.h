#pragma once

#include <memory>

#include "game/datas/Chara.h"
#include "runtime/display/QuadBatch.h"

namespace velmor {

class scMain;

/// Draws the board and breaks its walls.
class wallManager {
public:
    /// Without a scene it serves for `getBackground` alone.
    explicit wallManager(MainView& root, scMain* scene = nullptr) : m(root), p(scene) {}

    rt::QuadBatch* qbWall = nullptr;
    CellGrid<Chara*> ground;  ///< The markers that show holes and craters.

    /// Floor, frame and posts, placed at the board's origin, with an icon for each spare life.
    std::unique_ptr<rt::QuadBatch> getBackground(bool withLives = true) const;
    /// Where the life icon `index` stands on the stage.
    static rt::Point lifeIconAt(unsigned index);
    /// Adds the icon of the life just gained.
    void addKokesi();

    void updateWall();
    /// Has the hero break the wall between him and `cell`; false when there is none.
    bool chkBreakWall(Cell cell);
    /// Does nothing where no wall stands.
    void breakWall(Cell slot);

    void addGround();
    void addHole(Cell cell);
    void addCrater(Cell cell);
    bool isHole(Cell cell) const { return ground[cell]->kind == keys::hole; }

private:
    void addFrame(rt::QuadBatch& batch) const;

    MainView& m;
    scMain* p;
};

}  // namespace velmor
