// Boards of every size, even ones included: the centre scores of an even board centred between
// its four middle crossings, and whole games on 8, 20 and 21 lines through the real brain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/globals.h"
#include "game/new_board.h"
#include "tests/brain/brain_process.h"
#include "tests/brain/game_reference.h"

namespace {

struct Even_Case {
  int32_t size, middle, corner;
};

// The table is the same seen from every side, and highest on the four middle crossings,
// which are as near the centre as one another.
TEST(Even_Centre_Scores, SymmetricAboutTheMiddle) {
  for (const Even_Case c : {Even_Case{8, 11, 2}, Even_Case{20, 28, 2}}) {
    MAX = c.size;
    Build_Centre_Scores(true);
    const int32_t n = c.size, m = c.size / 2;
    for (int32_t Row = 1; Row <= n; ++Row) {
      for (int32_t Line = 1; Line <= n; ++Line) {
        const int32_t value = QiZiFen_CNT[Row][Line];
        ASSERT_EQ(value, QiZiFen_CNT[n + 1 - Row][Line]) << n << ": " << Row << "," << Line;
        ASSERT_EQ(value, QiZiFen_CNT[Row][n + 1 - Line]) << n << ": " << Row << "," << Line;
        ASSERT_EQ(value, QiZiFen_CNT[Line][Row]) << n << ": " << Row << "," << Line;
        const bool middle = (Row == m || Row == m + 1) && (Line == m || Line == m + 1);
        if (middle) {
          EXPECT_EQ(value, c.middle) << n << ": " << Row << "," << Line;
        } else {
          EXPECT_LT(value, c.middle) << n << ": " << Row << "," << Line;
        }
        // A step towards the middle never lowers the score.
        if (Row < m) {
          EXPECT_LE(value, QiZiFen_CNT[Row + 1][Line]) << n << ": " << Row << "," << Line;
        }
        EXPECT_EQ(QiZi[Row][Line], EMPTY);
      }
    }
    EXPECT_EQ(QiZiFen_CNT[1][1], c.corner) << n;
  }
  MAX = 15;
}

// Crossings on the edges two apart: an opponent that plays them never threatens anything.
std::pair<int32_t, int32_t> Scattered_Move(const Game_Reference &game, int32_t lines) {
  for (int32_t k = 0; k < lines; k += 2) {
    for (auto [x, y] : {std::pair{k, 0}, {k, lines - 1}, {0, k}, {lines - 1, k}}) {
      if (game.Free(x, y)) return {x, y};
    }
  }
  ADD_FAILURE() << "no scattered crossing left";
  return {0, 0};
}

std::string Point(int32_t x, int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

struct Size_Case {
  const char *name;
  int32_t lines;
  bool brain_begins;
};

class Brain_Any_Size : public testing::TestWithParam<Size_Case> {};

// START n is accepted and the brain plays to its five, every answer the game's own choice on
// that board; the opening stone of an even board is one of its middle crossings.
TEST_P(Brain_Any_Size, PlaysAWholeGameToFive) {
  const Size_Case &c = GetParam();
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("START " + std::to_string(c.lines)), "OK");
  game.New_Board(c.lines);
  brain.Send("INFO rule 0");
  const int32_t own = c.brain_begins ? BLACK : WHITE;
  if (c.brain_begins) {
    const std::string opening = brain.Ask("BEGIN");
    ASSERT_EQ(opening, game.Computer_Move(own));
    if (c.lines % 2 == 0) {
      const int32_t a = c.lines / 2 - 1, b = c.lines / 2;
      const std::vector<std::string> middle{Point(a, a), Point(a, b), Point(b, a), Point(b, b)};
      EXPECT_NE(std::find(middle.begin(), middle.end(), opening), middle.end()) << opening;
    }
  }
  int32_t turns = 0;
  while (!game.Last_Five() && turns < 2 * c.lines) {
    const auto [x, y] = Scattered_Move(game, c.lines);
    game.Person(x, y, 1 - own);
    ASSERT_EQ(brain.Ask("TURN " + Point(x, y)), game.Computer_Move(own)) << "turn " << turns;
    ++turns;
  }
  EXPECT_TRUE(game.Last_Five()) << "no five after " << turns << " turns";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Brain_Any_Size,
                         testing::Values(Size_Case{"Eight", 8, true},
                                         Size_Case{"EightWhite", 8, false},
                                         Size_Case{"Twenty", 20, true},
                                         Size_Case{"TwentyWhite", 20, false},
                                         Size_Case{"TwentyOneWhite", 21, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
