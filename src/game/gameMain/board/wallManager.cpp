/*
 * Draws the board's background, keeps the drawn walls in step with the scene's grid and lets the
 * hero break one. The grid in `p->objects` is the truth about walls, and `qbWall` is only a
 * picture rebuilt from it, so a change goes to the grid first and `updateWall` follows. `qbWall`
 * must be set before that. `addGround` has to run before a hole or crater is added or asked for,
 * because it makes the hidden marker of each cell.
 */
#include "game/gameMain/board/wallManager.h"

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

// In art pixels.
constexpr int kInnerWidth = Cell::kColumns * kCellArt;
constexpr int kInnerHeight = Cell::kRows * kCellArt;

}  // namespace

std::unique_ptr<rt::QuadBatch> wallManager::getBackground(bool withLives) const {
    auto batch = m.ico->getTilePattern(keys::velmortile, dots(kInnerWidth + 2),
                                       dots(kInnerHeight + 2), 16, 8);
    batch->setPosition(kBoardOrigin);
    addFrame(*batch);
    // Posts stand only where inner grid lines cross. Both loops start at 1 because the outer edge
    // belongs to the frame.
    for (int column = 1; column < Cell::kColumns; ++column) {
        for (int row = 1; row < Cell::kRows; ++row) {
            batch->addImage(m.ico->getTexture(keys::corner),
                            dots(column * kCellArt, row * kCellArt));
        }
    }
    // The life in play gets no icon: with `kokesi` at 3, icons 0 and 1 are drawn. Adding 1 to `i`
    // instead of subtracting from the unsigned count keeps 0 from wrapping.
    for (unsigned i = 0; withLives && i + 1 < m.kokesi; ++i) {
        // `lifeIconAt` answers in stage coordinates, while images in the batch are placed from the
        // board's origin.
        batch->addImage(m.ico->getTexture(keys::kelrest), lifeIconAt(i) - kBoardOrigin);
    }
    return batch;
}

void wallManager::addFrame(rt::QuadBatch& batch) const {
    for (int i = 0; i <= Cell::kRows; ++i) {
        batch.addImage(m.ico->getTexture(keys::wallLeft), dots(-10, i * kCellArt - 9));
        batch.addImage(m.ico->getTexture(keys::wallRight), dots(kInnerWidth, i * kCellArt - 9));
    }
    for (int i = 0; i <= Cell::kColumns; ++i) {
        batch.addImage(m.ico->getTexture(keys::wallTop), dots(i * kCellArt - 9, -9));
        batch.addImage(m.ico->getTexture(keys::wallBottom), dots(i * kCellArt - 9, kInnerHeight));
    }
}

rt::Point wallManager::lifeIconAt(unsigned index) {
    return rt::Point{0, MainView::h} + dots(8 * static_cast<int>(index) + 1, -16);
}

void wallManager::addKokesi() {
    // The count must already include the new life: on going from 2 to 3, icon 0 is there and icon
    // 1 is added. It must be at least 2, or the index wraps.
    p->make<rt::Image>(m.ico->getTexture(keys::kelrest), lifeIconAt(m.kokesi - 2));
}

void wallManager::updateWall() {
    qbWall->reset();
    qbWall->setPosition(kBoardOrigin);
    for (const Cell slot : p->objects.walls()) {
        // Cells have even coordinates, so an odd x lies between two columns and the wall there
        // stands upright.
        const bool vertical = slot.x % 2 != 0;
        const rt::Point cellCorner = dots(slot.column() * kCellArt, slot.row() * kCellArt);
        qbWall->addImage(m.ico->getTexture(vertical ? keys::velmorwall1 : keys::velmorwall0),
                         cellCorner + (vertical ? dots(25, 6) : dots(6, 25)));
    }
}

bool wallManager::chkBreakWall(Cell cell) {
    kelManager& kel = p->kel;
    const auto way = kel.cell().directionTo(cell);
    // `directionTo` can also answer for a cell farther along the line, so the neighbour test
    // limits the blow to the next cell.
    if (!way || kel.cell().neighbour(*way) != cell) return false;
    const Cell slot = kel.cell().wallSlot(*way);
    if (!p->objects.isWall(slot)) return false;

    // The swing's end runs the turn. No whirlwind can swallow it: selecting a mattock ends one.
    kel.nowDirection = *way;
    kel.setMotion(HeroMotion::swingSword, false);
    breakWall(slot);
    p->hideCursor();
    return true;
}

void wallManager::breakWall(Cell slot) {
    // Without this test an empty slot would still play the sound and, on the last floor, bring on
    // the death below.
    if (!p->objects.isWall(slot)) return;
    p->objects.removeWall(slot);
    updateWall();
    m.snd->play(sounds::wallBreak, 20);
    if (m.floorNo == floors::last) p->setDeath();
}

void wallManager::addGround() {
    for (const Cell cell : kAllCells) {
        ground[cell] = &p->add(m.ico->getChara(keys::ground, cell));
        ground[cell]->visible = false;
    }
}

void wallManager::addHole(Cell cell) {
    ground[cell]->visible = true;
    ground[cell]->stopAt(motions::hole);
    // `isHole` reads the kind, not the picture. `addCrater` leaves the kind alone, so a crater
    // does not become a hole, and a bombed hole remains one.
    ground[cell]->kind = keys::hole;
}

void wallManager::addCrater(Cell cell) {
    ground[cell]->visible = true;
    ground[cell]->play(motions::bombed);
}

}  // namespace velmor
