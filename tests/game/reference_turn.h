// Whole computer turns played with the straightforward evaluation of the test tree in place of
// the engine's passes, and compared with the engine's turn on the same program state.
#pragma once

#include <cstdint>
#include <string>

#include "game/globals.h"
#include "game/random.h"
#include "game/static_scores.h"

namespace reference {

// Everything a computer turn leaves: the whole game state (board, tables, totals, five slots,
// depths, the drifted level, the ShiTong point) and the generator, with the move code chosen.
struct Turn_Outcome {
  int32_t code = 0;
  Game_State state;
  Random_Generator random;
};

// The straightforward evaluation's passes, to put in Replaced_Passes.
const Score_Passes &Straightforward_Passes();

// The computer's turn on the current program state by the engine, as the program plays it.
Turn_Outcome Engine_Turn();

// The same turn by the straightforward evaluation; the program state is left as it was.
Turn_Outcome Straightforward_Turn();

// Empty when both turns chose and scored alike; else the move codes and the first differing
// tables, crossing by crossing. Without the board when the engine's move has been played.
std::string Turn_Difference(const Turn_Outcome &engine, const Turn_Outcome &straightforward,
                            bool with_board = true);

// What the turn just played left: its move, the tables, the strength and the generator.
Turn_Outcome Played_Turn();

// The engine's turn after the straightforward turn on the same state, compared: empty when
// they agree. The program state is left as the engine's turn left it.
std::string Compare_Turn(Turn_Outcome *engine = nullptr);

}  // namespace reference
