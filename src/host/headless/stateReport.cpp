/*
 * Describes the running game as one JSON object and checks single fields of it. The report is
 * assembled from small describers that only read the game, so `stateReport` can be called at any
 * moment without changing what it reports. `takeStateReport` adds the one side effect, emptying
 * two lists after they were copied. `requireField` works on a finished report alone and signals a
 * mismatch by throwing.
 */
#include "host/headless/stateReport.h"

#include <nlohmann/json.hpp>

#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/scene/scMain.h"
#include "host/headless/require.h"

namespace host {
namespace {

using velmor::Cell;

Json listOf(const auto& items, auto describe) {
    // Starting from an array makes an empty range come out as [] and not as null.
    Json list = Json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

Json describeCell(Cell cell) {
    // Becomes an array such as [3,5]. A brace list turns into an object only when each of its
    // elements is a pair that begins with a string.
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

// Keeps the order of `charas` and repeats a kind once for each visible object that has it.
Json shownKinds(const velmor::scMain& scene) {
    Json kinds = Json::array();
    for (const velmor::Chara* object : scene.charas) {
        if (object->visible) kinds.push_back(object->kind);
    }
    return kinds;
}

Json describeBoard(const velmor::scMain& scene) {
    return {{"waitTap", scene.waitTap},
            {"cleared", scene.cleared},
            {"hero", describeHero(scene)},
            {"walls", listOf(scene.objects.walls(), describeCell)},
            {"fires", listOf(burningCells(scene), describeCell)},
            {"answer", scene.effect.flagBlasterKind},
            {"shown", shownKinds(scene)},
            {"objects", listOf(scene.charas, describeObject)}};
}

std::vector<unsigned> playingSounds(const velmor::sndManager& sounds) {
    std::vector<unsigned> numbers;
    for (const auto& [number, sound] : sounds.snd) {
        if (sounds.isPlaying(number)) numbers.push_back(number);
    }
    return numbers;
}

// Tries the word as JSON first, with exceptions off, and falls back to a plain string. So `12`
// matches the number 12, `floor` matches the string, and `"12"` in quotes matches the string 12. A
// list matches either as a whole, such as `[3,5]`, or through one of its elements.
bool isOrLists(const Json& field, const std::string& word) {
    const Json parsed = Json::parse(word, nullptr, false);
    const Json value = parsed.is_discarded() ? Json(word) : parsed;
    return field == value ||
           (field.is_array() && std::find(field.begin(), field.end(), value) != field.end());
}

}  // namespace

Json stateReport(const Session& game) {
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
            {"unlocked", game.unlocked},
            {"opened", game.host.opened},
            {"board", game.screen() == "floor" ? describeBoard(game.scene()) : Json()}};
}

Json takeStateReport(Session& game) {
    // The report has to be built before the lists are cleared, or their entries would be lost.
    Json report = stateReport(game);
    game.unlocked.clear();
    game.host.opened.clear();
    return report;
}

void requireField(const Json& report, const std::string& name, const std::string& value) {
    std::string path = "/" + name;
    // Dots become the slashes of a JSON pointer: "board.hero.hp" turns into "/board/hero/hp". A
    // number picks from a list, as in "board.walls.0".
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    // This must precede the access below, which does not check for missing keys. It applies to
    // negated values too: while the board is null, asking `!3` of "board.hero.hp" still throws.
    require(report.contains(pointer), "the state has no field " + name);
    const bool negated = value.starts_with('!');
    // The comparison flips the test when negated. For `!3` and a field of 4, the match is false
    // and `negated` is true, so the requirement holds. For a list, `!3` means that no element is 3
    // and the list itself is not 3.
    require(isOrLists(report[pointer], value.substr(negated ? 1 : 0)) != negated,
            "expected " + value + ", but " + name + " is " + report[pointer].dump());
}

}  // namespace host
