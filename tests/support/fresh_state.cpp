// The fresh program state of every test.
#include "tests/support/fresh_state.h"

#include "game/globals.h"
#include "game/new_board.h"

void Fresh_Program_State() {
  Set_Start_Values();
  Build_Centre_Scores(true);
}
