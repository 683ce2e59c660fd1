// Taking moves back with the undo panel in each play mode.
#include "match/undo.h"

#include "game/globals.h"
#include "game/match_points.h"
#include "game/move_code.h"
#include "game/place_stone.h"
#include "hooks/window_hooks.h"
#include "match/board_marks.h"
#include "match/warnings.h"
#include "net/send.h"
#include "view/board_draw.h"
#include "view/primitives.h"

void Take_Back_Last_Move() {
  const int32_t code = Take_Back_Stone();
  Clear_QiZi(Code_Row(code), Code_Line(code));
}

namespace {

void Revive_Dead_Points() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] == DEAD) QiZi[Row][Line] = EMPTY;
    }
  }
}

}  // namespace

void Undo_Panel_Click() {
  if (Any_Rule_On()) Clear_Marks_Above(10);
  if (step <= 1) return;

  if (Set_JiBie == 0) {
    Take_Back_Last_Move();
    isfirst = 1 - isfirst;
  } else if (Set_JiBie > 0) {
    // The computer's reply and the person's move before it.
    Take_Back_Last_Move();
    Take_Back_Last_Move();
    tot -= Undo_Cost(tot, Board_Factor(MAX));
    // Every second undo of the whole run counts as a lost game.
    HuiQi_N = 1 - HuiQi_N;
    shu += HuiQi_N;
    // With stones gone, lines of five may pass these crossings again.
    Revive_Dead_Points();
  } else {
    Hooks.show_undo_panel(false);
    // The local player's own last stone alone, or the peer's reply with it.
    if (step % 2 != isfirst) Take_Back_Last_Move();
    Take_Back_Last_Move();
    Send_Undo();
    Send_Chat_Line(UNDO_CHAT_LINE);
  }

  BigP1_Row = Code_Row(QiZi_Step[step]);
  BigP1_Line = Code_Line(QiZi_Step[step]);
  DrawEmptyPoint_color(BigP1_Row, BigP1_Line, COLOUR_YELLOW);
  if (Any_Rule_On()) Warning_Refresh();
}
