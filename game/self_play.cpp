// The computer against itself: choose, place, judge, hand over.
#include "game/self_play.h"

#include "game/board_scans.h"
#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/own_state.h"
#include "game/place_stone.h"

// Plays a game through shared globals: the start empties the board and sets InTheWork, then the
// caller repeats the move call until it returns something other than Going_On, by which point
// InTheWork is 0 again.
void Start_Self_Play() {
  Reset_Board();
  step = 0;
  InTheWork = 1;
  isfirst = 0;
  Mouse_X = Mouse_Y = 0;
  ShiTong_Row = ShiTong_Line = 0;
  BigP1_Row = BigP1_Line = 0;
}

Self_Play_State Self_Play_Move(End_Kind &last_end) {
  last_end = END_NONE;
  const int32_t code = Choose_Computer_Move();
  if (code == 0) {
    InTheWork = 0;
    return Self_Play_State::Drawn;
  }
  // With isfirst 0 the mover is 1; storing the mover in isfirst below makes the next mover 0.
  const int32_t mover = 1 - isfirst;
  Place_Stone(code, mover);
  last_end = Game_End_Check(Code_Row(code), Code_Line(code), mover);
  // The mover's stone is the other side's "person's last move" for its own turn.
  isfirst = mover;
  Mouse_X = Code_Row(code);
  Mouse_Y = Code_Line(code);
  if (last_end != END_NONE) {
    InTheWork = 0;
    return Self_Play_State::Ended;
  }
  // On 15 lines this starts with the 151st stone, as 225 * 2 / 3 is 150.
  if (step > MAX * MAX * 2 / 3) {
    Find_HeQi = true;
    Find_Both_HeQi(1 - isfirst);
    // The second side is tested only if Find_HeQi is still set after the first.
    if (Find_HeQi) Find_Both_HeQi(isfirst);
    if (Find_HeQi || step == MAX * MAX) {
      InTheWork = 0;
      return Self_Play_State::Drawn;
    }
  }
  return Self_Play_State::Going_On;
}
