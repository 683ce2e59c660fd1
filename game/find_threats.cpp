// The threat counters: live threes, split threes and fours through a stone, each a count
// plus 100 times a direction code, and the forbidden double three built on the first two.
#include <array>
#include <cstddef>

#include "game/directions.h"
#include "game/find.h"
#include "game/find_five_lines.h"
#include "game/globals.h"
#include "game/line_patterns.h"
#include "game/own_state.h"

void Find_Huo3s(int32_t PRow, int32_t PLine, int32_t which) {
  FindHuo3s = 0;
  For_Each_Entry<Three_Middles.size()>([&](auto index) {
    constexpr Near_Cell c = Three_Middles[decltype(index)::value];
    constexpr Direction d = Directions[c.direction];
    if (Live_Three_Around(PRow + c.dr, PLine + c.dl, d, which))
      FindHuo3s = FindHuo3s % 100 + d.code + 1;
  });
}

void Find_2_0_1s(int32_t PRow, int32_t PLine, int32_t which) {
  FindTiao3s = 0;
  int32_t first = 0;
  int32_t second = 0;
  For_Each_Entry<Split_Gaps.size()>([&](auto index) {
    constexpr Near_Cell c = Split_Gaps[decltype(index)::value];
    constexpr Direction d = Directions[c.direction];
    if (!Split_Three(PRow + c.dr, PLine + c.dl, d, which)) return;
    if (first == 0)
      first = d.code;
    else
      second = d.code;
    ++FindTiao3s;
  });
  // Two overlapping split threes on one line, [.X.XX.X.] through the middle pair, are one.
  if (FindTiao3s == 2 && first == second) FindTiao3s = 1;
  if (FindTiao3s > 0) FindTiao3s += first;
}

namespace {

struct Offset {
  int32_t dr, dl;
};

// The cells on the four lines through a crossing up to four steps away, Row by Row and
// within a Row Line by Line: that order decides whose direction the result keeps.
constexpr std::array<Offset, 33> Four_Trials = [] {
  std::array<Offset, 33> cells{};
  std::size_t n = 0;
  for (int32_t dr = -4; dr <= 4; ++dr)
    for (int32_t dl = -4; dl <= 4; ++dl)
      if (dr * dl == 0 || dr == dl || dr == -dl) cells[n++] = {dr, dl};
  return cells;
}();

}  // namespace

void Find_Chong4s(int32_t PRow, int32_t PLine, int32_t which) {
  FindChong4s = 0;
  for (const Offset &o : Four_Trials) {
    const int32_t Row = PRow + o.dr;
    const int32_t Line = PLine + o.dl;
    if (QiZi[Row][Line] != EMPTY) continue;
    // Each trial's five test also writes the hundreds part: the last five found stays. It
    // is Find_Five's own walk, told that the crossing holds the trial stone.
    QiZi[Row][Line] = which;
    if (Five_Through(Row, Line, which, true)) ++FindChong4s;
    QiZi[Row][Line] = EMPTY;
  }
}

bool Find_2Hou3(int32_t Row, int32_t Line, int32_t Which) {
  FindHuo3s = 0;
  FindTiao3s = 0;
  // Only black, the side that always moves first, is bound by the double-three rule; any
  // rule value above 9 counts as the rule on, whatever a loaded game carried.
  if (Which == BLACK && Double_Three_Rule_On()) {
    Find_Huo3s(Row, Line, Which);
    Find_2_0_1s(Row, Line, Which);
  }
  return (FindHuo3s + FindTiao3s) % 100 > 1;
}
