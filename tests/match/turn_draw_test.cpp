// The end of a long game: the drawn position found after the computer's move, and the turn in
// which the computer finds no crossing left to play.
#include <algorithm>

#include "game/place_stone.h"
#include "turn_fixture.h"

namespace {

// A 15-line board filled in stripes, in which every stretch of five crossings on every line
// holds at least two stones of each colour: nobody can make five any more.
int32_t Striped(int32_t Row, int32_t Line) {
  return (Row + 2 * Line) % 4 < 2 ? BLACK : WHITE;
}

void Fill_Striped_Board(Crossings left_empty) {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (std::find(left_empty.begin(), left_empty.end(), std::pair{Row, Line}) == left_empty.end())
        Place_Stone(Move_Code(Row, Line), Striped(Row, Line));
    }
  }
  Draw_QiPan();
}

TEST_F(Turn_Test, DrawnPositionAfterTheComputersMove) {
  New_Game(WHITE);
  // 112 stones of each colour; the computer, black, has the one crossing left.
  Fill_Striped_Board({{8, 8}});
  ASSERT_EQ(step, 224);
  MainForm->Panel19->show();
  ReadyAndRun_StepByStep();
  EXPECT_EQ(step, 225);
  EXPECT_EQ(QiZi[8][8], BLACK);
  EXPECT_EQ(Message(), QStringLiteral("和棋啦"));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_TRUE(MainForm->Panel19->isHidden());
  EXPECT_EQ(tot, 66);
  EXPECT_EQ(ying, 0);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(Recent_Beeps(), (std::vector<uint32_t>{Move_Beep, MB_OK}));
}

TEST_F(Turn_Test, LongGameWithRoomForFiveGoesOn) {
  New_Game(WHITE);
  // Three white stones fewer on the first column leave black room for five there, which its
  // own move cannot take away; four black stones fewer keep the colours even.
  Fill_Striped_Board({{1, 1}, {1, 3}, {1, 5}, {8, 8}, {8, 12}, {12, 8}, {4, 4}});
  ASSERT_EQ(step, 218);
  ReadyAndRun_StepByStep();
  EXPECT_EQ(step, 219);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_EQ(tot, 60);
}

TEST_F(Turn_Test, NoCrossingLeftEndsTheGameAsDrawnOnce) {
  New_Game(BLACK);
  Fill_Striped_Board({});
  ASSERT_EQ(step, 225);
  ReadyAndRun_StepByStep();
  EXPECT_EQ(step, 225);
  EXPECT_EQ(Message(), QStringLiteral("和棋啦"));
  EXPECT_EQ(InTheWork, 0);
  // The drawn position's points and sound come once: the test after the move is not run again.
  EXPECT_EQ(tot, 66);
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{MB_OK});
}

}  // namespace
