// The winning-line marker: the move codes of the stones that decided the game, collected
// into Last_P for the drawing of the deciding-line marks.
#include "game/directions.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/line_patterns.h"
#include "game/move_code.h"
#include "game/own_state.h"

namespace {

int32_t Code_At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return Move_Code(Row + j * d.dr, Line + j * d.dl);
}

// The first n stones of the first run in the window of the line that Find_Five found last.
void Collect_Line(int32_t PRow, int32_t PLine, int32_t Which, int32_t n) {
  const int32_t code = FindChong4s / 100;
  // Without a line found by Find_Five there is no direction to collect along.
  if (code < 1 || code > 4) return;
  const Direction &d = Direction_Of(code * 100);
  int32_t s = 0;
  for (int32_t k = -5; k <= 5; ++k) {
    if (Cell_At(PRow, PLine, d, k) != Which && s < n) {
      s = 0;
      continue;
    }
    ++s;
    if (s <= n) Last_P[s] = Code_At(PRow, PLine, d, k);
  }
}

// The first two threes through the stone: live threes first, then split threes, each in
// the counters' scan order.
void Collect_Double_Three(int32_t PRow, int32_t PLine, int32_t Which) {
  int32_t s = 0;
  for (int32_t Row = PRow - 1; Row <= PRow + 1; ++Row) {
    for (int32_t Line = PLine - 1; Line <= PLine + 1; ++Line) {
      if (QiZi[Row][Line] != Which) continue;
      for (const Direction &d : Directions) {
        if (s >= 4 || !Live_Three(Row, Line, d, PRow, PLine, Which)) continue;
        Last_P[s + 1] = Code_At(Row, Line, d, 0);
        Last_P[s + 2] = Code_At(Row, Line, d, 1);
        Last_P[s + 3] = Code_At(Row, Line, d, -1);
        s += 3;
      }
    }
  }
  for (int32_t Row = PRow - 2; Row <= PRow + 2; ++Row) {
    for (int32_t Line = PLine - 2; Line <= PLine + 2; ++Line) {
      if (Knight_Offset(Row, Line, PRow, PLine) || QiZi[Row][Line] != EMPTY) continue;
      for (const Direction &d : Directions) {
        if (s >= 4 || !On_Line(Row, Line, d, PRow, PLine) || !Split_Three(Row, Line, d, Which))
          continue;
        Last_P[s + 1] = Code_At(Row, Line, d, 1);
        Last_P[s + 2] = Code_At(Row, Line, d, -1);
        Last_P[s + 3] = Code_At(Row, Line, d, Stone_At(Row, Line, d, 2, Which) ? 2 : -2);
        s += 3;
      }
    }
  }
}

}  // namespace

void Find_LastPointer(int32_t PRow, int32_t PLine, int32_t Which, int32_t Kind) {
  // Last_P holds six codes: a kind other than the three that end a game collects nothing.
  if (Kind == 5 || Kind == 6)
    Collect_Line(PRow, PLine, Which, Kind);
  else if (Kind == 3)
    Collect_Double_Three(PRow, PLine, Which);
}
