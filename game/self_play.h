// Whole games of the computer against itself on the live board: the engine's own
// demonstration, used by the tests and the benchmark to drive the very code that plays.
#pragma once

#include <cstdint>

#include "game/game_end.h"

enum class Self_Play_State {
  Going_On,
  Ended,  // a five, or a forbidden shape under the competition rules
  Drawn,  // neither side can make five any more, or no crossing is left to play
};

// A new empty board with black, the side 1 - isfirst, to move. The settings (MAX, Set_JiBie,
// tot, Set_36, ZG_Rdm) are left as they are.
void Start_Self_Play();

// The side to move chooses and plays its move; the game-end check and, late in the game,
// the drawn-position test follow, and the other side is to move. last_end tells how a
// finished game ended.
Self_Play_State Self_Play_Move(End_Kind &last_end);
