// The warning refresh on the real surface: the person's forbidden crossings in yellow after
// the computer's move, the other side's in blue, the two-person swap, and the rings coming
// back after the board colour switch.
#include <QSignalBlocker>

#include "game/place_stone.h"
#include "match/warnings.h"
#include "turn_fixture.h"

namespace {

// Black's double-three point at (5, 12): a live three along line 12 and one along row 5.
const Crossings BLACK_DOUBLE_THREE_A = {{3, 12}, {4, 12}, {5, 10}, {5, 11}};
// And a second one at (13, 3), so that one computer move cannot block both.
const Crossings BLACK_DOUBLE_THREE_B = {{11, 3}, {12, 3}, {13, 5}, {13, 4}};

// Every crossing's rings as its code asks: yellow on the marks, blue over the marks above 30,
// nothing elsewhere (the last stone's cross excepted).
void Expect_Rings_As_Marked() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (Row == BigP1_Row && Line == BigP1_Line) continue;
      const int32_t code = QiZi[Row][Line];
      const int yellow = Pixels_Near(Row, Line, YELLOW, 5);
      const int blue = Pixels_Near(Row, Line, BLUE, 5);
      if (code > 30) {
        EXPECT_GT(blue, 10) << Row << "," << Line << " code " << code;
        EXPECT_EQ(yellow, 0) << Row << "," << Line << " code " << code;
      } else if (code > 10) {
        EXPECT_GT(yellow, 10) << Row << "," << Line << " code " << code;
        EXPECT_EQ(blue, 0) << Row << "," << Line << " code " << code;
      } else {
        EXPECT_EQ(yellow + blue, 0) << Row << "," << Line << " code " << code;
      }
    }
  }
}

TEST_F(Turn_Test, WarningsForThePersonAfterTheComputersMove) {
  Set_36 = 11;
  TiShi_3 = TiShi_6 = true;
  New_Game(BLACK);
  Crossings black = {{3, 12}, {4, 12}, {5, 10}, {5, 11}, {11, 3}, {12, 3}, {13, 5}, {13, 4}};
  // White's six point at (12, 13).
  Stones(black, {{9, 13}, {10, 13}, {11, 13}, {13, 13}, {14, 13}, {8, 7}, {9, 8}});
  ReadyAndRun_StepByStep();
  ASSERT_EQ(step, 16);
  ASSERT_EQ(InTheWork, 1);
  // The person is black: the double-three marks are the person's (yellow), the six point the
  // computer's (blue).
  EXPECT_GE(Cells_With(MARK_DOUBLE_THREE), 1);
  EXPECT_EQ(Cells_With(MARK_DOUBLE_THREE_OTHER), 0);
  EXPECT_EQ(QiZi[12][13], MARK_SIX_OTHER);
  Expect_Rings_As_Marked();
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{Move_Beep});
}

TEST_F(Turn_Test, WarningRefreshMarksForTheSideTheSwitchesAllow) {
  struct Case {
    int32_t rules;
    bool warn_three, swap;
    int32_t code;
  };
  const Case cases[] = {
      {10, true, false, MARK_DOUBLE_THREE_OTHER},  // black is not isfirst: blue
      {10, true, true, MARK_DOUBLE_THREE},         // the side about to move: yellow
      {11, true, true, MARK_DOUBLE_THREE},
      {10, false, true, EMPTY},  // warnings switched off
      {1, true, true, EMPTY},    // no double-three rule
  };
  for (const Case &c : cases) {
    Set_JiBie = 0;
    Set_36 = c.rules;
    TiShi_3 = c.warn_three;
    New_Game(WHITE);
    // Two people, white moved last.
    Stones(BLACK_DOUBLE_THREE_A, {{9, 9}, {10, 10}, {11, 9}, {2, 2}});
    isfirst = WHITE;
    Warning_Refresh(c.swap);
    EXPECT_EQ(isfirst, WHITE);
    EXPECT_EQ(QiZi[5][12], c.code) << c.rules << c.warn_three << c.swap;
    Expect_Rings_As_Marked();
  }
}

TEST_F(Turn_Test, BoardColourSwitchBringsTheRingsBack) {
  struct Case {
    int32_t running, step;
    bool ring;
  };
  const Case cases[] = {{1, 5, true}, {1, 3, false}, {0, 5, false}};
  for (const Case &c : cases) {
    Set_36 = 10;
    TiShi_3 = true;
    New_Game(BLACK);
    Set_B_Corlor = 1;
    Stones({{3, 12}, {4, 12}, {5, 10}}, {{9, 9}});
    Place_Stone(Move_Code(5, 11), BLACK);
    step = c.step;
    InTheWork = c.running;
    MainForm->Step_PanelClick();
    EXPECT_EQ(Set_B_Corlor, 2);
    // The green board, and the person's ring only in a running game from move 4 on.
    EXPECT_GT(Pixels_Near(8, 8, qRgb(0, 128, 0), 5), 50);
    EXPECT_EQ(Pixels_Near(5, 12, YELLOW, 5) > 10, c.ring) << c.running << " " << c.step;
  }
}

}  // namespace
