/*
 * Holds the text of the 20 floors, each one string of nine rows of 23 characters, 207 in all, with
 * no line breaks. The position (X, Y) begins at character Y * 23 + X / 2 * 6, plus 5 when X is
 * odd. On floor 4, "dRd12" begins at 12, so it is the cell (4, 0): code dR, direction d, cnt 1,
 * cntMax 2. Adjacent literals join up, so only the comma after a ninth row parts two floors;
 * without it two floors would merge and fail the length check. Blanks count as much as letters, as
 * each later position depends on them.
 */
#pragma once

#include <array>

#include "game/gameMain/board/mapData.h"
#ifdef VELMOR_LAYOUT_OVERWRITE
#include "game/gameMain/board/layoutOverwrite.h"
#endif

namespace velmor {

// clang-format off
/// Floors 1 to 20, row after row of the board from the top: a row of cells of five characters
/// (see CellField.h) with "|" or a blank between them, then a row of "-----" or blanks with a "+"
/// at each corner. The game reads them through `mapData::getMap`; mapData.cpp does not compile
/// when one of them breaks a rule of the floor builder (layoutRules.h).
inline constexpr std::array<std::string_view, mapData::kFloors> kWrittenLayouts{
    // Floor 1
    "     |bm          ds   "
    "     +     +-----+     "
    "ds   |     |ds   |     "
    "     +     +     +     "
    "      d1   |     |od   "
    "-----+     +     +-----"
    "     |dT    dK         "
    "     +-----+-----+     "
    "                  dD   ",

    // Floor 2
    "dK                ds   "
    "     +-----+-----+     "
    "      da         |     "
    "-----+-----+     +     "
    "            d1   |dT   "
    "     +-----+     +-----"
    "og   |bm          da   "
    "-----+-----+     +-----"
    "            dD         ",

    // Floor 3
    "d1          kql  |dm   "
    "     +-----+-----+     "
    "     |dK    ds         "
    "     +     +-----+     "
    "ot   |     |dD   |     "
    "     +     +     +     "
    "     |           |     "
    "     +-----+-----+     "
    "ds          ds    dT   ",

    // Floor 4
    "oh          dRd12|dD   "
    "-----+-----+     +     "
    "or    or   |     |ot   "
    "     +-----+     +     "
    "or    d1   |     |     "
    "-----+     +     +     "
    "           |     |dK   "
    "     +-----+     +     "
    "dT                dRl03",

    // Floor 5
    "dT                dK   "
    "     +     +     +-----"
    "d6   |d3   |           "
    "     +     +     +     "
    "ot         |d5   |d2   "
    "     +     +     +     "
    "d4   |     |           "
    "     +     +-----+     "
    "or    dD   |or    d1   ",

    // Floor 6
    "dD          dK         "
    "-----+-----+-----+     "
    "xr   |xl   |xi   |dT   "
    "     +     +     +     "
    "                       "
    "     +     +     +     "
    "     |xm   |xj   |xk   "
    "     +-----+-----+-----"
    "d1          bm    ds   ",

    // Floor 7
    "dy   |            dT   "
    "     +-----+     +     "
    "      dK   |           "
    "     +-----+     +     "
    "     |            xs   "
    "     +     +     +     "
    "                  bg   "
    "     +-----+     +     "
    "dD    d1   |bm         ",

    // Floor 8
    "oh               |ob   "
    "-----+     +     +     "
    "      df         |ot   "
    "     +     +     +     "
    "df    dTu   df   |     "
    "     +     +     +     "
    "      df               "
    "-----+     +     +-----"
    "dD    d1          dK   ",

    // Floor 9
    "oh   |dT          d1   "
    "     +-----+     +-----"
    "                  oh   "
    "     +-----+-----+-----"
    "d6   |dD          oh   "
    "     +     +     +-----"
    "     |     |      oa   "
    "     +     +-----+-----"
    "      dwu13 dK    oh   ",

    // Floor 10
    "dod25|           |dul35"
    "     +-----+-----+     "
    "     |dT    kql  |     "
    "     +     +-----+     "
    "     |     |dud07 dul08"
    "-----+-----+-----+-----"
    "dK   |      dD    bm   "
    "     +-----+-----+     "
    "duu15 dou04|d1         ",

    // Floor 11
    "bm   |xa    xp    xu   "
    "     +     +     +     "
    "dK   |xw    xq    xo   "
    "     +-----+-----+     "
    "            ot    of   "
    "     +-----+-----+-----"
    "     |      dT   |dD   "
    "     +     +     +     "
    "dmu04 d1   |      ds   ",

    // Floor 12
    "                  d1   "
    "     +     +     +     "
    "dr    dv    dt         "
    "     +     +     +     "
    "                       "
    "     +     +     +-----"
    "      dT          dK   "
    "     +     +-----+     "
    "bm                dD   ",

    // Floor 13
    "gb    dK               "
    "-----+     +-----+     "
    "     |      dT   |ot   "
    "     +     +     +     "
    "           |     |dD   "
    "     +-----+     +-----"
    "     |oh    ga    gb   "
    "     +-----+-----+     "
    "d1                ga   ",

    // Floor 14
    "dK          ot    bm   "
    "     +-----+-----+     "
    "dT   |dbu03      |     "
    "     +     +     +     "
    "d1                     "
    "     +-----+     +     "
    "      bi         |der03"
    "     +-----+     +     "
    "dD                     ",

    // Floor 15
    "dK          dD    dcd06"
    "-----+     +-----+     "
    "bm   |xo         |xw   "
    "     +     +     +     "
    "           |xv         "
    "     +     +-----+     "
    "d1   |xu         |xq   "
    "     +     +-----+     "
    "dcu04|dT    dcl05|     ",

    // Floor 16
    "oo   |ok    oi    ok   "
    "     +     +     +-----"
    "     |oo               "
    "     +-----+     +     "
    "dT    d1         |oo   "
    "-----+-----+-----+     "
    "      dK   |      dbd06"
    "     +     +     +     "
    "dD   |           |     ",

    // Floor 17
    "ds    oh    dgd03      "
    "     +     +-----+     "
    "oh   |dK         |dyd03"
    "     +-----+     +     "
    "d1          dT         "
    "-----+-----+-----+     "
    "      dul03|           "
    "     +-----+     +     "
    "da          dD   |dRu03",

    // Floor 18
    "bm    dwd22 dwd22|d1   "
    "-----+-----+-----+     "
    "dT                     "
    "     +-----+-----+-----"
    "d7                     "
    "-----+-----+-----+     "
    "dK                d7   "
    "     +-----+-----+-----"
    "oe                dD   ",

    // Floor 19
    "     |f3d03 dwd03 dK   "
    "     +-----+     +-----"
    "d1         |      f2l03"
    "-----+     +-----+     "
    "f2r03|f6    f4   |d5   "
    "     +-----+     +     "
    "f5    f1   |      dwl13"
    "-----+     +-----+     "
    "d5    dT    f2u03 dD   ",

    // Floor 20
    "xv          bm    xv   "
    "-----+-----+-----+     "
    "dK    d8               "
    "-----+-----+-----+     "
    "      d8               "
    "-----+-----+-----+     "
    "dT    d8    dD    d1   "
    "-----+-----+-----+     "
    "di                xv   ",
};
// clang-format on

/// The layouts that mapData.cpp checks and reads: the written ones, but for one spot in a test of
/// the check (layoutOverwrite.h).
#ifdef VELMOR_LAYOUT_OVERWRITE
inline constexpr const auto& kFloorLayouts = layoutOverwrite::Overwritten<kWrittenLayouts>::layouts;
#else
// A reference and not a copy, so the table that layoutsAreSound takes as its template argument is
// the very array that getMap reads. Entry 0 is floor 1 and entry 19 is floor 20, so a floor's
// number is always one more than its index. The entries are views of constant text that lasts as
// long as the program, which lets getMap hand them out without copying. Nothing may write through
// them: BoardGrid takes its own string, and a wall broken in one attempt is still there when the
// layout is read again.
inline constexpr const auto& kFloorLayouts = kWrittenLayouts;
#endif

}  // namespace velmor
