// Start values, the centre-score table for every size and the new-board set-up.
#include "game/new_board.h"

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/move_code.h"

namespace {

// Checks the new-board set-up, the centre scores, the move codes and the rule digits against
// worked numbers. The tests work on shared globals such as MAX and Set_36, so a test sets what it
// depends on first, and those that change the size end with 15 lines again.
struct Centre_Case {
  int32_t size, centre, corner;
};

TEST(CentreScores, CentreAndCornerForEverySize) {
  const Centre_Case cases[] = {{7, 11, 3},  {9, 14, 3},  {11, 17, 3}, {13, 19, 2},
                               {15, 22, 2}, {17, 25, 2}, {19, 28, 3}, {21, 31, 3}};
  for (const auto &c : cases) {
    MAX = c.size;
    Build_Centre_Scores(true);
    // The middle line of an odd size: 15 / 2 + 1 = 8.
    const int32_t centre = c.size / 2 + 1;
    EXPECT_EQ(QiZiFen_CNT[centre][centre], c.centre) << "size " << c.size;
    EXPECT_EQ(QiZiFen_CNT[1][1], c.corner) << "size " << c.size;
    EXPECT_EQ(QiZiFen_CNT[c.size][c.size], c.corner) << "size " << c.size;
  }
  MAX = 15;
}

TEST(CentreScores, WorkedCellsFifteenAndSeven) {
  MAX = 15;
  Build_Centre_Scores(true);
  EXPECT_EQ(QiZiFen_CNT[8][8], 22);
  EXPECT_EQ(QiZiFen_CNT[7][8], 20);
  EXPECT_EQ(QiZiFen_CNT[8][7], 20);
  // The table is not symmetric about the centre: (7, 8) and (8, 7) score 20, but (9, 8) and (8, 9)
  // only 19.
  for (auto [r, l] : {std::pair{7, 7}, {9, 9}, {7, 9}, {9, 7}, {9, 8}, {8, 9}})
    EXPECT_EQ(QiZiFen_CNT[r][l], 19) << r << "," << l;
  EXPECT_EQ(QiZiFen_CNT[1][8], 8);

  MAX = 7;
  Build_Centre_Scores(true);
  EXPECT_EQ(QiZiFen_CNT[4][4], 11);
  EXPECT_EQ(QiZiFen_CNT[5][4], 8);
  EXPECT_EQ(QiZiFen_CNT[4][5], 8);
  EXPECT_EQ(QiZiFen_CNT[3][3], 8);
  EXPECT_EQ(QiZiFen_CNT[3][4], 9);
  EXPECT_EQ(QiZiFen_CNT[4][3], 9);
  MAX = 15;
}

TEST(StartValues, AfterStartUp) {
  // Values unlike the expected ones, so that the checks below show they were really written.
  tot = 3;
  MAX = 9;
  Set_36 = 11;
  Set_Start_Values();
  Build_Centre_Scores(true);
  EXPECT_EQ(tot, 60);
  EXPECT_EQ(ying, 0);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(MAX, 15);
  EXPECT_EQ(Set_JiBie, 60);
  EXPECT_EQ(Set_36, 0);
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(ZG_Rdm, 188);
  EXPECT_EQ(Left_Va, 201);
  EXPECT_EQ(Set_DaXiao, 15);
  for (int r = 1; r <= 15; ++r)
    for (int l = 1; l <= 15; ++l) ASSERT_EQ(QiZi[r][l], EMPTY);
}

TEST(NewBoard, LargestBoardMarginReachesLastIndex) {
  MAX = 21;
  QiZi_Step[0] = 0;
  QiZi_Step[441] = 2121;
  Reset_Board();
  // The margin is five crossings wide: 21 + 5 = 26 on one side and 1 - 5 = -4 on the other.
  EXPECT_EQ(QiZi[26][26], MARGIN);
  EXPECT_EQ(QiZi[-4][-4], MARGIN);
  EXPECT_EQ(QiZi[0][10], MARGIN);
  EXPECT_EQ(QiZi[22][1], MARGIN);
  EXPECT_EQ(QiZi[21][21], EMPTY);
  EXPECT_EQ(QiZi_Step[441], 0);
  MAX = 15;
  Reset_Board();
  // Row 16 was a playing crossing on 21 lines and must turn into margin once the board shrinks to
  // 15.
  EXPECT_EQ(QiZi[16][8], MARGIN);
  EXPECT_EQ(QiZi[20][20], MARGIN);
}

TEST(MoveCode, EncodeAndDecode) {
  // The row counts hundreds and the line fills the last two digits: 12 * 100 + 7 = 1207.
  EXPECT_EQ(Move_Code(12, 7), 1207);
  EXPECT_EQ(Move_Code(1, 21), 121);
  EXPECT_EQ(Code_Row(0), 0);
  EXPECT_EQ(Code_Line(0), 0);
  EXPECT_EQ(Code_Row(121), 1);
  EXPECT_EQ(Code_Line(121), 21);
}

}  // namespace

// The rule boxes and the peer's rule messages set one digit of Set_36 and keep every other one,
// also the hundreds of a value a loaded game brought in.
TEST(RuleDigit, OneDigitChangesTheOthersStay) {
  struct Case {
    int32_t before, place;
    bool on;
    int32_t after;
  };
  // The digit is set to 1 or 0 whatever it was: 255 with the tens switched on gives 215, and 121
  // with them switched off gives 101.
  const Case cases[] = {{0, 10, true, 10},     {1, 10, true, 11},    {11, 10, false, 1},
                        {11, 1, false, 10},    {10, 1, true, 11},    {0, 1, false, 0},
                        {121, 10, false, 101}, {121, 1, false, 120}, {255, 10, true, 215},
                        {255, 1, true, 251}};
  for (const Case &c : cases) {
    Set_36 = c.before;
    Set_Rule_Digit(c.place, c.on);
    EXPECT_EQ(Set_36, c.after) << c.before << " place " << c.place << " on " << c.on;
  }
  Set_36 = 0;
}
