// The tables the engine keeps between evaluations give what a fresh evaluation gives, through
// the updates that once left them stale, and a fresh program state forgets them.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/computer_turn.h"
#include "game/engine_state.h"
#include "game/globals.h"
#include "game/new_board.h"
#include "game/static_scores.h"
#include "tests/game/reference_scores.h"
#include "tests/support/fresh_state.h"

namespace {

// The passes of one evaluation for black, the own side, by the engine and by the
// straightforward evaluation on the same board.
void Expect_Evaluation_As_Straightforward(const char *name) {
  c_initFen_AND_CerterFen();
  c_LaJiFen();
  c_ZhiMing_Fen(BLACK);
  c_Pre_One_Fen(BLACK);
  const Board_Grid J = QiZiFen_J, F = QiZiFen_F;
  reference::c_initFen_AND_CerterFen();
  reference::c_LaJiFen();
  reference::c_ZhiMing_Fen(BLACK);
  reference::c_Pre_One_Fen(BLACK);
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      EXPECT_EQ(J[Row][Line], QiZiFen_J[Row][Line]) << name << " J at " << Row << "," << Line;
      EXPECT_EQ(F[Row][Line], QiZiFen_F[Row][Line]) << name << " F at " << Row << "," << Line;
    }
  }
}

// Seven black stones in a row, then three at one end taken off together in one update: the
// runs carried from the three changed crossings must reach the cells up to nine beyond the
// farthest, where a five point turns from six to five under the overline rule.
TEST(KeptTables, RunsCarriedFromSeveralChangedCrossingsOnOneLine) {
  struct Case {
    const char *name;
    int32_t Row, Line, dr, dl;  // the first stone and the step along the line
    int32_t first_taken;        // the first of the three stones taken off: 0 or 4
  };
  const Case cases[] = {
      {"horizontal, far end off", 4, 6, 1, 0, 4}, {"horizontal, near end off", 4, 6, 1, 0, 0},
      {"vertical, far end off", 6, 4, 0, 1, 4},   {"vertical, near end off", 6, 4, 0, 1, 0},
      {"rising, far end off", 4, 11, 1, -1, 4},   {"rising, near end off", 4, 11, 1, -1, 0},
      {"falling, far end off", 4, 4, 1, 1, 4},    {"falling, near end off", 4, 4, 1, 1, 0},
  };
  for (const Case &c : cases) {
    Fresh_Program_State();
    Reset_Board();
    Set_36 = 1;
    isfirst = WHITE;
    step = 30;
    for (int32_t k = 0; k < 7; ++k) QiZi[c.Row + k * c.dr][c.Line + k * c.dl] = BLACK;
    Expect_Evaluation_As_Straightforward(c.name);
    for (int32_t k = c.first_taken; k < c.first_taken + 3; ++k)
      QiZi[c.Row + k * c.dr][c.Line + k * c.dl] = EMPTY;
    Expect_Evaluation_As_Straightforward(c.name);
  }
  Fresh_Program_State();
}

TEST(KeptTables, FreshProgramStateForgetsThem) {
  Reset_Board();
  QiZi[8][8] = BLACK;
  isfirst = WHITE;
  Choose_Computer_Move();
  ASSERT_TRUE(Kept_State.colours[0].built && Kept_State.colours[1].built);
  ASSERT_TRUE(Kept_State.proximity.built);
  Fresh_Program_State();
  EXPECT_FALSE(Kept_State.colours[0].built || Kept_State.colours[1].built);
  EXPECT_FALSE(Kept_State.proximity.built);
}

}  // namespace
