// The local half of a network game: the turn test at a press, the warnings cleared even out of
// turn, the local five, the new-game resign line and the local take-back.
#include <gtest/gtest.h>

#include "tests/match/human_window.h"
#include "view/board_draw.h"

namespace {

// A connection as network play leaves it; the peer's side is not part of these tests.
class Network_Local : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    Set_JiBie = -100;
    Connected = true;
  }
  void Start_As(int32_t colour) {
    // Before the first move the box sets this side's colour at once.
    if (colour == BLACK) Click(MainForm->CheckBox);
    Press_Start();
    ASSERT_EQ(isfirst, colour);
    ASSERT_EQ(InTheWork, 1);
  }
  static QString Chat_Log() { return MainForm->Memo2->toPlainText(); }
};

TEST_F(Network_Local, OnlyTheLocalTurnPlacesAndAnyPressClearsTheWarnings) {
  Start_As(BLACK);
  Set_36 = 10;
  Press(8, 8);
  EXPECT_EQ(QiZi[8][8], BLACK);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(QiZi_Step[1], 808);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  EXPECT_EQ(Pixels_Near(8, 8, YELLOW, 6), 0) << "the local stone carries no cross";

  // The peer is to move: nothing is placed, but the warning on the board goes.
  QiZi[5][5] = MARK_DOUBLE_THREE;
  Draw_Warning_Rings();
  ASSERT_GT(Pixels_Near(5, 5, YELLOW, 6), 0);
  Press(9, 9);
  EXPECT_EQ(QiZi[9][9], EMPTY);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(QiZi[5][5], EMPTY);
  EXPECT_EQ(Pixels_Near(5, 5, YELLOW, 6), 0);
}

TEST_F(Network_Local, NoPeerNoMove) {
  Start_As(BLACK);
  Connected = false;
  Press(8, 8);
  EXPECT_EQ(QiZi[8][8], EMPTY);
  EXPECT_EQ(step, 0);
}

TEST_F(Network_Local, LocalFiveWinsWithoutPoints) {
  Start_As(WHITE);
  Place_Moves({1313, 303, 1311, 403, 1309, 503, 1307, 603, 1305});
  Press(7, 3);
  EXPECT_EQ(Message(), QStringLiteral("你赢啦"));
  EXPECT_EQ(InTheWork, 0);
  for (int32_t Row = 3; Row <= 7; ++Row) EXPECT_EQ(QiZi[Row][3], 502) << Row;
  EXPECT_EQ(ying + shu, 0);
  EXPECT_EQ(tot, 60);
}

TEST_F(Network_Local, NewGameLogsTheResignLineOnlyAfterMoveFive) {
  Start_As(BLACK);
  Place_Moves({808, 909, 807, 906, 806});
  Press_Start();
  EXPECT_TRUE(Chat_Log().isEmpty());
  Place_Moves({808, 909, 807, 906, 806, 905});
  Press_Start();
  EXPECT_EQ(Chat_Log(), QStringLiteral("发:\"我认输啦,再下!?(自动)\""));
  EXPECT_EQ(step, 0);
}

struct Take_Back_Case {
  const char *name;
  int32_t moves;   // played before the undo, the local side black
  int32_t remain;  // after it
};

void PrintTo(const Take_Back_Case &c, std::ostream *out) {
  *out << c.name;
}

class Network_Undo : public Network_Local, public testing::WithParamInterface<Take_Back_Case> {};

TEST_P(Network_Undo, TakesBackTheLocalMoveAndThePeersReplyAfterIt) {
  const Take_Back_Case &c = GetParam();
  Start_As(BLACK);
  const int32_t codes[] = {808, 909, 807, 906, 806, 905};
  for (int32_t k = 0; k < c.moves; ++k) Place_Moves({codes[k]});
  MainForm->Panel19->show();
  Click(MainForm->Panel19);
  EXPECT_EQ(step, c.remain);
  for (int32_t k = c.remain; k < c.moves; ++k) {
    EXPECT_EQ(QiZi[Code_Row(codes[k])][Code_Line(codes[k])], EMPTY);
    EXPECT_EQ(QiZi_Step[k + 1], 0);
  }
  EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, codes[c.remain - 1]);
  EXPECT_FALSE(MainForm->Panel19->isVisible());
  EXPECT_EQ(Chat_Log(), QStringLiteral("发:\"我悔了一步棋!(自动)\""));
  EXPECT_EQ(ying + shu, 0);
  EXPECT_EQ(tot, 60);
}

INSTANTIATE_TEST_SUITE_P(Network, Network_Undo,
                         testing::Values(Take_Back_Case{"OwnStoneLast", 5, 4},
                                         Take_Back_Case{"PeerRepliedLast", 6, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
