// What the computer's stone does on the board: its five, its forbidden shapes, the captions,
// the undo panel and the move bonuses of a game that goes on.
#include <string>

#include "game/game_end.h"
#include "turn_fixture.h"
#include "ui/info_windows.h"

namespace {

// Plays one computer move on a prepared board and checks what it leaves behind: caption, marks,
// counters, points, beeps and the undo panel. Each test sets the rules it needs, starts a game,
// lays stones or sets the move number, then either lets the program choose its move or puts the
// computer's stone on a given crossing. The state is global, so tests that loop over cases start a
// new game for each one and reset the counters they compare.
TEST_F(Turn_Test, ComputerFiveLosesTheGameForThePerson) {
  Set_36 = 10;
  TiShi_3 = true;
  New_Game(BLACK);
  // White's open four; black has a double-three point at (12, 3), which the finished game
  // must not show.
  Stones({{10, 3}, {11, 3}, {12, 5}, {12, 6}, {13, 13}}, {{5, 8}, {6, 8}, {7, 8}, {8, 8}});
  // Shown beforehand, so that finding it hidden later proves the finished game hid it.
  MainForm->Panel19->show();
  ReadyAndRun_StepByStep();
  // Nine stones are down, so the tenth is the computer's. Moves are coded as row * 100 + line, and
  // the open four on rows 5 to 8 can be completed at (4, 8) or (9, 8).
  EXPECT_TRUE(QiZi_Step[10] == 408 || QiZi_Step[10] == 908) << QiZi_Step[10];
  EXPECT_EQ(Message(), QStringLiteral("你输啦"));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_TRUE(MainForm->Panel19->isHidden());
  EXPECT_EQ(shu, 1);
  EXPECT_EQ(ying, 0);
  // A loss costs a tenth: 60 - 6 = 54.
  EXPECT_EQ(tot, 54);
  // The white five is marked in the board.
  EXPECT_EQ(Cells_With(502), 5);
  // These four belong to the five whichever end was taken.
  for (int32_t Row = 5; Row <= 8; ++Row) EXPECT_EQ(QiZi[Row][8], 502) << Row;
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{MB_ICONHAND});
  EXPECT_EQ(Cells_With(MARK_DOUBLE_THREE), 0);
  EXPECT_EQ(Pixels_Near(12, 3, YELLOW, 5), 0);
}

TEST_F(Turn_Test, ComputerForbiddenShapeWinsTheGameForThePerson) {
  struct Case {
    const char *name;
    int32_t rules, person;
    Crossings computer, person_stones;
    int32_t Row, Line;
    const char *caption;
    int32_t mark, marked_cells;
  };
  // In each case the computer's stones lack just the crossing given. For the overline, (6, 8)
  // joins rows 3 to 5 with 7 and 8 into six. For the double three, (8, 8) completes a column and a
  // row of three that share it, hence five marked cells. The mark follows the colour here: 602 on
  // white stones, 603 on black.
  const Case cases[] = {
      {"overline",
       1,
       BLACK,
       {{3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}},
       {{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}, {13, 3}},
       6,
       8,
       "我成六",
       602,
       6},
      {"double three",
       10,
       WHITE,
       {{6, 8}, {7, 8}, {8, 6}, {8, 7}},
       {{3, 3}, {5, 3}, {7, 3}, {9, 3}},
       8,
       8,
       "我双三",
       603,
       5},
      // One stone making both shapes under both rules counts as the overline.
      {"both",
       11,
       WHITE,
       {{3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}, {6, 6}, {6, 7}, {4, 6}, {5, 7}},
       {{3, 13}, {5, 13}, {7, 13}, {9, 13}, {11, 13}, {13, 13}, {3, 1}, {5, 1}, {7, 1}},
       6,
       8,
       "我成六",
       603,
       6},
  };
  for (const Case &c : cases) {
    Set_36 = c.rules;
    New_Game(c.person);
    // Wins and points carry over from the case before, so both are reset. Losses need no reset, as
    // no case adds one.
    ying = 0;
    tot = 60;
    // Stones takes black's list first, so the order depends on which colour the person plays.
    if (c.person == BLACK)
      Stones(c.person_stones, c.computer);
    else
      Stones(c.computer, c.person_stones);
    Place_Computer_Stone(c.Row, c.Line);
    EXPECT_EQ(Message(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(InTheWork, 0) << c.name;
    EXPECT_EQ(ying, 1) << c.name;
    EXPECT_EQ(shu, 0) << c.name;
    // The win adds 6 to the 60. The stones bring the games to moves 12, 9 and 19, none of which
    // earns a move bonus as well.
    EXPECT_EQ(tot, 66) << c.name;
    EXPECT_EQ(QiZi[c.Row][c.Line], c.mark) << c.name;
    // A lower bound, since a stone that makes several shapes may mark more cells than the overline
    // alone.
    EXPECT_GE(Cells_With(c.mark), c.marked_cells) << c.name;
    EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{MB_ICONHAND}) << c.name;
  }
}

TEST_F(Turn_Test, ComputerForbiddenShapeRunsTheRewardCheck) {
  Set_36 = 1;
  New_Game(BLACK);
  Stones({{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}, {13, 3}},
         {{3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}});
  // Chosen so that the win's 6 points carry the total past 100, to 101, where Form5 opens.
  tot = 95;
  Place_Computer_Stone(6, 8);
  EXPECT_EQ(tot, 101);
  EXPECT_EQ(shown_modally, std::vector<QDialog *>{Form5});
}

TEST_F(Turn_Test, ReplyToTheFirstStoneIsCaptionedWeiLan) {
  New_Game(BLACK);
  Stones({{8, 8}}, {});
  ReadyAndRun_StepByStep();
  EXPECT_EQ(step, 2);
  EXPECT_EQ(Cells_With(WHITE), 1);
  EXPECT_EQ(Deeps, 21);
  EXPECT_EQ(Message(), QStringLiteral("WeiLan"));
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{Move_Beep});
  EXPECT_TRUE(MainForm->Panel19->isHidden());
}

