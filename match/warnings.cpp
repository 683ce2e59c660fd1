// The warning refresh and the warning part of the board colour switch.
#include "match/warnings.h"

#include "game/board_scans.h"
#include "game/globals.h"
#include "game/static_scores.h"
#include "ui/main_window.h"
#include "view/board_draw.h"
#include "view/board_events.h"
#include "view/primitives.h"

void Warning_Refresh(bool swap_side_between) {
  Drawing_Scope scope;
  // The markers choose their candidate crossings by the base scores.
  if (Set_36 > 0) {
    c_initFen_AND_CerterFen();
    c_LaJiFen();
  }
  if (swap_side_between) isfirst = 1 - isfirst;
  if (Rule_Double_Three() && TiShi_3) Find_and_SET_2Hou3();
  if (Rule_Overline() && TiShi_6) Find_and_SET_LiuIU();
  Draw_Warning_Rings();
  if (swap_side_between) isfirst = 1 - isfirst;
}

void TMainForm::Step_PanelClick() {
  Next_Board_Colour();
  // The full redraw has wiped the rings; a running game under the rules gets them back.
  if (Set_36 > 0 && step >= 4 && InTheWork == 1) Warning_Refresh();
}
