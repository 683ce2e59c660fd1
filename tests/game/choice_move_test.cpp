// Totals, the best crossing, the five best and the weighted random pick among them.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "game/globals.h"
#include "game/move_choice.h"
#include "game/new_board.h"
#include "game/random.h"
#include "game/score_word.h"

namespace {

using Crossing = std::pair<int32_t, int32_t>;

// Checks how the computer player turns two value tables into a move. QiZiFen_J and QiZiFen_F are
// combined into the totals QiZi_ZongFen, Find_Bigger ranks the best empty crossings into the slots
// BigP1 to BigP5, and Use_TheRdm draws one of them and leaves it in BigP1. All of this state is
// global, so the fixture resets it around each test, and tests that loop over cases call SetUp
// again themselves. The steps must run in that order, because each reads what the one before
// wrote.
class MoveChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Start_Values();
    Build_Centre_Scores(true);
    Reset_Board();
    ShiTong_Row = ShiTong_Line = 0;
    Fill_Tables(0, 0);
  }
  void TearDown() override { Set_Start_Values(); }

  // Writes only the playing area, 1 to MAX both ways; the border cells of the tables keep what
  // they held.
  static void Fill_Tables(int32_t J, int32_t F) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        QiZiFen_J[Row][Line] = J;
        QiZiFen_F[Row][Line] = F;
      }
    }
  }
  // With J and F both equal to the centre score, their average is the centre score again, so
  // totals can be compared with QiZiFen_CNT directly.
  static void Centre_Tables() {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        QiZiFen_J[Row][Line] = QiZiFen_F[Row][Line] = QiZiFen_CNT[Row][Line];
      }
    }
  }
  // The array is rebuilt from the globals on every call, so the result is the slot's content at
  // that moment. k counts from 0 and must stay below 5.
  static Crossing Slot(int k) {
    const Crossing slots[5] = {{BigP1_Row, BigP1_Line},
                               {BigP2_Row, BigP2_Line},
                               {BigP3_Row, BigP3_Line},
                               {BigP4_Row, BigP4_Line},
                               {BigP5_Row, BigP5_Line}};
    return slots[k];
  }
  // Sets ZG_Rdm so that the next pick of Use_TheRdm reads the given digit.
  static void Aim_Digit(int32_t digit) {
    // The probe is a copy, so looking ahead at the draw does not advance Program_Random. The digit
    // is the last one of draw plus ZG_Rdm: for digit 3 and a draw of 8, (3 - 8) % 10 is -5, the
    // correction makes it 5, and 8 + 5 = 13 ends in 3.
    Random_Generator probe = Program_Random;
    const int32_t draw = probe.Below(265);
    ZG_Rdm = ((digit - draw) % 10 + 10) % 10;
  }
  // Ranks the current totals afresh and picks with the given digit.
  static Crossing Pick(int32_t digit) {
    // Ranking has to be repeated for each pick, since Use_TheRdm overwrites the slots. Aim_Digit
    // must come directly before it, as any draw in between would make the aimed digit wrong.
    Find_Bigger();
    Aim_Digit(digit);
    Use_TheRdm();
    return {BigP1_Row, BigP1_Line};
  }
};

TEST_F(MoveChoice, EmptyBoardFiveCandidatesAndDigitMapping) {
  Centre_Tables();
  c_ZongFen_And_Adjust_It();
  // The two outer lines on each side are left out because small totals there are damped.
  for (int32_t Row = 3; Row <= 13; ++Row) {
    for (int32_t Line = 3; Line <= 13; ++Line) {
      EXPECT_EQ(QiZi_ZongFen[Row][Line], QiZiFen_CNT[Row][Line]) << Row << "," << Line;
    }
  }
  Find_Bigger();
  // Equal totals rank by Row, then Line: (7,8) comes before (8,7), both at 20.
  const Crossing best[5] = {{8, 8}, {7, 8}, {8, 7}, {7, 7}, {7, 9}};
  const int32_t totals[5] = {22, 20, 20, 19, 19};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Slot(k), best[k]) << "slot " << k;
    EXPECT_EQ(QiZi_ZongFen[best[k].first][best[k].second], totals[k]);
  }
  // Among weak totals the ten digits are shared 3, 3, 2, 1, 1 over the five slots.
  const int by_digit[10] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
  for (int32_t digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(Pick(digit), best[by_digit[digit]]) << "digit " << digit;
  }
}

