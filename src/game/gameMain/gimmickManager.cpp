/*
 * Keeps the tally of completion marks. A table ties each mark to the items or the flag that set
 * it, and a tally tests every row, adds the names that qualify to a set and turns the set's size
 * into a percentage. Since marks are only added until the next reset, a tally has to run while an
 * item is still carried for it to count.
 */
#include "game/gameMain/gimmickManager.h"

#include <string>

#include "game/MainView.h"

namespace velmor {
namespace {

// A row with only a name uses it as the item too, and laterItem follows item, so "money" depends
// on makimono alone.
struct Mark {
    Key name;
    Key item = name;                       ///< Carrying it sets the mark.
    Key laterItem = item;                  ///< So does carrying what it is traded for.
    bool gimmickManager::*deed = nullptr;  ///< So does this.
};

// The clearAll flag by itself sets five marks: the three rods, "zefa" and "clearAll".
constexpr Mark rod(Key item) {
    return {item, item, item, &gimmickManager::clearAll};
}
constexpr Mark deed(Key name, bool gimmickManager::*flag) {
    return {name, "", "", flag};
}

constexpr Mark kMarks[] = {
    {keys::matokku},
    {keys::jetboots},
    {keys::target},
    {keys::merrowin},
    {keys::potionofpower},
    {keys::sao},
    {keys::puffsuit},
    {keys::redshild},
    {keys::dragonsword},
    rod(keys::greencl),
    {keys::blueguntlet},
    rod(keys::redcl),
    {keys::blueshield},
    {keys::hyperhelmet},
    rod(keys::bluecl),
    {keys::exculiver},
    {keys::hyperarmor},
    {keys::sucubus},
    {keys::makimono},
    {"money", keys::makimono},
    {keys::dog, keys::dog, keys::flower},
    {keys::flower},
    {keys::potionofunlock},
    {keys::goldmatock},
    {keys::rubemace},
    deed("zefa", &gimmickManager::clearAll),
    {keys::kanmuri},
    deed(keys::bikini, &gimmickManager::bikini),
    deed("specialFlag", &gimmickManager::specialFlag),
    deed("clearAll", &gimmickManager::clearAll),
};
static_assert(std::size(kMarks) == gimmickManager::total);

}  // namespace

void gimmickManager::init() {
    marks_.clear();
    bikini = specialFlag = clearAll = false;
}

void gimmickManager::setResult() {
    for (const Mark& mark : kMarks) {
        if (m.carries(mark.item) || m.carries(mark.laterItem) || (mark.deed && this->*mark.deed)) {
            marks_.insert(mark.name);
        }
    }
    // Rounds down: 17 marks give 1700 / 30 = 56.
    percent = static_cast<unsigned>(marks_.size()) * 100 / total;
}

void gimmickManager::traceResult() const {
    std::string text(49, '-');
    for (const Mark& mark : kMarks) {
        text.append("\n").append(mark.name).append(marks_.contains(mark.name) ? ":1" : ":0");
    }
    m.runtime.host.trace(text);
}

}  // namespace velmor
