// The whole-board scans: double-three and overline markers with their precedence, dead
// points, the drawn-board test over every line of five or more, and the isolated move.
#include "game/board_scans.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/globals.h"
#include "tests/game/scores_board.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Black stones making (8, 8) a live three horizontally and a split three vertically.
const Cells live_and_split = {{6, 8}, {7, 8}, {8, 6}, {8, 9}};

using Marker_Test = Scores_Test;

TEST_F(Marker_Test, DoubleThreeCodeNamesTheSideOfBlack) {
  for (auto [first, code] : {std::pair{1, 25}, {0, 35}}) {
    Set_Empty_Board(15);
    isfirst = first;
    Set_36 = 10;
    Put(live_and_split, BLACK);
    Base_Scores();
    Find_and_SET_2Hou3();
    EXPECT_EQ(QiZi[8][8], code) << "isfirst " << first;
    EXPECT_EQ(QiZi[5][8], EMPTY);  // a single three
    EXPECT_EQ(QiZi[6][8], BLACK);
  }
}

TEST_F(Marker_Test, DoubleThreeTestsBlackWhateverTheStonesAround) {
  // The same shape in white marks nothing: the trial stone is always black.
  isfirst = 1;
  Put(live_and_split, WHITE);
  Base_Scores();
  const Board_Grid board = QiZi;
  Find_and_SET_2Hou3();
  EXPECT_TRUE(QiZi == board);
}

TEST_F(Marker_Test, DoubleThreeTestsOnlyEmptyCrossings) {
  // A dead point or a marker already on the board is not tested again.
  for (int32_t code : {DEAD, MARK_SIX, MARK_SIX_OTHER}) {
    Set_Empty_Board(15);
    isfirst = 1;
    Put(live_and_split, BLACK);
    QiZi[8][8] = code;
    Base_Scores();
    Find_and_SET_2Hou3();
    EXPECT_EQ(QiZi[8][8], code);
  }
}

TEST_F(Marker_Test, FiveWithDoubleThreeIsMarkedToo) {
  isfirst = 1;
  Put({{4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 6}, {8, 7}, {9, 9}, {10, 10}}, BLACK);
  Base_Scores();
  Find_and_SET_2Hou3();
  EXPECT_EQ(QiZi[8][8], 25);
}

TEST_F(Marker_Test, DoubleThreeMarkersDoNotAffectEachOther) {
  // (8, 8) is a double-three point; (11, 11) is one only while (8, 8) is still empty, as the
  // end of its diagonal three (9, 9)-(10, 10)-(11, 11).
  isfirst = 1;
  Put({{9, 8}, {10, 8}, {8, 9}, {8, 10}, {9, 9}, {10, 10}, {12, 11}, {13, 11}}, BLACK);
  Base_Scores();
  Find_and_SET_2Hou3();
  EXPECT_EQ(QiZi[8][8], 25);
  EXPECT_EQ(QiZi[11][11], 25);
}

// Black stones on Line 8 that make (6, 8) a six point for black.
const Cells black_six = {{3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}};
// White stones on Row 6 that make (6, 8) a six point for white.
const Cells white_six = {{6, 5}, {6, 6}, {6, 7}, {6, 9}, {6, 10}};

struct Six_Case {
  const char *name;
  int32_t isfirst;
  bool black, white;   // which six shapes are on the board
  int32_t start_code;  // code of (6, 8) before the scan
  int32_t code;        // code of (6, 8) after it
};

TEST_F(Marker_Test, OverlineMarkers) {
  const Six_Case cases[] = {
      {"six for isfirst", 1, true, false, EMPTY, 15},
      {"six for the other side", 0, true, false, EMPTY, 65},
      {"six for both, black isfirst", 1, true, true, EMPTY, 15},
      {"six for both, white isfirst", 0, true, true, EMPTY, 15},
      {"dead crossing", 1, true, false, DEAD, 15},
      {"double-three marker replaced", 0, true, false, 25, 65},
      {"marker kept where no six", 0, false, false, 35, 35},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Empty_Board(15);
    isfirst = c.isfirst;
    Set_36 = 1;
    if (c.black) Put(black_six, BLACK);
    if (c.white) Put(white_six, WHITE);
    if (!c.black && !c.white) Put({{5, 8}}, BLACK);  // a stone so that the filter passes
    QiZi[6][8] = c.start_code;
    Base_Scores();
    Find_and_SET_LiuIU();
    EXPECT_EQ(QiZi[6][8], c.code);
    EXPECT_EQ(QiZi[9][8], EMPTY);
  }
}

