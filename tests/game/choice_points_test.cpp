// The points arithmetic of a match: losses, resignations, wins, draws, move bonuses, undo.
#include <gtest/gtest.h>

#include "game/match_points.h"

namespace {

// Compares each points function with fixed results, picked where rounding or a threshold shows.
// The functions get points, level and factor as arguments and the tests set up no state, so their
// order does not matter. An F of 0 cancels losses, win and move bonuses and the undo cost.
TEST(MatchPoints, LossAndResignation) {
  struct Case {
    int32_t points, F, after_loss, after_resignation;
  };
  // Loss and resignation part at low points: from 30 a loss takes 2 and a resignation 3, while
  // from 33 both take 3.
  const Case cases[] = {
      {60, 1, 54, 54}, {33, 1, 30, 30}, {30, 1, 28, 27}, {25, 1, 24, 23},
      {0, 1, 0, 0},    {60, 0, 60, 60}, {25, 0, 25, 25}, {135, 1, 122, 122},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Points_After_Loss(c.points, c.F), c.after_loss) << c.points << " F " << c.F;
    EXPECT_EQ(Points_After_Resignation(c.points, c.F), c.after_resignation)
        << c.points << " F " << c.F;
  }
}

TEST(MatchPoints, WinAndDrawBonusesByLevel) {
  struct Case {
    int32_t L, win, black_five, draw;
  };
  // The flags true, false lower the five bonus only in the rows past level 50: 50 still pays 5, 51
  // pays 4.
  const Case cases[] = {{20, 2, 2, 1}, {40, 4, 4, 2}, {50, 5, 5, 3},  {51, 5, 4, 3},
                        {60, 6, 5, 3}, {80, 8, 6, 4}, {100, 10, 8, 5}};
  for (const Case &c : cases) {
    EXPECT_EQ(Win_Bonus(1, c.L), c.win) << c.L;
    EXPECT_EQ(Five_Bonus(1, c.L, true, false), c.black_five) << c.L;
    EXPECT_EQ(Five_Bonus(1, c.L, true, true), c.win) << c.L;
    EXPECT_EQ(Five_Bonus(1, c.L, false, false), c.win) << c.L;
    EXPECT_EQ(Accepted_Draw_Bonus(c.L), c.draw) << c.L;
    EXPECT_EQ(Win_Bonus(0, c.L), 0) << "small boards earn nothing through F";
  }
}

TEST(MatchPoints, BoardFactorMoveBonusAndUndo) {
  for (int32_t lines : {7, 9, 11}) EXPECT_EQ(Board_Factor(lines), 0) << lines;
  for (int32_t lines : {13, 15, 17, 19, 21}) EXPECT_EQ(Board_Factor(lines), 1) << lines;
  for (int32_t s : {5, 20, 40, 60, 440}) EXPECT_EQ(Move_Bonus(s, 1), 1) << s;
  for (int32_t s : {0, 1, 2, 4, 6, 10, 21}) EXPECT_EQ(Move_Bonus(s, 1), 0) << s;
  EXPECT_EQ(Move_Bonus(5, 0), 0);
  // The cost shrinks with the points: 3 at 60, nothing at 5.
  EXPECT_EQ(60 - Undo_Cost(60, 1), 57);
  EXPECT_EQ(Undo_Cost(60, 0), 0);
  EXPECT_EQ(Undo_Cost(5, 1), 0);
}

}  // namespace
