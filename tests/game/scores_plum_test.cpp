// The small plum blossom: a diamond of four stones around a centre, scored at the crossing
// that completes it, by the number of open ends of its sides.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/globals.h"
#include "game/score_word.h"
#include "game/static_scores.h"
#include "tests/game/scores_board.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Three stones around the centre (8, 8); the diamond is completed at (8, 9).
const Cells diamond = {{7, 8}, {9, 8}, {8, 7}};
// The eight ends of the diamond's sides: the knight's-move cells of the centre.
const Cells ends = {{6, 7}, {6, 9}, {10, 7}, {10, 9}, {7, 6}, {9, 6}, {7, 10}, {9, 10}};

struct Plum_Case {
  const char *name;
  int32_t blocked_ends;  // the first n ends hold the other colour
  int32_t ShiTong_Row, Set_36, Active_Deeps;
  int32_t added;
};

TEST_F(Scores_Test, PlumBlossomByOpenEnds) {
  const Plum_Case cases[] = {
      {"eight open ends", 0, 0, 0, 1, 491520},
      {"seven open ends", 1, 0, 0, 1, 7 * DDDD},
      {"six open ends", 2, 0, 0, 1, 360448},
      {"five open ends", 3, 0, 0, 1, 5 * DDDD},
      {"four open ends", 4, 0, 0, 1, DDDD},
      {"three open ends", 5, 0, 0, 1, 0},
      {"no open end", 8, 0, 0, 1, 0},
      {"ShiTong point halves the power", 0, 5, 0, 1, DDDD},
      {"double-three rule, depth 3", 0, 0, 10, 3, 491520 + 3 * DDDD / 2},
      {"double-three rule, five open ends", 3, 0, 11, 4, 5 * DDDD + 4 * DDDD / 2},
      {"double-three rule, four open ends", 4, 0, 10, 4, DDDD},
      {"overline rule alone adds nothing", 0, 0, 1, 4, 491520},
  };
  for (int32_t first : {0, 1}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(first ? "opposing side" : "own side");
      Set_Empty_Board(15);
      isfirst = first;
      ShiTong_Row = c.ShiTong_Row;
      Set_36 = c.Set_36;
      Active_Deeps = c.Active_Deeps;
      // Black is the own side for isfirst 0 and the opposing side for isfirst 1.
      for (auto [r, l] : diamond) QiZi[r][l] = BLACK;
      for (int32_t k = 0; k < c.blocked_ends; ++k) QiZi[ends[k].first][ends[k].second] = WHITE;
      Base_Scores();
      const Board_Grid board = QiZi;
      const Board_Grid attack = QiZiFen_J;
      const Board_Grid defence = QiZiFen_F;
      c_Xiao_Meihua(BLACK);
      EXPECT_TRUE(QiZi == board);
      const Board_Grid &scored = first ? QiZiFen_F : QiZiFen_J;
      const Board_Grid &scored_before = first ? defence : attack;
      EXPECT_EQ(scored[8][9] - scored_before[8][9], c.added);
      EXPECT_TRUE((first ? QiZiFen_J : QiZiFen_F) == (first ? attack : defence));
    }
  }
}

TEST_F(Scores_Test, PlumBlossomCentreAndEndsMayHoldAnything) {
  // An own stone on an end counts as open, and the centre may hold a stone of either colour.
  for (int32_t centre : {EMPTY, WHITE, BLACK}) {
    Set_Empty_Board(15);
    for (auto [r, l] : diamond) QiZi[r][l] = BLACK;
    QiZi[6][7] = BLACK;
    QiZi[8][8] = centre;
    Base_Scores();
    const int32_t before = QiZiFen_J[8][9];
    c_Xiao_Meihua(BLACK);
    EXPECT_EQ(QiZiFen_J[8][9] - before, 491520) << "centre " << centre;
  }
}

TEST_F(Scores_Test, PlumBlossomTwoDiamondsAddUp) {
  // (8, 8) completes a diamond around (7, 8) and one around (9, 8).
  for (auto [r, l] : {std::pair{6, 8}, {7, 7}, {7, 9}, {10, 8}, {9, 7}, {9, 9}}) {
    QiZi[r][l] = BLACK;
  }
  Base_Scores();
  const int32_t before = QiZiFen_J[8][8];
  c_Xiao_Meihua(BLACK);
  EXPECT_EQ(QiZiFen_J[8][8] - before, 2 * 491520);
}

TEST_F(Scores_Test, PlumBlossomNearTheEdge) {
  // The diamond around (3, 8) is completed at (2, 8), which the pass never visits. The one
  // around (14, 8) is completed at (13, 8); two of its ends lie in the margin and are closed.
  for (auto [r, l] : {std::pair{3, 7}, {3, 9}, {4, 8}, {15, 8}, {14, 7}, {14, 9}}) {
    QiZi[r][l] = BLACK;
  }
  Base_Scores();
  const Board_Grid before = QiZiFen_J;
  c_Xiao_Meihua(BLACK);
  EXPECT_EQ(QiZiFen_J[2][8], before[2][8]);
  EXPECT_EQ(QiZiFen_J[13][8] - before[13][8], 360448);
}

}  // namespace
