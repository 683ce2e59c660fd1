// Whole games of the computer against itself: every level and board size plays to a five,
// a forbidden shape or a drawn position on empty crossings, and replays identically.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/board_scans.h"
#include "game/computer_turn.h"
#include "game/move_code.h"
#include "game/self_play.h"
#include "tests/game/choice_board.h"

namespace {

using namespace choice_test;

struct Game_Record {
  std::vector<int32_t> moves;
  Self_Play_State state;
  End_Kind end;
  int32_t deepest;  // the largest Active_Deeps of the game's moves
};

Game_Record Play_Game(int32_t lines, int32_t level, int32_t points, int32_t rules,
                      int32_t clock = 188) {
  Fresh_Game(lines);
  ZG_Rdm = clock;
  Set_JiBie = level;
  tot = points;
  Set_36 = rules;
  Start_Self_Play();
  Game_Record game{};
  do {
    const int32_t before = step;
    game.state = Self_Play_Move(game.end);
    if (step > before) game.moves.push_back(QiZi_Step[step]);
    game.deepest = std::max(game.deepest, Active_Deeps);
  } while (game.state == Self_Play_State::Going_On);
  return game;
}

// Every move on a crossing of the board that held no stone, and the board holds exactly the
// moves, black on odd moves and white on even ones.
void Expect_Sound_Game(const Game_Record &game, const char *name) {
  ASSERT_EQ(static_cast<int32_t>(game.moves.size()), step) << name;
  std::set<int32_t> seen;
  for (std::size_t k = 0; k < game.moves.size(); ++k) {
    const int32_t Row = Code_Row(game.moves[k]), Line = Code_Line(game.moves[k]);
    ASSERT_TRUE(Row >= 1 && Row <= MAX && Line >= 1 && Line <= MAX) << name << " move " << k + 1;
    EXPECT_TRUE(seen.insert(game.moves[k]).second) << name << " move " << k + 1 << " repeated";
    EXPECT_EQ(QiZi[Row][Line], k % 2 == 0 ? BLACK : WHITE) << name << " move " << k + 1;
  }
  int32_t stones = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) stones += QiZi[Row][Line] < 2 ? 1 : 0;
  }
  EXPECT_EQ(stones, step) << name;
  EXPECT_EQ(InTheWork, 0) << name;
  if (game.state == Self_Play_State::Ended) {
    EXPECT_NE(game.end, END_NONE) << name;
  } else {
    // Drawn: neither side can make five any more, or the side to move has no crossing that
    // the rules allow.
    Find_HeQi = true;
    Find_Both_HeQi(BLACK);
    Find_Both_HeQi(WHITE);
    bool no_crossing = true;
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        if (QiZi[Row][Line] > 2 && !Forbidden_For(Row, Line, 1 - isfirst)) no_crossing = false;
      }
    }
    EXPECT_TRUE(Find_HeQi || no_crossing) << name;
  }
}

// One game per case, so that the slow sanitizer build runs them side by side.
struct Self_Play_Case {
  int32_t lines, level, points, rules;
};

class SelfPlay : public ::testing::TestWithParam<Self_Play_Case> {
 protected:
  void TearDown() override { Set_Start_Values(); }
};

TEST_P(SelfPlay, PlaysToTheEndOnEmptyCrossings) {
  const Self_Play_Case c = GetParam();
  const std::string name = std::to_string(c.lines) + " lines, level " + std::to_string(c.level);
  // A clock counter of its own for each case, so that no two cases replay one game.
  const Game_Record game = Play_Game(c.lines, c.level, c.points, c.rules, 100 + c.level + c.lines);
  Expect_Sound_Game(game, name.c_str());
  if (c.points > 90) {
    EXPECT_EQ(game.deepest, 5) << name << ": every lookahead stage and the forcing stage ran";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, SelfPlay,
    ::testing::Values(Self_Play_Case{15, 20, 60, 0}, Self_Play_Case{15, 40, 60, 0},
                      Self_Play_Case{15, 60, 60, 0}, Self_Play_Case{15, 80, 60, 0},
                      Self_Play_Case{15, 100, 60, 0}, Self_Play_Case{7, 60, 60, 0},
                      Self_Play_Case{21, 60, 60, 0}, Self_Play_Case{7, 100, 135, 11}),
    [](const ::testing::TestParamInfo<Self_Play_Case> &info) {
      const Self_Play_Case &c = info.param;
      return "Lines" + std::to_string(c.lines) + "Level" + std::to_string(c.level) + "Points" +
             std::to_string(c.points) + "Rules" + std::to_string(c.rules);
    });

TEST(SelfPlayReplay, SameStartSameGame) {
  const Random_Generator start = Program_Random;
  const Game_Record first = Play_Game(15, 60, 60, 0);
  Program_Random = start;
  const Game_Record second = Play_Game(15, 60, 60, 0);
  EXPECT_EQ(first.moves, second.moves);
  Program_Random = start;
  const Game_Record other = Play_Game(15, 60, 60, 0, 189);
  EXPECT_NE(first.moves, other.moves) << "the clock counter varies the game";
  Set_Start_Values();
}

}  // namespace
