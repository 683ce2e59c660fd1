// Repaint, resize, board shift and the board colour switch as far as they concern the board.
#include "view/board_events.h"

#include "game/globals.h"
#include "view/board_draw.h"
#include "view/geometry.h"

void Paint_Whole_Board() {
  if (Left_Va == 0) Left_Va = 181;
  if (Width_Va < 1) Width_Va = 2;
  Draw_QiPan();
}

void Resize_Whole_Board() {
  Ca_Display_DaXiao(Set_DaXiao);
  Draw_QiPan();
}

void Shift_Board(int32_t amount) {
  Left_Va = (Left_Va + amount) % 280;
  Ca_Display_DaXiao(Set_DaXiao);
  Draw_QiPan();
}

void Next_Board_Colour() {
  Set_B_Corlor = (Set_B_Corlor + 1) % 8;
  Draw_QiPan();
}