TEST_F(MoveChoice, EdgeDampingCrowdingAndLateDoubling) {
  Fill_Tables(1000, 1000);
  // (10,10) keeps only (11,10) and (11,11) empty around it; (11,10) keeps five.
  for (auto [r, l] : {Crossing{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 11}, {11, 9}}) {
    QiZi[r][l] = BLACK;
  }
  // Both tables hold 1000, so the base total is 1000 and the expected numbers are 8 on the first
  // line, 16 on the second and 63 for the crowded crossing.
  step = 15;
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[1][7], 1000 / 128 + 1);
  EXPECT_EQ(QiZi_ZongFen[15][15], 1000 / 128 + 1) << "three empty neighbours are not crowded";
  EXPECT_EQ(QiZi_ZongFen[2][7], 1000 / 64 + 1);
  EXPECT_EQ(QiZi_ZongFen[14][2], 1000 / 64 + 1);
  EXPECT_EQ(QiZi_ZongFen[7][7], 1000) << "no doubling up to move 15";
  EXPECT_EQ(QiZi_ZongFen[10][10], 1000 / 16 + 1);
  EXPECT_EQ(QiZi_ZongFen[9][9], 1000) << "a stone is never crowded";

  // One move later, crossings with seven or eight empty neighbours double, while (11,10) with five
  // stays at 1000. Crowded and edge crossings get no doubling.
  step = 16;
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[7][7], 2000) << "open ground doubles later in the game";
  EXPECT_EQ(QiZi_ZongFen[8][8], 2000) << "seven empty neighbours are open ground";
  EXPECT_EQ(QiZi_ZongFen[11][10], 1000);
  EXPECT_EQ(QiZi_ZongFen[10][10], 1000 / 16 + 1);
  EXPECT_EQ(QiZi_ZongFen[1][1], 1000 / 128 + 1);

  Fill_Tables(EEEE, EEEE);
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[7][7], EEEE) << "no doubling from EEEE on";
  EXPECT_EQ(QiZi_ZongFen[1][1], EEEE) << "no damping from EEEE on";
  EXPECT_EQ(QiZi_ZongFen[10][10], EEEE) << "no crowding from EEEE on";
}

TEST_F(MoveChoice, BaseTotalWeighsAttackFirstWhenAsked) {
  struct Case {
    int32_t step, J, F, ShiTong, expected;
  };
  // The base is the average (J + F) / 2 up to step 40, and J + F / 2 after it: 8000 against 13000.
  // Attack also comes first when J is strictly above 8 DDDD or a ShiTong point is set.
  const Case cases[] = {
      {40, 10000, 6000, 0, 8000},
      {41, 10000, 6000, 0, 13000},
      {0, 8 * DDDD, 6000, 0, (8 * DDDD + 6000) / 2},
      {0, 8 * DDDD + 1, 6000, 0, 8 * DDDD + 1 + 3000},
      // A ShiTong point far away: attack first, and a total of BBBB or more is not flattened.
      {0, 8 * DDDD, 4 * BBBB, 2, 8 * DDDD + 2 * BBBB},
  };
  for (const Case &c : cases) {
    SetUp();
    step = c.step;
    ShiTong_Row = c.ShiTong;
    ShiTong_Line = c.ShiTong;
    QiZiFen_J[10][10] = c.J;
    QiZiFen_F[10][10] = c.F;
    c_ZongFen_And_Adjust_It();
    EXPECT_EQ(QiZi_ZongFen[10][10], c.expected) << "step " << c.step << " J " << c.J;
  }
}

