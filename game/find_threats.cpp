// The threat counters: live threes, split threes and fours through a stone, each a count
// plus 100 times a direction code, and the forbidden double three built on the first two.
#include "game/directions.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/line_patterns.h"

void Find_Huo3s(int32_t PRow, int32_t PLine, int32_t which) {
  FindHuo3s = 0;
  for (int32_t Row = PRow - 1; Row <= PRow + 1; ++Row) {
    for (int32_t Line = PLine - 1; Line <= PLine + 1; ++Line) {
      if (QiZi[Row][Line] != which) continue;
      for (const Direction &d : Directions) {
        if (Live_Three(Row, Line, d, PRow, PLine, which)) FindHuo3s = FindHuo3s % 100 + d.code + 1;
      }
    }
  }
}

void Find_2_0_1s(int32_t PRow, int32_t PLine, int32_t which) {
  FindTiao3s = 0;
  int32_t first = 0;
  int32_t second = 0;
  for (int32_t Row = PRow - 2; Row <= PRow + 2; ++Row) {
    for (int32_t Line = PLine - 2; Line <= PLine + 2; ++Line) {
      if (Knight_Offset(Row, Line, PRow, PLine) || QiZi[Row][Line] != EMPTY) continue;
      for (const Direction &d : Directions) {
        if (!On_Line(Row, Line, d, PRow, PLine) || !Split_Three(Row, Line, d, which)) continue;
        if (first == 0)
          first = d.code;
        else
          second = d.code;
        ++FindTiao3s;
      }
    }
  }
  // Two overlapping split threes on one line, [.X.XX.X.] through the middle pair, are one.
  if (FindTiao3s == 2 && first == second) FindTiao3s = 1;
  if (FindTiao3s > 0) FindTiao3s += first;
}

void Find_Chong4s(int32_t PRow, int32_t PLine, int32_t which) {
  FindChong4s = 0;
  for (int32_t Row = PRow - 4; Row <= PRow + 4; ++Row) {
    for (int32_t Line = PLine - 4; Line <= PLine + 4; ++Line) {
      const int32_t dr = Row - PRow;
      const int32_t dl = Line - PLine;
      const bool on_a_line = dr * dl == 0 || dr == dl || dr == -dl;
      if (!on_a_line || QiZi[Row][Line] != EMPTY) continue;
      // Each trial's Find_Five also writes the hundreds part: the last five found stays.
      QiZi[Row][Line] = which;
      if (Find_Five(Row, Line, which)) ++FindChong4s;
      QiZi[Row][Line] = EMPTY;
    }
  }
}

bool Find_2Hou3(int32_t Row, int32_t Line, int32_t Which) {
  FindHuo3s = 0;
  FindTiao3s = 0;
  // Only black, the side that always moves first, is bound by the double-three rule; any
  // rule value above 9 counts as the rule on, whatever a loaded game carried.
  if (Which == BLACK && Set_36 > 9) {
    Find_Huo3s(Row, Line, Which);
    Find_2_0_1s(Row, Line, Which);
  }
  return (FindHuo3s + FindTiao3s) % 100 > 1;
}
