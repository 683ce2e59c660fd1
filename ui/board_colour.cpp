// The status panel's click: the next board colour, with the warning rings of a running game
// under the competition rules drawn again over the new board.
#include "game/globals.h"
#include "match/warnings.h"
#include "ui/main_window.h"
#include "view/board_events.h"

void TMainForm::Step_PanelClick() {
  Next_Board_Colour();
  // The full redraw has wiped the rings; a running game under the rules gets them back.
  if (Any_Rule_On() && step >= 4 && InTheWork == 1) Warning_Refresh();
}
