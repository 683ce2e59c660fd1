// The five test: a run of five or more of one colour in the 11-cell window of each line
// through a crossing, with the overline rule turning six or more into a loss.
#include "game/directions.h"
#include "game/find.h"
#include "game/globals.h"

bool Find_Five(int32_t PRow, int32_t PLine, int32_t which) {
  bool result = false;
  Find_Six = false;
  for (const Direction &d : Directions) {
    // An overline decides: the later lines are not examined at all.
    if (Find_Six) break;
    int32_t run = 0;
    for (int32_t k = -5; k <= 5; ++k) {
      if (QiZi[PRow + k * d.dr][PLine + k * d.dl] != which) {
        run = 0;
        continue;
      }
      ++run;
      if (run >= 5) {
        result = true;
        // The marker reads the direction from here; the four count keeps its two digits.
        FindChong4s = FindChong4s % 100 + d.code;
        if (run >= 6 && Rule_Overline()) {
          Find_Six = true;
          result = false;
        }
      }
    }
  }
  return result;
}