TEST_F(MoveChoice, WarningMarkersScaleTheirSurroundings) {
  step = 41;
  Fill_Tables(2 * EEEE, 0);
  QiZi[5][5] = MARK_SIX;
  // After step 40 with F at 0 the total is simply J. The marker doubles the ring next to it, gives
  // the second ring half as much again, and leaves distance three alone.
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[5][5], 0) << "not worth blocking";
  EXPECT_EQ(QiZi_ZongFen[4][4], 4 * EEEE);
  EXPECT_EQ(QiZi_ZongFen[6][5], 4 * EEEE);
  EXPECT_EQ(QiZi_ZongFen[3][5], 2 * EEEE / 2 * 3);
  EXPECT_EQ(QiZi_ZongFen[7][3], 2 * EEEE / 2 * 3);
  EXPECT_EQ(QiZi_ZongFen[8][5], 2 * EEEE);

  struct Case {
    int32_t code, J, expected;
  };
  // The first two codes keep a total of at least CCCC and drop to 0 just below it; the two OTHER
  // codes drop to 0 even with huge totals.
  const Case cases[] = {
      {MARK_SIX, CCCC, CCCC},           {MARK_DOUBLE_THREE, CCCC, CCCC},
      {MARK_DOUBLE_THREE, CCCC - 1, 0}, {MARK_DOUBLE_THREE_OTHER, 8 * CCCC, 0},
      {MARK_SIX_OTHER, 3 * AAAA, 0},
  };
  for (const Case &c : cases) {
    SetUp();
    step = 41;
    QiZi[9][9] = c.code;
    QiZiFen_J[9][9] = c.J;
    c_ZongFen_And_Adjust_It();
    EXPECT_EQ(QiZi_ZongFen[9][9], c.expected) << "code " << c.code << " J " << c.J;
  }
}

TEST_F(MoveChoice, MarkersCompoundInScanOrderAndStayOnTheBoard) {
  step = 41;
  Fill_Tables(2 * EEEE, 0);
  // Six tenths of CCCC is too little to survive a marker alone, but enough once doubled, so the
  // result shows which marker was handled first.
  const int32_t part = CCCC / 10 * 6;
  QiZi[5][5] = QiZi[5][6] = MARK_SIX;
  QiZiFen_J[5][5] = QiZiFen_J[5][6] = part;
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[5][5], 0) << "judged before its neighbour doubles it";
  EXPECT_EQ(QiZi_ZongFen[5][6], 2 * part) << "judged after (5,5) doubled it";

  SetUp();
  step = 41;
  Fill_Tables(2 * EEEE, 0);
  QiZi[1][1] = MARK_SIX_OTHER;
  // These cells lie next to the corner marker but outside the board; scaling that was not clipped
  // at the edge would change 777.
  QiZi_ZongFen[0][1] = QiZi_ZongFen[1][0] = 777;
  c_ZongFen_And_Adjust_It();
  EXPECT_EQ(QiZi_ZongFen[2][2], 4 * EEEE);
  EXPECT_EQ(QiZi_ZongFen[1][3], 3 * EEEE);
  EXPECT_EQ(QiZi_ZongFen[0][1], 777);
  EXPECT_EQ(QiZi_ZongFen[1][0], 777);
}

TEST_F(MoveChoice, HugeTotalsNextToAMarkerKeepTheirTrueValues) {
  step = 41;
  Fill_Tables(2 * EEEE, 0);
  QiZiFen_J[5][5] = 3 * AAAA;
  QiZiFen_F[5][5] = 2 * AAAA;
  QiZiFen_J[6][6] = 3 * AAAA;
  QiZi[5][6] = MARK_SIX;
  c_ZongFen_And_Adjust_It();
  // 3 AAAA + 2 AAAA / 2 is 4 AAAA, doubled by the marker beside it. The int64_t operand keeps the
  // expected product out of int32_t arithmetic.
  EXPECT_EQ(QiZi_ZongFen[5][5], 8 * int64_t{AAAA});
  EXPECT_EQ(QiZi_ZongFen[6][6], 6 * AAAA);
  Find_Bigger();
  EXPECT_EQ(Slot(0), Crossing(5, 5));
  EXPECT_EQ(Slot(1), Crossing(6, 6));
}

