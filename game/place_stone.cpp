// Placing and taking back a stone on the board and in the move list.
#include "game/place_stone.h"

#include "game/globals.h"
#include "game/move_code.h"
#include "game/own_state.h"

void Put_Stone(int32_t code, int32_t colour) {
  QiZi[Code_Row(code)][Code_Line(code)] = colour;
}

void Place_Stone(int32_t code, int32_t colour) {
  Put_Stone(code, colour);
  ++step;
  QiZi_Step[step] = code;
}

int32_t Take_Back_Stone() {
  const int32_t code = QiZi_Step[step];
  QiZi[Code_Row(code)][Code_Line(code)] = EMPTY;
  QiZi_Step[step] = 0;
  --step;
  return code;
}
