// The warning refresh: the base scores, the forbidden-crossing marks and their rings.
#include "match/warnings.h"

#include "game/board_scans.h"
#include "game/globals.h"
#include "game/static_scores.h"
#include "view/board_draw.h"
#include "view/primitives.h"

void Warning_Refresh(bool swap_side_between) {
  Drawing_Scope scope;
  // The markers choose their candidate crossings by the base scores.
  if (Any_Rule_On()) {
    c_initFen_AND_CerterFen();
    c_LaJiFen();
  }
  if (swap_side_between) isfirst = 1 - isfirst;
  if (Rule_Double_Three() && TiShi_3) Find_and_SET_2Hou3();
  if (Rule_Overline() && TiShi_6) Find_and_SET_LiuIU();
  Draw_Warning_Rings();
  if (swap_side_between) isfirst = 1 - isfirst;
}
