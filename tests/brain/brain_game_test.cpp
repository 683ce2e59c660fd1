// Whole games against pbrain-weilan as a manager plays them: its moves equal the game's own
// choice on the same positions, through a five, RESTART, TAKEBACK and at every level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/brain/brain_process.h"
#include "tests/brain/game_reference.h"

namespace {

// Crossings on the edges two apart: an opponent that plays them never threatens anything.
std::pair<int32_t, int32_t> Scattered_Move(const Game_Reference &game, int32_t lines) {
  std::vector<std::pair<int32_t, int32_t>> crossings;
  for (int32_t k = 0; k < lines; k += 2) {
    crossings.push_back({k, 0});
    crossings.push_back({k, lines - 1});
    crossings.push_back({0, k});
    crossings.push_back({lines - 1, k});
  }
  for (auto [x, y] : crossings) {
    if (game.Free(x, y)) return {x, y};
  }
  ADD_FAILURE() << "no scattered crossing left";
  return {0, 0};
}

std::string Point(int32_t x, int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

struct Game_Case {
  const char *name;
  bool brain_begins;
  int32_t level;
};

class Brain_Whole_Game : public testing::TestWithParam<Game_Case> {};

// From START 15 to the brain's five, every answer the game's own choice; then a new game on
// the same board with RESTART.
TEST_P(Brain_Whole_Game, PlaysToFiveAsTheGameChooses) {
  const Game_Case &c = GetParam();
  Brain_Process brain({std::to_string(c.level)});
  Game_Reference game(c.level);
  ASSERT_EQ(brain.Ask("START 15"), "OK");
  game.New_Board(15);
  brain.Send("INFO timeout_turn 5000");
  brain.Send("INFO timeout_match 180000");
  brain.Send("INFO rule 0");
  const int32_t own = c.brain_begins ? BLACK : WHITE;
  if (c.brain_begins) {
    ASSERT_EQ(brain.Ask("BEGIN"), game.Computer_Move(own));
  }
  int32_t turns = 0;
  while (!game.Last_Five() && turns < 60) {
    const auto [x, y] = Scattered_Move(game, 15);
    game.Person(x, y, 1 - own);
    ASSERT_EQ(brain.Ask("TURN " + Point(x, y)), game.Computer_Move(own)) << "turn " << turns;
    ++turns;
  }
  EXPECT_TRUE(game.Last_Five()) << "no five after " << turns << " turns";

  ASSERT_EQ(brain.Ask("RESTART"), "OK");
  game.New_Game();
  EXPECT_EQ(brain.Ask("BEGIN"), game.Computer_Move(BLACK));
  // A crossing taken in the game before is free again.
  game.Person(0, 0, WHITE);
  EXPECT_EQ(brain.Ask("TURN 0,0"), game.Computer_Move(BLACK));
}

INSTANTIATE_TEST_SUITE_P(Levels, Brain_Whole_Game,
                         testing::Values(Game_Case{"BrainBlackLevel60", true, 60},
                                         Game_Case{"BrainWhiteLevel60", false, 60},
                                         Game_Case{"BrainBlackLevel20", true, 20},
                                         Game_Case{"BrainWhiteLevel80", false, 80},
                                         Game_Case{"BrainBlackLevel100", true, 100}),
                         [](const auto &info) { return std::string(info.param.name); });

// TAKEBACK removes the stones of either side; the game goes on as the game's undo leaves it.
TEST(Brain_Takeback, StonesOfBothSidesComeOff) {
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("START 15"), "OK");
  game.New_Board(15);
  const std::string first = brain.Ask("BEGIN");
  ASSERT_EQ(first, game.Computer_Move(BLACK));
  game.Person(8, 8, WHITE);
  const std::string second = brain.Ask("TURN 8,8");
  ASSERT_EQ(second, game.Computer_Move(BLACK));

  EXPECT_EQ(brain.Ask("TAKEBACK " + second), "OK");
  EXPECT_EQ(brain.Ask("TAKEBACK 8,8"), "OK");
  game.Undo_Last();
  game.Undo_Last();
  EXPECT_EQ(brain.Ask("TAKEBACK 8,8"), "ERROR TAKEBACK: 8,8 holds no stone");
  game.Person(6, 8, WHITE);
  const std::string third = brain.Ask("TURN 6,8");
  ASSERT_EQ(third, game.Computer_Move(BLACK));

  // Every stone taken back, in any order: the board is empty and the brain may open again.
  for (const std::string &stone : {first, third, std::string("6,8")}) {
    EXPECT_EQ(brain.Ask("TAKEBACK " + stone), "OK") << stone;
  }
  for (int k = 0; k < 3; ++k) game.Undo_Last();
  EXPECT_EQ(brain.Ask("BEGIN"), game.Computer_Move(BLACK));
}

// Without a level the brain plays the strongest, every lookahead stage included; a level on
// the command line is the game's difficulty.
TEST(Brain_Level, DefaultIsTheStrongest) {
  const std::vector<std::pair<int32_t, int32_t>> opening{{7, 7}, {8, 8}, {6, 8}, {8, 6},
                                                         {7, 9}, {9, 7}, {6, 6}, {7, 8}};
  for (const char *argument : {"", "100"}) {
    Brain_Process brain(*argument ? std::vector<std::string>{argument}
                                  : std::vector<std::string>{});
    Game_Reference game(100);
    ASSERT_EQ(brain.Ask("START 15"), "OK");
    game.New_Board(15);
    brain.Send("BOARD");
    for (std::size_t k = 0; k < opening.size(); ++k) {
      const auto [x, y] = opening[k];
      const bool own = k % 2 == 1;  // the opponent opened, so the brain is white
      brain.Send(Point(x, y) + (own ? ",1" : ",2"));
      if (own)
        game.Computer_Stone(x, y, WHITE);
      else
        game.Person(x, y, BLACK);
    }
    EXPECT_EQ(brain.Ask("DONE"), game.Computer_Move(WHITE)) << "argument '" << argument << "'";
    EXPECT_GE(Active_Deeps, 4) << "the 7-move stage ran";
  }
}

}  // namespace
