// Everything the engine keeps from one evaluation to the next, in one record with one reset:
// a fresh program state starts with none of it built, so nothing leaks from one game, test or
// run into the next.
#pragma once

#include <cstdint>

#include "game/globals.h"
#include "game/trial_state.h"

// The proximity of each colour's stones, summed per crossing and kept with the board it was
// summed for: each pass brings the sums up to date by the stones that came or went.
struct Proximity_Sums {
  bool built = false;
  int32_t lines = 0;
  int32_t seen[MAX_LINES + 1][MAX_LINES + 1]{};
  int32_t sum[2][MAX_LINES + 1][MAX_LINES + 1]{};
};

struct Engine_State {
  // The trial tables of white (0) and black (1), and the colour of the last one prepared.
  trial_tables::Colour_State colours[2];
  int32_t prepared = BLACK;
  Proximity_Sums proximity;
  // Whether a fatal pass has scored a five since the last centre reset.
  bool fives_scored = false;
  // The double-three marker scan tests every crossing against the board as it was before.
  Play_Grid marked_board{};
};

extern constinit thread_local Engine_State Kept_State;

// Every kept table forgotten, so that the next pass builds it afresh from the board.
void Reset_Engine_State();