TEST_F(MoveChoice, ShiTongSquareFlattensAllButDoubleFourThreats) {
  step = 20;
  Fill_Tables(3 * EEEE, 3 * EEEE);
  ShiTong_Row = 2;
  ShiTong_Line = 14;
  QiZiFen_J[3][12] = BBBB;
  QiZi[1][15] = MARK_SIX_OTHER;  // zeroed by its marker first, then lifted to 16 like the rest
  c_ZongFen_And_Adjust_It();
  for (int32_t Row = 1; Row <= 5; ++Row) {
    for (int32_t Line = 11; Line <= 15; ++Line) {
      if (Row == 3 && Line == 12) continue;
      EXPECT_EQ(QiZi_ZongFen[Row][Line], GGGG) << Row << "," << Line;
    }
  }
  // A total of BBBB or more escapes the flattening; the next two crossings lie just outside the
  // square and keep J + F / 2.
  EXPECT_EQ(QiZi_ZongFen[3][12], BBBB + 3 * EEEE / 2);
  EXPECT_EQ(QiZi_ZongFen[6][14], 3 * EEEE + 3 * EEEE / 2);
  EXPECT_EQ(QiZi_ZongFen[2][10], 3 * EEEE + 3 * EEEE / 2);
}

TEST_F(MoveChoice, TiesGoToTheFirstCrossingInScanOrder) {
  Fill_Tables(100, 0);
  QiZiFen_J[9][3] = QiZiFen_J[4][12] = QiZiFen_J[4][11] = 500;
  QiZiFen_J[2][2] = 900;
  QiZi[2][2] = BLACK;  // a stone is never chosen, whatever its total
  // This total has no edge damping, which is why (1,1) and (1,2) tie with the inner crossings
  // below and win by scan order. It also fills the totals that Find_Bigger reads.
  c_ZongFen_And_FindTheBiggest();
  EXPECT_EQ(Crossing(BigP1_Row, BigP1_Line), Crossing(4, 11));
  Find_Bigger();
  EXPECT_EQ(Slot(0), Crossing(4, 11));
  EXPECT_EQ(Slot(1), Crossing(4, 12));
  EXPECT_EQ(Slot(2), Crossing(9, 3));
  EXPECT_EQ(Slot(3), Crossing(1, 1)) << "equal to the fifth does not push in";
  EXPECT_EQ(Slot(4), Crossing(1, 2));
}

TEST_F(MoveChoice, NothingPositiveLeavesTheNullCrossing) {
  // A DEAD crossing is no more eligible than a stone, and the remaining totals are 0, so no slot
  // finds a crossing.
  QiZi[3][3] = DEAD;
  QiZiFen_J[3][3] = 5000;
  c_ZongFen_And_FindTheBiggest();
  EXPECT_EQ(Crossing(BigP1_Row, BigP1_Line), Crossing(0, 0));
  Find_Bigger();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Slot(k), Crossing(0, 0));
}

// Four crossings with chosen totals; the others stay at 0 so the slots hold just these.
struct Pick_Case {
  const char *name;
  // T1 to T3 are written straight into the totals of the three crossings, bypassing the summing
  // rules; J1 is the own value at the first one.
  int32_t T1, T2, T3, J1;
  Crossing by_digit[10];
  Crossing second, third;  // the second and third slot after the pick
  // Last and with a default, so that cases without an opposing value can leave it out.
  int32_t F1 = 0;
};