TEST_F(Turn_Test, UndoPanelFollowsTheMessagePanelFromMoveFour) {
  struct Case {
    bool undo_allowed, message_shown;
    int32_t step_before;
    bool panel_shown;
  };
  const Case cases[] = {
      {true, true, 3, true},
      {true, false, 3, false},
      {false, true, 3, false},
      {true, true, 2, false},
  };
  for (const Case &c : cases) {
    New_Game(WHITE);
    Set_HuiQi = c.undo_allowed;
    MainForm->Message_P->setVisible(c.message_shown);
    // Sets the move number without laying stones; the computer's stone then raises it by one, so 3
    // tests move four and 2 tests move three.
    step = c.step_before;
    Place_Computer_Stone(8, 8);
    // isHidden reads the panel's own state, whereas isVisible would also be false while a parent
    // window is not shown.
    EXPECT_EQ(!MainForm->Panel19->isHidden(), c.panel_shown)
        << c.undo_allowed << c.message_shown << c.step_before;
  }
}

TEST_F(Turn_Test, MoveBonusesAtMoveFiveAndEveryTwentieth) {
  struct Case {
    int32_t lines, step_before, bonus;
  };
  // The number is the move before the computer's stone, so 4 stands for move 5. Moves 10, 21 and 6
  // earn nothing, and neither do moves 5 and 20 on the nine-line board.
  const Case cases[] = {{15, 4, 1},  {15, 19, 1}, {15, 39, 1}, {15, 59, 1}, {15, 9, 0},
                        {15, 20, 0}, {15, 5, 0},  {9, 4, 0},   {9, 19, 0}};
  for (const Case &c : cases) {
    New_Game(WHITE, c.lines);
    tot = 60;
    step = c.step_before;
    // Any nonzero value serves, as the check below looks for its return to zero.
    ShiTong_Row = ShiTong_Line = 2;
    Place_Computer_Stone(MAX / 2 + 1, MAX / 2 + 1);
    // Built after the stone is placed, so step is already the move just made.
    const std::string name = std::to_string(c.lines) + " lines, move " + std::to_string(step);
    EXPECT_EQ(tot, 60 + c.bonus) << name;
    // The isolated early stone is forgotten at move 40.
    EXPECT_EQ(ShiTong_Row == 0, step == 40) << name;
  }
}

TEST_F(Turn_Test, ComputersFifthMoveEarnsAPoint) {
  New_Game(WHITE);
  // Two stones each make it black's turn, so the move the program picks is the fifth and brings
  // the 60 points to 61.
  Stones({{8, 8}, {7, 9}}, {{9, 9}, {7, 7}});
  ReadyAndRun_StepByStep();
  EXPECT_EQ(step, 5);
  EXPECT_EQ(Cells_With(BLACK), 3);
  EXPECT_EQ(tot, 61);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_TRUE(!MainForm->Panel19->isHidden());
}

}  // namespace
