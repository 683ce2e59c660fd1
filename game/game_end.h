// The game-end check that follows every placed stone: a five wins; otherwise, under the
// competition rules, an overline or a black double three loses for the mover.
#pragma once

#include <cstdint>

// How a move ended the game; the value is the kind that the marker and its drawing take.
enum End_Kind : int32_t {
  END_NONE = 0,          // the game goes on
  END_DOUBLE_THREE = 3,  // black made a forbidden double three and loses
  END_FIVE = 5,          // the mover made five and wins
  END_OVERLINE = 6,      // the mover made six or more under the overline rule and loses
};

// Decides the outcome of the stone of `colour` just placed at (Row, Line). When the game
// has ended, Last_P already holds the deciding stones (Find_LastPointer of that kind).
End_Kind Game_End_Check(int32_t Row, int32_t Line, int32_t colour);