TEST_F(MoveChoice, UseTheRdmReplacesWeakSlotsAndPicksByDigit) {
  const Crossing a{3, 3}, b{6, 6}, c{9, 9};
  const int32_t D3 = 3 * DDDD;
  // In the quarter rule the limit under 10 EEEE is 7.5 EEEE: 7 gives way to the slot before it, 8
  // stays. Digits then split 5, 3, 2. With a big own or opposing value the limit is tighter: under
  // 10 DDDD, 8 gives way and 9 stays.
  const Pick_Case cases[] = {
      {"weak, two filled: missing slots are null",
       100,
       90,
       0,
       0,
       {a, a, a, b, b, b, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
       b,
       {0, 0}},
      {"quarter rule: third gives way to second",
       10 * EEEE,
       9 * EEEE,
       7 * EEEE,
       0,
       {a, a, a, a, a, b, b, b, b, b},
       b,
       b},
      {"quarter rule: all kept",
       10 * EEEE,
       9 * EEEE,
       8 * EEEE,
       0,
       {a, a, a, a, a, b, b, b, c, c},
       b,
       c},
      {"quarter rule: empty second becomes first",
       10 * EEEE,
       0,
       0,
       0,
       {a, a, a, a, a, a, a, a, a, a},
       a,
       a},
      {"strong, weak values: always first",
       D3,
       D3,
       D3,
       5 * DDDD - 1,
       {a, a, a, a, a, a, a, a, a, a},
       b,
       c},
      {"strong, big own value: ninth rule",
       10 * DDDD,
       8 * DDDD,
       8 * DDDD,
       10 * DDDD,
       {a, a, a, a, a, a, a, a, a, a},
       a,
       a},
      {"strong, big own value: close slots kept",
       10 * DDDD,
       95 * DDDD / 10,
       9 * DDDD,
       10 * DDDD,
       {a, a, a, a, a, b, b, b, c, c},
       b,
       c},
      {"strong, big opposing value: close slots kept",
       10 * DDDD,
       95 * DDDD / 10,
       9 * DDDD,
       0,
       {a, a, a, a, a, b, b, b, c, c},
       b,
       c,
       10 * DDDD},
      {"double four or more: always first",
       BBBB,
       BBBB,
       BBBB,
       BBBB,
       {a, a, a, a, a, a, a, a, a, a},
       b,
       c},
  };
  for (const Pick_Case &pc : cases) {
    for (int32_t digit = 0; digit < 10; ++digit) {
      SetUp();
      step = 41;
      QiZi_ZongFen.fill({});
      QiZiFen_J[a.first][a.second] = pc.J1;
      QiZiFen_F[a.first][a.second] = pc.F1;
      QiZi_ZongFen[a.first][a.second] = pc.T1;
      QiZi_ZongFen[b.first][b.second] = pc.T2;
      QiZi_ZongFen[c.first][c.second] = pc.T3;
      EXPECT_EQ(Pick(digit), pc.by_digit[digit]) << pc.name << ", digit " << digit;
      // The second and third slots must come out the same for every digit, because the pick itself
      // changes only the first.
      EXPECT_EQ(Slot(1), pc.second) << pc.name;
      EXPECT_EQ(Slot(2), pc.third) << pc.name;
    }
  }
}

TEST(RandomGenerator, FirstDrawsFromTheStartState) {
  // A default-constructed generator starts from a fixed state and every draw moves it on, so these
  // values hold only in this order.
  Random_Generator fresh;
  EXPECT_EQ(fresh.Below(41), 0);
  EXPECT_EQ(fresh.Below(265), 8);
  EXPECT_EQ(fresh.Below(41), 35);
  EXPECT_EQ(fresh.Below(265), 53);
  EXPECT_EQ(fresh.Below(1), 0);
}

TEST_F(MoveChoice, UseTheRdmDrawsEvenWhenTheDrawIsNotUsed) {
  QiZi_ZongFen.fill({});
  QiZi_ZongFen[3][3] = BBBB;
  // The copy is advanced by the one draw Use_TheRdm should make. If a certain choice skipped its
  // draw, the two streams would be out of step and later random choices would shift.
  Random_Generator expected = Program_Random;
  expected.Below(265);
  Find_Bigger();
  Use_TheRdm();
  EXPECT_EQ(Program_Random.Below(1000), expected.Below(1000));
}

}  // namespace
