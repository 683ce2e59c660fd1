// Board set-up for the computer player's tests: a fresh game state on a chosen board size,
// with the whole-board snapshots the tests compare; stones are placed with the board fixture.
#pragma once

#include <utility>

#include "game/globals.h"
#include "game/new_board.h"
#include "game/random.h"
#include "game/score_word.h"
#include "tests/game/board_fixture.h"

namespace choice_test {

using Crossing = std::pair<int32_t, int32_t>;

// Start values, an empty board of `lines` lines, no ShiTong point, clean tables.
inline void Fresh_Game(int32_t lines = 15) {
  Set_Start_Values();
  MAX = lines;
  Build_Centre_Scores(true);
  Reset_Board();
  step = 0;
  InTheWork = 1;
  ShiTong_Row = ShiTong_Line = 0;
  Mouse_X = Mouse_Y = 0;
  QiZiFen_J.fill({});
  QiZiFen_F.fill({});
  QiZi_ZongFen.fill({});
}

// Everything a procedure promises to leave as it found it, or to change only in places.
struct Snapshot {
  Board_Grid board, J, F;
  int32_t first;
  static Snapshot Take() { return {QiZi, QiZiFen_J, QiZiFen_F, isfirst}; }
};

}  // namespace choice_test
