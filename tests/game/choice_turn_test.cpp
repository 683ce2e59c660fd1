// The computer's move from strength to choice: drift and depth, the ShiTong point, the
// stages its strength runs, the rules and the crossing it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/computer_turn.h"
#include "game/move_choice.h"
#include "game/move_code.h"
#include "game/place_stone.h"
#include "tests/game/choice_board.h"

namespace {

using namespace choice_test;

class ComputerTurn : public ::testing::Test {
 protected:
  void SetUp() override { Fresh_Game(); }
  void TearDown() override { Set_Start_Values(); }

  // Places the moves in order, black first, and makes the last one the person's.
  static void Play(const std::vector<int32_t> &codes) {
    for (int32_t code : codes) Place_Stone(code, step % 2 == 0 ? BLACK : WHITE);
    Mouse_X = Code_Row(codes.back());
    Mouse_Y = Code_Line(codes.back());
  }
  // Sets ZG_Rdm so that the pick of the next turn reads `digit` (the turn draws its depth
  // below 101 - Set_JiBie first).
  static void Aim_Digit(int32_t digit) {
    Random_Generator probe = Program_Random;
    probe.Below(101 - Set_JiBie);
    ZG_Rdm = ((digit - probe.Below(265)) % 10 + 10) % 10;
  }
  // A board given as text, one string per line, a character per row: X black, O white.
  // The picture from the top-left crossing, its stones counted as the moves played.
  static void Board_From(std::initializer_list<std::string_view> rows) {
    Put_Picture(1, 1, rows);
    step = Stones_On_Board();
  }
};

const std::vector<int32_t> Opening = {808, 709,  907,  909, 710,  1006,
                                      611, 1105, 1009, 606, 1111, 512};

TEST_F(ComputerTurn, EmptyBoardOpeningByDigit) {
  const Crossing by_digit[10] = {{8, 8}, {8, 8}, {8, 8}, {7, 8}, {7, 8},
                                 {7, 8}, {8, 7}, {8, 7}, {7, 7}, {7, 9}};
  for (int32_t digit = 0; digit < 10; ++digit) {
    SetUp();
    isfirst = 0;  // the person plays white: the computer opens
    Aim_Digit(digit);
    const int32_t code = Choose_Computer_Move();
    EXPECT_EQ(Crossing(BigP1_Row, BigP1_Line), by_digit[digit]) << "digit " << digit;
    EXPECT_EQ(code, Move_Code(BigP1_Row, BigP1_Line));
    EXPECT_GE(Deeps, 61) << "the first moves are never weaker than 61";
    EXPECT_EQ(Active_Deeps, 2) << "only the forcing stage ran, without candidates";
    EXPECT_EQ(QiangZhi, 0);
    EXPECT_EQ(Set_JiBie, 60);
    EXPECT_EQ(QiZi[BigP1_Row][BigP1_Line], EMPTY) << "the move is chosen, not placed";
  }
}

TEST_F(ComputerTurn, LevelDriftsWithThePersonsPoints) {
  struct Case {
    int32_t level, points, drifted;
  };
  const Case cases[] = {
      {60, 95, 72},    // 60 + 35 div 5 = 67, then 67 + 28 div 5 = 72
      {85, 95, 87},    // only the second rule
      {60, 71, 62},    // only the first rule
      {60, 70, 60},    // neither
      {99, 135, 100},  // capped
  };
  for (const Case &c : cases) {
    SetUp();
    Set_JiBie = c.level;
    tot = c.points;
    isfirst = 1;
    Play({808});
    Choose_Computer_Move();
    EXPECT_EQ(Set_JiBie, c.drifted) << c.level << " at " << c.points << " points";
  }
}

TEST_F(ComputerTurn, DepthFromLevelSideMoveAndPoints) {
  struct Case {
    const char *name;
    int32_t level, points, person, moves, Deeps;
  };
  const Case cases[] = {
      {"level 100 draws nothing", 100, 60, 0, 10, 100},
      {"white computer at 95 and up plays 100", 95, 60, 1, 10, 100},
      {"the reply to the first stone", 100, 60, 1, 1, 21},
      {"early moves at least 61", 20, 60, 0, 2, 61},
      {"low points: |Deeps + tot - 60|", 100, 30, 0, 10, 70},
      {"low points below 60", 20, 0, 0, 2, 1},
  };
  for (const Case &c : cases) {
    SetUp();
    Set_JiBie = c.level;
    tot = c.points;
    isfirst = c.person;
    Play(std::vector<int32_t>(Opening.begin(), Opening.begin() + c.moves));
    Choose_Computer_Move();
    EXPECT_EQ(Deeps, c.Deeps) << c.name;
  }
}

// A turn draws twice, its depth first and its pick second, and nothing else draws: from the
// start state the depth draws below 41 are 0 and then 35 (the pick's 8 and 53 between them).
TEST_F(ComputerTurn, TwoDrawsPerTurnDepthFirst) {
  Program_Random = Random_Generator{};
  isfirst = 0;
  Play(Opening);
  Choose_Computer_Move();
  EXPECT_EQ(Deeps, 60 + 0 / 2);
  Choose_Computer_Move();
  EXPECT_EQ(Deeps, 60 + 35 / 2);

  // At the strongest settings every stage runs and still only the two draws are made.
  SetUp();
  Set_JiBie = 100;
  tot = 135;
  isfirst = 0;
  Play({808, 709, 907, 909});
  Random_Generator expected = Program_Random;
  expected.Below(1);
  expected.Below(265);
  Choose_Computer_Move();
  EXPECT_EQ(Active_Deeps, 5);
  EXPECT_EQ(Program_Random.Below(1000), expected.Below(1000));
}

TEST_F(ComputerTurn, IsolatedEarlyStoneStopsTheLookahead) {
  Set_JiBie = 100;
  tot = 135;
  isfirst = 0;
  Play({808, 709, 907, 1303});
  Choose_Computer_Move();
  EXPECT_EQ(Crossing(ShiTong_Row, ShiTong_Line), Crossing(13, 3));
  EXPECT_EQ(Active_Deeps, 1) << "no lookahead stage while a ShiTong point is recorded";
  for (int32_t Row = 10; Row <= 15; ++Row) {
    for (int32_t Line = 1; Line <= 6; ++Line) {
      EXPECT_EQ(QiZi_ZongFen[Row][Line], GGGG) << Row << "," << Line;
    }
  }
  EXPECT_FALSE(BigP1_Row >= 10 && BigP1_Line <= 6) << "not drawn to the isolated stone";

  SetUp();
  isfirst = 0;
  Play(Opening);
  step = 41;
  ShiTong_Row = 13;
  ShiTong_Line = 3;
  Choose_Computer_Move();
  EXPECT_EQ(Crossing(ShiTong_Row, ShiTong_Line), Crossing(0, 0)) << "forgotten after move 40";
}

TEST_F(ComputerTurn, IsolatedLateStoneRaisesItsNeighbourTowardsTheCentre) {
  isfirst = 0;
  Play({808, 709, 907, 909, 710, 1008, 1007, 708, 807, 1009, 809, 312});
  ASSERT_EQ(step, 12);
  Choose_Computer_Move();
  EXPECT_EQ(QiZiFen_F[4][11], QiZiFen_CNT[4][11] + 2 * FFFF + 2 * DDDD);
  EXPECT_EQ(Crossing(ShiTong_Row, ShiTong_Line), Crossing(0, 0)) << "recorded only to move 9";
}

TEST_F(ComputerTurn, ForbiddenCrossingsOfTheComputerScoreNothing) {
  struct Case {
    const char *name;
    int32_t rules;
    std::vector<Crossing> black;
    Crossing forbidden;
  };
  const Case cases[] = {
      {"double three", 10, {{7, 7}, {8, 7}, {9, 8}, {9, 9}}, {9, 7}},
      {"overline", 1, {{3, 5}, {4, 5}, {5, 5}, {7, 5}, {8, 5}}, {6, 5}},
  };
  for (const Case &c : cases) {
    SetUp();
    Set_36 = c.rules;
    isfirst = 0;  // the computer plays black
    for (auto [Row, Line] : c.black) Put({{Row, Line}}, BLACK);
    Put({{12, 12}, {13, 12}, {12, 2}, {2, 12}, {13, 13}}, WHITE);
    step = 12;
    Mouse_X = Mouse_Y = 13;
    Choose_Computer_Move();
    const auto [Row, Line] = c.forbidden;
    EXPECT_EQ(QiZi_ZongFen[Row][Line], 0) << c.name;
    EXPECT_NE(Crossing(BigP1_Row, BigP1_Line), c.forbidden) << c.name;
    for (int32_t r = 1; r <= MAX; ++r) {
      for (int32_t l = 1; l <= MAX; ++l) EXPECT_LT(QiZi[r][l], 10) << c.name << " marker left";
    }
  }
}

TEST_F(ComputerTurn, UnfilledSlotFallsBackToTheBestCrossing) {
  // Four empty crossings, one of them dead, and no threat: three filled slots, all weak.
  Fresh_Game(7);
  isfirst = 1;  // the computer plays white
  Board_From({"XOOOXXX", "XOXXOOO", "OOOXXXO", ".XO.XXX", "XO.XOXO", "XXOOOXO", ".XXXOOX"});
  Mouse_X = Mouse_Y = 2;
  const Board_Grid position = QiZi;
  const int32_t stones = step;
  Choose_Computer_Move();
  Find_Bigger();  // the ranking the turn made, on the board as the turn left it
  const Crossing slots[3] = {
      {BigP1_Row, BigP1_Line}, {BigP2_Row, BigP2_Line}, {BigP3_Row, BigP3_Line}};
  ASSERT_NE(slots[2], Crossing(0, 0));
  ASSERT_EQ(Crossing(BigP4_Row, BigP4_Line), Crossing(0, 0));
  ASSERT_LT(QiZi_ZongFen[BigP1_Row][BigP1_Line], EEEE);
  const int slot_by_digit[10] = {0, 0, 0, 1, 1, 1, 2, 2, 0, 0};
  for (int32_t digit = 0; digit < 10; ++digit) {
    QiZi = position;
    step = stones;
    Aim_Digit(digit);
    const Crossing expected = slots[slot_by_digit[digit]];
    EXPECT_EQ(Choose_Computer_Move(), Move_Code(expected.first, expected.second))
        << "digit " << digit;
    EXPECT_EQ(Crossing(BigP1_Row, BigP1_Line), expected) << "digit " << digit;
  }
}

TEST_F(ComputerTurn, NoCrossingLeftThatTheRulesAllow) {
  Fresh_Game(7);
  Set_36 = 1;
  isfirst = 0;  // the computer plays black, and black at (4,4) makes six
  Board_From({"XXXOOXO", "XOXXOXX", "OOXXXOO", "OXX.OXO", "XOOXXOO", "OXOXOOX", "XOXXXOX"});
  Mouse_X = Mouse_Y = 1;
  ASSERT_TRUE(Forbidden_For(4, 4, BLACK));
  EXPECT_FALSE(Forbidden_For(4, 4, WHITE));
  const Board_Grid position = QiZi;
  const int32_t stones = step;
  EXPECT_EQ(Choose_Computer_Move(), 0);
  EXPECT_EQ(Crossing(BigP1_Row, BigP1_Line), Crossing(0, 0));
  EXPECT_EQ(QiZi[4][4], EMPTY);

  // A dead crossing where the rules allow the stone is played before the game is given up.
  QiZi = position;
  step = stones - 1;
  QiZi[1][7] = DEAD;
  EXPECT_EQ(Choose_Computer_Move(), Move_Code(1, 7));
  EXPECT_EQ(QiZi[4][4], EMPTY);
}

// Two crossings whose totals both pass 2^31 through the markers around them: the own five
// at 809 and the block of the person's five at 610. They rank by their true values, so the
// computer wins instead of blocking.
TEST_F(ComputerTurn, OwnFiveOutranksABlockWhenMarkersLiftBothPastThirtyTwoBits) {
  Set_36 = 11;
  Set_JiBie = 60;
  tot = 60;
  ZG_Rdm = 150;
  isfirst = 1;  // the computer plays white
  Program_Random = Random_Generator(1412232949u);
  Play({907, 708,  903, 607, 1104, 405, 909, 1007, 911, 1211, 408, 506,
        810, 1409, 410, 703, 510,  305, 710, 401,  811, 509,  308});
  EXPECT_EQ(Choose_Computer_Move(), 809);
  EXPECT_GT(QiZi_ZongFen[8][9], int64_t{1} << 31);
  EXPECT_GT(QiZi_ZongFen[6][10], int64_t{1} << 31);
  Program_Random = Random_Generator{};
}

}  // namespace
