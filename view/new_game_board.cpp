// The new board: erase the old stones or redraw everything, around the game state's reset.
#include "view/new_game_board.h"

#include "game/globals.h"
#include "game/new_board.h"
#include "view/board_draw.h"
#include "view/primitives.h"

void Init_QiJu() {
  Drawing_Scope scope;
  if (step < 40) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        if (QiZi[Row][Line] != EMPTY) Clear_QiZi(Row, Line);
      }
    }
  }
  Reset_Board();
  if (step > 39 || step < 0) Draw_QiPan();
}