TEST_F(Marker_Test, SixPointThatIsAlsoDoubleThreeEndsWithTheSixMarker) {
  isfirst = 1;
  Set_36 = 11;
  Put({{5, 8}, {6, 8}, {7, 8}, {9, 8}, {10, 8}, {8, 6}, {8, 7}, {9, 9}, {10, 10}}, BLACK);
  Base_Scores();
  Find_and_SET_2Hou3();
  EXPECT_EQ(QiZi[8][8], 25);
  Find_and_SET_LiuIU();
  EXPECT_EQ(QiZi[8][8], 15);
}

TEST_F(Marker_Test, OverlineScanWithoutTheRuleChangesNothing) {
  Set_36 = 10;
  Put(black_six, BLACK);
  Put(white_six, WHITE);
  Base_Scores();
  const Board_Grid board = QiZi;
  Find_and_SET_LiuIU();
  EXPECT_TRUE(QiZi == board);
}

// A 7 x 7 board whose centre has, on each of its four lines, a black stone on one side and
// a white one on the other: every five-cell stretch through it holds both colours.
TEST_F(Scores_Test, DeadPointInTheCentre) {
  for (int32_t first : {0, 1}) {
    isfirst = first;
    Set_Board({".......",  //
               ".......",  //
               "..XXO..",  //
               "..X.O..",  //
               "..XOO..",  //
               ".......",  //
               "......."});
    Base_Scores();
    Find_SiQi();
    EXPECT_EQ(QiZi[4][4], DEAD) << "isfirst " << first;
    EXPECT_EQ(QiZi[2][2], EMPTY);
    EXPECT_EQ(QiZi[6][6], EMPTY);
  }
}

TEST_F(Scores_Test, OneFreeStretchKeepsThePointAlive) {
  // Without the white stone at (5, 5) the stretch (2, 2)..(6, 6) is free of white.
  Set_Board({".......",  //
             ".......",  //
             "..XXO..",  //
             "..X.O..",  //
             "..XO...",  //
             ".......",  //
             "......."});
  Base_Scores();
  Find_SiQi();
  EXPECT_EQ(QiZi[4][4], EMPTY);
}

TEST_F(Scores_Test, DeadPointsAndMarkersCountAsFree) {
  // The one free stretch (2, 2)..(6, 6) above, its empty ends now a dead point and a marker.
  Set_Board({".......",  //
             ".D.....",  //
             "..XXO..",  //
             "..X.O..",  //
             "..XO...",  //
             ".....M.",  //
             "......."});
  Base_Scores();
  Find_SiQi();
  EXPECT_EQ(QiZi[4][4], EMPTY);
}

TEST_F(Scores_Test, DeadPointFilterAddsBothTables) {
  // No stone next to (8, 8); sixteen on the ring two steps away, eight of each colour, give
  // each table 8 x 32 above the centre score: neither alone exceeds 512, their sum does.
  // On every line the stones at -3, -2, +2, +3 are O X O X, so no stretch of five is free.
  Set_Board({"...............",  //
             "...............",  //
             "...............",  //
             "...............",  //
             "....O..O..X....",  //
             ".....XOXOO.....",  //
             ".....O...X.....",  //
             "....OX...OX....",  //
             ".....O...X.....",  //
             ".....XXOXO.....",  //
             "....O..X..X....",  //
             "...............",  //
             "...............",  //
             "...............",  //
             "..............."});
  Base_Scores();
  ASSERT_LE(QiZiFen_J[8][8], 512);
  ASSERT_LE(QiZiFen_F[8][8], 512);
  Find_SiQi();
  EXPECT_EQ(QiZi[8][8], DEAD);
}

TEST_F(Scores_Test, CornerBlockedByTheEdgeAndBothColoursIsDead) {
  Set_Board({".XO....",  //
             "XX.....",  //
             "O.O....",  //
             ".......",  //
             ".......",  //
             ".......",  //
             "......."});
  Base_Scores();
  Find_SiQi();
  EXPECT_EQ(QiZi[1][1], DEAD);
}

