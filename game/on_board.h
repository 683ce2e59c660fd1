// Whether a crossing lies in the playing area, of the board in play or of a board of a given
// size (a saved game's, before it becomes the board in play).
#pragma once

#include <cstdint>

#include "game/globals.h"

inline bool On_Board(int32_t Row, int32_t Line, int32_t size) {
  return Row >= 1 && Row <= size && Line >= 1 && Line <= size;
}

inline bool On_Board(int32_t Row, int32_t Line) {
  return On_Board(Row, Line, Program_State.MAX);
}
