// The game-like sweep, short: one process, games of every size and rule with the things a
// player does between turns, every computer turn as the straightforward evaluation plays it.
#include "tests/game/game_sweep.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSweep, EveryTurnAsStraightforwardOnSmallBoards) {
  const reference::Sweep_Result result = reference::Game_Like_Sweep(150, 17u, 100, 13);
  EXPECT_EQ(result.first_difference, "");
  EXPECT_EQ(result.turns, 150);
  EXPECT_GT(result.games, 3);
}

TEST(GameSweep, EveryTurnAsStraightforwardOnEveryBoard) {
  const reference::Sweep_Result result = reference::Game_Like_Sweep(60, 18u, 80, 21);
  EXPECT_EQ(result.first_difference, "");
  EXPECT_EQ(result.turns, 60);
}

}  // namespace
