// The five test: a run of five or more of one colour in the 11-cell window of each line
// through a crossing, with the overline rule turning six or more into a loss.
#include "game/find.h"
#include "game/find_five_lines.h"
#include "game/globals.h"
#include "game/own_state.h"

bool Find_Five(int32_t PRow, int32_t PLine, int32_t which) {
  return Five_Through(PRow, PLine, which, QiZi[PRow][PLine] == which);
}