TEST_F(Scores_Test, DeadPointNeedsAStoneNextToIt) {
  // The corner's three lines are blocked as above but by stones two and three steps away,
  // so the crossing fails the proximity filter and stays empty.
  Set_Board({"..XO...",  //
             ".......",  //
             "X.X....",  //
             "O..O...",  //
             ".......",  //
             ".......",  //
             "......."});
  Base_Scores();
  Find_SiQi();
  EXPECT_EQ(QiZi[1][1], EMPTY);
}

// A full 7 x 7 board in which no line holds more than two stones of one colour in a row, so
// every stretch of five holds both colours.
void Fill_Blocked_Board() {
  Set_Empty_Board(7);
  for (int32_t Row = 1; Row <= 7; ++Row) {
    for (int32_t Line = 1; Line <= 7; ++Line) {
      QiZi[Row][Line] = (Row + 2 * Line) % 4 < 2 ? BLACK : WHITE;
    }
  }
}

bool Drawn_For(int32_t which) {
  Find_HeQi = true;
  Find_Both_HeQi(which);
  return Find_HeQi;
}

TEST_F(Scores_Test, FullBlockedBoardIsDrawn) {
  Fill_Blocked_Board();
  EXPECT_TRUE(Drawn_For(BLACK));
  EXPECT_TRUE(Drawn_For(WHITE));
}

struct Stretch_Case {
  int32_t Row, Line, dr, dl;  // first crossing and direction of five crossings
};

TEST_F(Scores_Test, EveryLineOfFiveOrMoreIsExamined) {
  // Five black stones in a row are a stretch free of white, so black can still make five
  // there and white is not helped by it.
  const Stretch_Case cases[] = {
      {1, 1, 1, 0},  {3, 7, 1, 0},  {1, 3, 0, 1},  {7, 1, 0, 1},   // lines and columns
      {1, 5, 1, -1}, {1, 6, 1, -1}, {2, 6, 1, -1}, {3, 5, 1, -1},  // rising, first column
      {2, 7, 1, -1}, {3, 6, 1, -1}, {3, 7, 1, -1},                 // rising, the rest
      {3, 1, 1, 1},  {2, 1, 1, 1},  {1, 1, 1, 1},  {3, 3, 1, 1},   // falling, first line
      {1, 2, 1, 1},  {1, 3, 1, 1},  {2, 3, 1, 1},                  // falling, the rest
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Row << "," << c.Line << " by " << c.dr << "," << c.dl);
    Fill_Blocked_Board();
    for (int32_t k = 0; k < 5; ++k) QiZi[c.Row + k * c.dr][c.Line + k * c.dl] = BLACK;
    EXPECT_FALSE(Drawn_For(BLACK));
    EXPECT_TRUE(Drawn_For(WHITE));
  }
}

TEST_F(Scores_Test, EmptyCrossingsCountAsFree) {
  Fill_Blocked_Board();
  for (int32_t k = 0; k < 5; ++k) QiZi[2 + k][2 + k] = EMPTY;
  EXPECT_FALSE(Drawn_For(BLACK));
  EXPECT_FALSE(Drawn_For(WHITE));
}

struct Isolated_Case {
  int32_t Row, Line;  // the crossing tested, holding a stone unless (0, 0)
  Cells others;       // the other stones
  bool isolated;
};

TEST_F(Scores_Test, IsolatedMoveLooksAtTheSevenBySevenSquare) {
  const Isolated_Case cases[] = {
      {8, 8, {}, true},           {8, 8, {{11, 5}}, false}, {8, 8, {{5, 11}}, false},
      {8, 8, {{8, 11}}, false},   {8, 8, {{12, 8}}, true},  {8, 8, {{8, 4}}, true},
      {8, 8, {{12, 12}}, true},   {8, 8, {{4, 5}}, true},   {1, 1, {{4, 4}}, false},
      {15, 15, {{11, 15}}, true}, {0, 0, {{3, 3}}, false},  {0, 0, {{4, 1}}, true},
      {0, 0, {{1, 4}}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Row << "," << c.Line);
    Set_Empty_Board(15);
    if (c.Row != 0) QiZi[c.Row][c.Line] = WHITE;
    Put(c.others, BLACK);
    EXPECT_EQ(Find_ShiTong_Dian(c.Row, c.Line), c.isolated);
  }
}

}  // namespace
