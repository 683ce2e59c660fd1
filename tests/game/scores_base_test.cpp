// The centre reset, the proximity score and the fatal score of a five or an overline.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/score_word.h"
#include "game/static_scores.h"
#include "tests/game/scores_board.h"

namespace {

using Base_Scores_Test = Scores_Test;

// Sum over the playing area of a table minus the centre score.
int64_t Added_Over_Board(const Board_Grid &table) {
  int64_t sum = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) sum += table[Row][Line] - QiZiFen_CNT[Row][Line];
  }
  return sum;
}

TEST_F(Base_Scores_Test, EmptyBoardHoldsOnlyTheCentreScore) {
  QiZiFen_J.fill({});
  QiZiFen_F.fill({});
  QiZiFen_J[8][8] = 12345;
  Base_Scores();
  for (int32_t side : {0, 1}) {
    c_ZhiMing_Fen(side);
    c_Pre_One_Fen(side);
    c_Xiao_Meihua(side);
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      ASSERT_EQ(QiZiFen_J[Row][Line], QiZiFen_CNT[Row][Line]) << Row << "," << Line;
      ASSERT_EQ(QiZiFen_F[Row][Line], QiZiFen_CNT[Row][Line]) << Row << "," << Line;
      ASSERT_EQ(QiZi[Row][Line], EMPTY);
    }
  }
}

TEST_F(Base_Scores_Test, OwnStoneScoresItsNeighbourhoodInTheAttackTable) {
  // isfirst 0: black is the own side.
  QiZi[8][8] = BLACK;
  Base_Scores();
  EXPECT_EQ(QiZiFen_J[7][7] - QiZiFen_CNT[7][7], 512);
  EXPECT_EQ(QiZiFen_J[9][8] - QiZiFen_CNT[9][8], 512);
  EXPECT_EQ(QiZiFen_J[6][8] - QiZiFen_CNT[6][8], 32);
  EXPECT_EQ(QiZiFen_J[10][7] - QiZiFen_CNT[10][7], 32);
  EXPECT_EQ(QiZiFen_J[5][8], QiZiFen_CNT[5][8]);
  EXPECT_EQ(QiZiFen_J[8][8], QiZiFen_CNT[8][8]);
  EXPECT_EQ(Added_Over_Board(QiZiFen_J), 8 * 512 + 16 * 32);
  EXPECT_EQ(Added_Over_Board(QiZiFen_F), 0);
}

TEST_F(Base_Scores_Test, OpposingStonesGoIntoTheDefenceTableAndAddUp) {
  isfirst = 1;  // black is now the opposing side
  QiZi[7][8] = BLACK;
  QiZi[9][8] = BLACK;
  QiZi[3][3] = WHITE;
  Base_Scores();
  EXPECT_EQ(QiZiFen_F[8][8] - QiZiFen_CNT[8][8], 1024);
  // A stone's own crossing is scored by the other stone only: two steps away.
  EXPECT_EQ(QiZiFen_F[7][8] - QiZiFen_CNT[7][8], 32);
  EXPECT_EQ(Added_Over_Board(QiZiFen_F), 2 * (8 * 512 + 16 * 32));
  EXPECT_EQ(Added_Over_Board(QiZiFen_J), 8 * 512 + 16 * 32);
}

TEST_F(Base_Scores_Test, StoneInTheCornerScoresNothingOffTheBoard) {
  QiZiFen_J.fill({});
  for (int32_t k = -4; k <= 26; ++k) QiZiFen_J[k].fill(777);
  QiZi[1][1] = BLACK;
  Base_Scores();
  EXPECT_EQ(Added_Over_Board(QiZiFen_J), 3 * 512 + 5 * 32);
  for (auto [r, l] : {std::pair{0, 0}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {0, 3}, {16, 16}}) {
    EXPECT_EQ(QiZiFen_J[r][l], 777) << r << "," << l;
  }
}

// The fatal pass on a line of stones along Line 8; `target` is the crossing under test.
struct Fatal_Case {
  const char *name;
  int32_t colour;   // colour of the stones and of the pass
  int32_t rows[5];  // rows of the stones on Line 8 (0 = none)
  int32_t target;   // row of the crossing under test
  int32_t Set_36;
  int32_t attack_added;   // change of QiZiFen_J at the target
  int32_t defence_after;  // QiZiFen_F at the target after the pass, -1 = unchanged
};

TEST_F(Base_Scores_Test, FatalScoreOfFivesAndOverlines) {
  const Fatal_Case cases[] = {
      {"own four, open end", BLACK, {4, 5, 6, 7, 0}, 8, 0, 3 * AAAA, -1},
      {"own four, other end", BLACK, {4, 5, 6, 7, 0}, 3, 0, 3 * AAAA, -1},
      {"own broken four", BLACK, {4, 5, 7, 8, 0}, 6, 0, 3 * AAAA, -1},
      {"own three is no five", BLACK, {4, 5, 6, 0, 0}, 7, 0, 0, -1},
      {"own six without the rule", BLACK, {3, 4, 5, 7, 8}, 6, 0, 3 * AAAA, -1},
      {"own six under the rule", BLACK, {3, 4, 5, 7, 8}, 6, 1, 0, 1},
      {"own five under the rule", BLACK, {4, 5, 6, 7, 0}, 8, 1, 3 * AAAA, -1},
      {"opposing four", WHITE, {4, 5, 6, 7, 0}, 8, 0, 0, -2},
      {"opposing six under the rule", WHITE, {3, 4, 5, 7, 8}, 6, 1, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Empty_Board(15);
    Set_36 = c.Set_36;
    for (int32_t row : c.rows) {
      if (row != 0) QiZi[row][8] = c.colour;
    }
    Base_Scores();
    const Board_Grid board = QiZi;
    const int32_t j_before = QiZiFen_J[c.target][8];
    const int32_t f_before = QiZiFen_F[c.target][8];
    c_ZhiMing_Fen(c.colour);
    EXPECT_TRUE(QiZi == board);
    EXPECT_EQ(QiZiFen_J[c.target][8] - j_before, c.attack_added);
    if (c.defence_after == -1) {
      EXPECT_EQ(QiZiFen_F[c.target][8], f_before);
    } else if (c.defence_after == -2) {
      EXPECT_EQ(QiZiFen_F[c.target][8] - f_before, 2 * AAAA);
    } else {
      EXPECT_EQ(QiZiFen_F[c.target][8], c.defence_after);
    }
  }
}

TEST_F(Base_Scores_Test, OwnSixPointHidesTheOpposingFiveThere) {
  // (6, 8) makes a black six on Line 8 and a white five on Row 6. Under the overline rule
  // the own pass sets its defence value to 1, so the opposing pass that follows no longer
  // passes its filter there and adds no fatal score.
  Set_36 = 1;
  for (int32_t row : {3, 4, 5, 7, 8}) QiZi[row][8] = BLACK;
  for (int32_t line : {4, 5, 6, 7}) QiZi[6][line] = WHITE;
  Base_Scores();
  const int32_t j_before = QiZiFen_J[6][8];
  c_ZhiMing_Fen(1 - isfirst);
  c_ZhiMing_Fen(isfirst);
  EXPECT_EQ(QiZiFen_J[6][8], j_before);
  EXPECT_EQ(QiZiFen_F[6][8], 1);
  // Elsewhere the opposing pass still sees white's five: (6, 3) completes it too.
  EXPECT_EQ(QiZiFen_F[6][3] - QiZiFen_CNT[6][3], 512 + 32 + 2 * AAAA);
}

}  // namespace
