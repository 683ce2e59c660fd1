// The five test's walk along the four lines through a crossing, kept inline so that the
// trial stones of the four counter run it without a call each.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/directions.h"
#include "game/globals.h"

namespace five_lines {

// The longest run of `which` among the 11 cells k = -5 .. 5 of the line along the direction
// with this index, exact whenever it reaches five; a smaller value only says that no run of
// five is there. The direction is a template argument so that each line's steps are constants.
template <std::size_t index>
int32_t Window_Run(int32_t PRow, int32_t PLine, int32_t which, bool stone_on_crossing) {
  constexpr int32_t dr = Directions[index].dr;
  constexpr int32_t dl = Directions[index].dl;
  if (stone_on_crossing) {
    // The usual case, the stone just put down: any other run is cut off from the crossing
    // and has at most four cells of the window, so the run through the crossing decides,
    // and counting outwards stops at the first other cell.
    int32_t run = 1;
    for (int32_t k = 1; k <= 5 && Program_State.QiZi[PRow + k * dr][PLine + k * dl] == which; ++k)
      ++run;
    for (int32_t k = 1; k <= 5 && Program_State.QiZi[PRow - k * dr][PLine - k * dl] == which; ++k)
      ++run;
    return run;
  }
  int32_t longest = 0;
  int32_t run = 0;
  for (int32_t k = -5; k <= 5; ++k) {
    run = Program_State.QiZi[PRow + k * dr][PLine + k * dl] == which ? run + 1 : 0;
    if (run > longest) longest = run;
  }
  return longest;
}

// One line of the examination; false once an overline has decided, so that the later lines
// are not examined.
template <std::size_t index>
bool Examine_Line(int32_t PRow, int32_t PLine, int32_t which, bool stone_on_crossing,
                  bool &result) {
  const int32_t run = Window_Run<index>(PRow, PLine, which, stone_on_crossing);
  if (run < 5) return true;
  result = true;
  // The marker reads the direction from here; the four count keeps its two digits.
  Program_State.FindChong4s = Program_State.FindChong4s % 100 + Directions[index].code;
  if (run >= 6 && Rule_Overline()) {
    Program_State.Find_Six = true;
    result = false;
    return false;
  }
  return true;
}

}  // namespace five_lines

// All of Find_Five; `stone_on_crossing` tells whether the crossing holds `which`. One window
// holds at most one run of six or more and no run of five fits beside it, so the longest run
// of a line settles what a walk along it cell by cell would leave behind.
inline bool Five_Through(int32_t PRow, int32_t PLine, int32_t which, bool stone_on_crossing) {
  using five_lines::Examine_Line;
  bool result = false;
  Program_State.Find_Six = false;
  // The lines in the order of their codes, each only while no overline has decided.
  Examine_Line<0>(PRow, PLine, which, stone_on_crossing, result) &&
      Examine_Line<1>(PRow, PLine, which, stone_on_crossing, result) &&
      Examine_Line<2>(PRow, PLine, which, stone_on_crossing, result) &&
      Examine_Line<3>(PRow, PLine, which, stone_on_crossing, result);
  return result;
}
