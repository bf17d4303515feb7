#pragma once

// A table of layouts that the floor builder cannot build from does not compile:
//     static_assert(layoutsAreSound<kTable>());
// For each floor that breaks a rule, the compiler shows the first fault in a note such as
//     'velmor::layoutIsSound<velmor::LayoutFault{"floor 1 has no treasure (dT)"}>' evaluates to
//     false
// Positions are (X, Y) on the board in half cells, as everywhere: cells at even values.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "game/gameMain/board/BoardGrid.h"
#include "game/gameMain/board/LayoutFault.h"
#include "game/gameMain/board/layoutRules.h"
#include "game/gameMain/board/objectCodes.h"

namespace velmor {
namespace layoutCheck {

constexpr std::size_t kLayoutLength = mapData::kRowLength * mapData::kRowCount;

/// Five characters at a cell and at the wall line under it; one between cells and at a corner.
constexpr std::string_view textAt(std::string_view layout, Cell position) {
    return layout.substr(BoardGrid::offsetOf(position), position.x % 2 ? 1 : CellField::kLength);
}

constexpr bool hasOneCode(Key kind) {
    return std::ranges::count(kObjectCodes, kind, &ObjectCode::kind) == 1;
}
constexpr bool hasOneCodeIfAny(Key kind) {
    return kind.empty() || hasOneCode(kind);
}
static_assert(std::ranges::all_of(layoutRules::kSingles, hasOneCode, &layoutRules::Single::kind) &&
              std::ranges::all_of(layoutRules::kNeeds, hasOneCode, &layoutRules::Need::kind) &&
              std::ranges::all_of(layoutRules::kNeeds, hasOneCodeIfAny,
                                  &layoutRules::Need::where) &&
              std::ranges::all_of(layoutRules::kOnlyOn, hasOneCode, &layoutRules::OnlyOn::kind) &&
              std::ranges::all_of(layoutRules::kRooms, hasOneCode, &layoutRules::Room::kind));

/// A kind, as a fault names it: with its code.
struct Named {
    Key kind;

    friend constexpr LayoutFaultWriter& operator<<(LayoutFaultWriter& writer, Named object) {
        const ObjectCode& code = *std::ranges::find(kObjectCodes, object.kind, &ObjectCode::kind);
        return writer << object.kind << " (" << code.code << ')';
    }
};

/// A floor of the right length, and the kind of each cell's object: empty for none, or for an
/// unknown code.
struct Floor {
    constexpr Floor(unsigned floorNo, std::string_view text) : number(floorNo), layout(text) {
        for (std::size_t i = 0; i < kAllCells.size(); ++i) {
            const std::size_t code = indexOfObjectCode(textAt(layout, kAllCells[i]));
            if (code < kObjectCodes.size()) kinds[i] = kObjectCodes[code].kind;
        }
    }

    /// The cell of the kind's object after `skipped` others, in the order in which they are
    /// built.
    constexpr std::optional<Cell> find(Key kind, std::size_t skipped = 0) const {
        for (std::size_t i = 0; i < kAllCells.size(); ++i) {
            if (kinds[i] == kind && skipped-- == 0) return kAllCells[i];
        }
        return std::nullopt;
    }

    /// A fault's text, begun.
    constexpr LayoutFaultWriter fault() const {
        LayoutFaultWriter writer;
        writer << "floor " << number << ' ';
        return writer;
    }

