// The game start in the three play modes: the computer's opening when the person plays
// white, and the settlement of a game abandoned against the computer.
#include <algorithm>
#include <string>

#include "turn_fixture.h"
#include "view/board_events.h"

namespace {

TEST_F(Turn_Test, PersonPlayingWhiteMakesTheComputerOpen) {
  Tick_First_Move(false);
  Start_Working();
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(isfirst, WHITE);
  ASSERT_EQ(step, 1);
  const int32_t Row = Code_Row(QiZi_Step[1]), Line = Code_Line(QiZi_Step[1]);
  // The five best crossings of the empty board.
  const std::vector<int32_t> candidates = {808, 708, 807, 707, 709};
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), QiZi_Step[1]), candidates.end())
      << QiZi_Step[1];
  EXPECT_EQ(QiZi[Row][Line], BLACK);
  EXPECT_EQ(Cells_With(BLACK), 1);
  EXPECT_EQ(BigP1_Row, Row);
  EXPECT_EQ(BigP1_Line, Line);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_TRUE(MainForm->Panel19->isHidden());
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{Move_Beep});
  EXPECT_EQ(tot, 60);
  // On the surface the stone covers the board colour and carries the yellow last-move cross;
  // the other candidates are bare crossings.
  for (const int32_t code : candidates) {
    const int32_t r = Code_Row(code), l = Code_Line(code);
    if (code == QiZi_Step[1]) {
      EXPECT_EQ(Pixels_Near(r, l, BOARD_GREY, 5), 0);
      EXPECT_GT(Pixels_Near(r, l, YELLOW, 5), 4);
    } else {
      EXPECT_GT(Pixels_Near(r, l, BOARD_GREY, 5), 50) << code;
      EXPECT_EQ(Pixels_Near(r, l, YELLOW, 5), 0) << code;
    }
  }
}

TEST_F(Turn_Test, PersonPlayingBlackWaitsWithAnEmptyBoard) {
  Tick_First_Move(true);
  Start_Working();
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(isfirst, BLACK);
  EXPECT_EQ(step, 0);
  EXPECT_EQ(Cells_With(EMPTY), 15 * 15);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_TRUE(Recent_Beeps().empty());
}

TEST_F(Turn_Test, NewGameSettlesTheAbandonedGame) {
  struct Case {
    int32_t lines, level, running, step;
    bool sound;
    int32_t shu, tot;  // after the new game, from 0 losses and 60 points
    bool alarm;
  };
  const Case cases[] = {
      {15, 60, 1, 3, true, 0, 60, false},      // three stones cost nothing
      {15, 60, 1, 4, true, 1, 54, true},       // resignation: a loss and a tenth off
      {15, 60, 1, 150, true, 1, 54, true},     // two thirds exactly is still a resignation
      {15, 60, 1, 151, true, 0, 63, true},     // beyond it the draw is accepted
      {15, 100, 1, 151, false, 0, 65, false},  // no alarm without sound
      {15, 60, 0, 30, true, 0, 60, false},     // a finished game costs nothing
      {9, 60, 1, 4, true, 1, 60, true},        // small boards: the loss counts, no points
      {9, 60, 1, 55, true, 0, 63, true},       // but the accepted draw still earns
  };
  for (const Case &c : cases) {
    MAX = c.lines;
    Set_JiBie = c.level;
    Set_Sound = c.sound;
    shu = 0;
    tot = 60;
    InTheWork = c.running;
    step = c.step;
    Tick_First_Move(true);
    Forget_Beeps();
    Start_Working();
    const std::string name = std::to_string(c.lines) + " lines, step " + std::to_string(c.step);
    EXPECT_EQ(shu, c.shu) << name;
    EXPECT_EQ(tot, c.tot) << name;
    EXPECT_EQ(Recent_Beeps(),
              c.alarm ? std::vector<uint32_t>{MB_ICONHAND} : std::vector<uint32_t>{})
        << name;
    EXPECT_EQ(InTheWork, 1) << name;
    EXPECT_EQ(step, 0) << name;
  }
}

TEST_F(Turn_Test, OtherPlayModesStartWithoutTheComputerOrPoints) {
  struct Case {
    int32_t level;
    bool ticked;
    int32_t isfirst;
  };
  // Two people always begin with black; in network play the tick names the local colour.
  const Case cases[] = {{0, true, 0}, {0, false, 0}, {-100, true, 1}, {-100, false, 0}};
  for (const Case &c : cases) {
    Set_JiBie = c.level;
    InTheWork = 1;
    step = 30;
    tot = 60;
    Tick_First_Move(c.ticked);
    Forget_Beeps();
    Start_Working();
    EXPECT_EQ(isfirst, c.isfirst) << c.level << " " << c.ticked;
    EXPECT_EQ(InTheWork, 1);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(Cells_With(EMPTY), MAX * MAX);
    EXPECT_EQ(shu, 0);
    EXPECT_EQ(tot, 60);
    EXPECT_TRUE(Recent_Beeps().empty());
  }
}

TEST_F(Turn_Test, StartForgetsTheLastGamesTraces) {
  New_Game(BLACK);
  Stones({{8, 8}}, {});
  BigP1_Row = 8;
  BigP1_Line = 8;
  ShiTong_Row = ShiTong_Line = 8;
  MainForm->Panel19->show();
  MainForm->Message_P->Set_Caption(QStringLiteral("你输啦"));
  Start_Working();
  EXPECT_EQ(BigP1_Row, 0);
  EXPECT_EQ(BigP1_Line, 0);
  EXPECT_EQ(Mouse_X, 0);
  EXPECT_EQ(Mouse_Y, 0);
  EXPECT_EQ(ShiTong_Row, 0);
  EXPECT_TRUE(MainForm->Panel19->isHidden());
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_EQ(QiZi[8][8], EMPTY);
}

TEST_F(Turn_Test, NewGameFromTheButtonAfterPlayedMoves) {
  struct Case {
    bool person_black;
    int32_t presses, step_at_new_game, shu, tot;
    uint32_t beep;  // the alarm of the resignation, or the computer's opening move
  };
  // Black's second move brings the game to move 4 after the reply: resigned. White's first
  // move leaves it at move 3: free, and the computer opens the new game.
  const Case cases[] = {{true, 2, 4, 1, 54, MB_ICONHAND}, {false, 1, 3, 0, 60, Move_Beep}};
  MainForm->show();
  Resize_Whole_Board();
  for (const Case &c : cases) {
    shu = 0;
    tot = 60;
    InTheWork = 0;
    Tick_First_Move(c.person_black);
    Press_Start();
    for (int32_t press = 0; press < c.presses; ++press) {
      // A corner crossing that is still free, away from the computer's stones.
      for (const int32_t code : {303, 1313, 313, 1303}) {
        if (QiZi[Code_Row(code)][Code_Line(code)] != EMPTY) continue;
        Press(Code_Row(code), Code_Line(code));
        break;
      }
    }
    ASSERT_EQ(step, c.step_at_new_game);
    Forget_Beeps();
    Press_Start();
    EXPECT_EQ(shu, c.shu) << c.person_black;
    EXPECT_EQ(tot, c.tot) << c.person_black;
    EXPECT_EQ(step, c.person_black ? 0 : 1);
    EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{c.beep}) << c.person_black;
  }
}

}  // namespace
