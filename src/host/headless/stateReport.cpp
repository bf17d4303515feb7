#include "host/headless/stateReport.h"

#include <nlohmann/json.hpp>

#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/scene/scMain.h"

namespace host {
namespace {

using velmor::Cell;

Json listOf(const auto& items, auto describe) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

Json describeCell(Cell cell) {
    return {cell.x, cell.y};
}

Json describeObject(const velmor::Chara* object) {
    return {{"kind", object->kind},   {"x", object->X},
            {"y", object->Y},         {"visible", object->visible},
            {"alive", object->alive}, {"motion", object->currentMotion}};
}

Json describeHero(const velmor::scMain& scene) {
    const velmor::kelManager& kel = scene.kel;
    return {{"x", kel.cell().x},
            {"y", kel.cell().y},
            {"facing", nameOf(kel.nowDirection)},
            {"hp", scene.hp},
            {"sword", kel.nowSword},
            {"walking", kel.nowWalking},
            {"swinging", kel.nowSwinging},
            {"whirlwind", kel.nowTornesk}};
}

std::vector<Cell> burningCells(const velmor::scMain& scene) {
    std::vector<Cell> cells;
    for (const Cell cell : velmor::kAllCells) {
        if (scene.effect.fire[cell]->alive) cells.push_back(cell);
    }
    return cells;
}

Json describeBoard(const velmor::scMain& scene) {
    return {{"waitTap", scene.waitTap},
            {"cleared", scene.cleared},
            {"hero", describeHero(scene)},
            {"walls", listOf(scene.objects.walls(), describeCell)},
            {"fires", listOf(burningCells(scene), describeCell)},
            {"answer", scene.effect.flagBlasterKind},
            {"objects", listOf(scene.charas, describeObject)}};
}

std::vector<unsigned> playingSounds(const velmor::sndManager& sounds) {
    std::vector<unsigned> numbers;
    for (const auto& [number, sound] : sounds.snd) {
        if (sounds.isPlaying(number)) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

Json takeStateReport(Session& game) {
    const velmor::MainView& root = game.root;
    return {{"screen", game.screen()},
            {"overlays", game.overlays()},
            {"floor", root.floorNo},
            {"lives", root.kokesi},
            {"items", root.ownTreasure},
            {"selected", root.selectedItem},
            {"percent", root.gimmick->percent},
            {"playCnt", game.app.playCnt},
            {"playing", playingSounds(*root.snd)},
            {"unlocked", std::exchange(game.unlocked, {})},
            {"opened", std::exchange(game.host.opened, {})},
            {"board", game.screen() == "floor" ? describeBoard(game.scene()) : Json()}};
}

}  // namespace host