    unsigned number;
    std::string_view layout;
    std::array<Key, kAllCells.size()> kinds{};
};

constexpr bool isDirection(char letter) {
    using enum Direction;
    return letter == ' ' || std::ranges::any_of(std::array{Up, Right, Down, Left}, [&](auto way) {
               return nameOf(way).front() == letter;
           });
}

constexpr bool isDigitOrBlank(char letter) {
    return letter == ' ' || (letter >= '0' && letter <= '9');
}

/// Whether the text may stand at the position on a wall line, and what may.
constexpr std::pair<bool, std::string_view> slotRule(Cell slot, std::string_view text) {
    if (slot.x % 2 && slot.y % 2) return {text == "+", "a corner [+] belongs"};
    if (slot.x % 2) return {text == "|" || text == " ", "only a wall [|] or a blank goes"};
    return {text == "-----" || text == "     ", "only a wall [-----] or blanks go"};
}

constexpr LayoutFault slotFault(const Floor& floor) {
    for (int x = 0; x <= Cell::kLastX; ++x) {
        for (int y = 0; y <= Cell::kLastY; ++y) {
            const Cell slot{x, y};
            if (!slot.onWallLine()) continue;
            const std::string_view text = textAt(floor.layout, slot);
            if (const auto [holds, rule] = slotRule(slot, text); !holds) {
                return floor.fault() << "has [" << text << "] at " << slot << ", where " << rule;
            }
        }
    }
    return {};
}

constexpr LayoutFault fieldFault(const Floor& floor) {
    for (std::size_t i = 0; i < kAllCells.size(); ++i) {
        const std::string_view field = textAt(floor.layout, kAllCells[i]);
        if (field == "     ") continue;
        const char direction = field[CellField::kDirectionAt];
        const char cnt = field[CellField::kCntAt];
        const char cntMax = field[CellField::kCntMaxAt];
        if (!floor.kinds[i].empty() && isDirection(direction) && isDigitOrBlank(cnt) &&
            isDigitOrBlank(cntMax)) {
            continue;
        }
        LayoutFaultWriter fault = floor.fault();
        fault << "has [" << field << "] at " << kAllCells[i] << ": ";
        if (floor.kinds[i].empty()) return fault << field.substr(0, 2) << " is no object code";
        if (!isDirection(direction)) {
            return fault << direction << " is no direction: u, d, l, r or a blank";
        }
        if (!isDigitOrBlank(cnt)) return fault << "cnt " << cnt << " is no digit";
        return fault << "cntMax " << cntMax << " is no digit";
    }
    return {};
}

constexpr LayoutFault singleFault(const Floor& floor) {
    for (const auto& [kind, required] : layoutRules::kSingles) {
        if (required && !floor.find(kind)) return floor.fault() << "has no " << Named{kind};
        if (const auto second = floor.find(kind, 1)) {
            return floor.fault() << "has more than one " << Named{kind} << ": at "
                                 << *floor.find(kind) << " and at " << *second;
        }
    }
    return {};
}

constexpr LayoutFault needFault(const Floor& floor) {
    for (const auto& [onFloor, where, kind, why] : layoutRules::kNeeds) {
        if (onFloor != layoutRules::kEveryFloor && onFloor != floor.number) continue;
        if ((!where.empty() && !floor.find(where)) || floor.find(kind)) continue;
        LayoutFaultWriter fault = floor.fault();
        fault << "has ";
        if (!where.empty()) fault << Named{where} << " but ";
        return fault << "no " << Named{kind} << ", " << why;
    }
    return {};
}

constexpr LayoutFault placeFault(const Floor& floor) {
    for (const auto& [kind, onFloor, why] : layoutRules::kOnlyOn) {
        if (const auto at = floor.find(kind); at && floor.number != onFloor) {
            return floor.fault() << "has " << Named{kind} << " at " << *at
                                 << ", which belongs on floor " << onFloor << " only: " << why;
        }
    }
    for (const auto& [kind, cellsLeft, cellsAbove, why] : layoutRules::kRooms) {
        for (std::size_t skipped = 0; const auto at = floor.find(kind, skipped); ++skipped) {
            if (at->column() < cellsLeft || at->row() < cellsAbove) {
                return floor.fault()
                       << "has " << Named{kind} << " at " << *at << ", too near the edge: " << why;
            }
        }
    }
    return {};
}

}  // namespace layoutCheck

/// The first rule that the floor's layout breaks; empty when it breaks none.
constexpr LayoutFault findLayoutFault(unsigned floorNo, std::string_view layout) {
    using namespace layoutCheck;
    if (layout.size() != kLayoutLength) {
        return LayoutFaultWriter{} << "floor " << floorNo << " is " << layout.size()
                                   << " characters long, not " << kLayoutLength;
    }
    const Floor floor(floorNo, layout);
    for (const auto finder : {slotFault, fieldFault, singleFault, needFault, placeFault}) {
        if (const LayoutFault fault = finder(floor); !fault.empty()) return fault;
    }
    return {};
}

/// Named in a failing assertion, it puts the fault before the reader's eyes.
template <LayoutFault fault>
constexpr bool layoutIsSound = fault.empty();

template <const auto& layouts, unsigned floor>
constexpr bool floorIsSound() {
    static_assert(layoutIsSound<findLayoutFault(floor, layouts[floor - 1])>,
                  "a floor's layout breaks a rule of the floor builder, as the note below says");
    return true;
}

template <const auto& layouts, unsigned... floor>
constexpr bool floorsAreSound(std::integer_sequence<unsigned, floor...>) {
    return (floorIsSound<layouts, floor + 1>() && ...);
}

/// Whether every layout of the table, from floor 1 on, keeps the rules; see above.
template <const auto& layouts>
constexpr bool layoutsAreSound() {
    return floorsAreSound<layouts>(std::make_integer_sequence<unsigned, std::size(layouts)>{});
}

}  // namespace velmor
