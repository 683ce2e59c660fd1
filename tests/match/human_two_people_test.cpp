// Two people at one board: the presses that place black and white in turn, their captions,
// cross and beeps, the five that ends the game and the presses that must change nothing.
#include <gtest/gtest.h>

#include "tests/match/human_window.h"

namespace {

class Two_People : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    Set_JiBie = 0;
    Press_Start();
  }
};

TEST_F(Two_People, BlackThenWhiteWithCaptionsCrossAndBeeps) {
  ASSERT_EQ(InTheWork, 1);
  ASSERT_FALSE(MainForm->Panel12->isVisible());
  Press(8, 8);
  EXPECT_EQ(QiZi[8][8], BLACK);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(QiZi_Step[1], 808);
  EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
  // The last-move cross: yellow on the black stone, right of the centre.
  EXPECT_EQ(Pixel(Crossing_X(8) + 2, Crossing_Y(8)), YELLOW);
  EXPECT_EQ(BigP1_Row, 8);

  // Any button counts, and a dead crossing takes a stone like an empty one.
  QiZi[9][8] = DEAD;
  Press(9, 8, Qt::RightButton);
  EXPECT_EQ(QiZi[9][8], WHITE);
  EXPECT_EQ(step, 2);
  EXPECT_EQ(QiZi_Step[2], 908);
  EXPECT_EQ(Message(), QStringLiteral("WeiLan"));
  // The cross moved: the black stone is plain again, the white one carries it (blue on white
  // in the start style).
  EXPECT_EQ(Pixels_Near(8, 8, YELLOW, 6), 0);
  EXPECT_EQ(Pixel(Crossing_X(9) + 2, Crossing_Y(8)), BLUE);
  EXPECT_EQ(Recent_Beeps(), (std::vector<uint32_t>{Move_Beep, Move_Beep}));
}

struct Five_Case {
  const char *name;
  std::vector<int32_t> presses;  // alternately black and white
  const char *caption;
  int32_t five_code;  // the mark of the deciding stones
  int32_t ying, shu;
};

void PrintTo(const Five_Case &c, std::ostream *out) {
  *out << c.name;
}

class Two_People_Five : public Two_People, public testing::WithParamInterface<Five_Case> {};

TEST_P(Two_People_Five, EndsTheGameWithTheWinnersCaptionMarksAndCount) {
  const Five_Case &c = GetParam();
  for (const int32_t code : c.presses) Press(Code_Row(code), Code_Line(code));
  EXPECT_EQ(Message(), QString::fromUtf8(c.caption));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_FALSE(MainForm->Panel19->isVisible());
  EXPECT_EQ(ying, c.ying);
  EXPECT_EQ(shu, c.shu);
  const int32_t last = c.presses.back();
  // The five lies on the last stone's row of crossings, Line 3 or 10.
  int32_t marked = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row)
    if (QiZi[Row][Code_Line(last)] == c.five_code) ++marked;
  EXPECT_EQ(marked, 5);
  ASSERT_FALSE(Recent_Beeps().empty());
  EXPECT_EQ(Recent_Beeps().back(), MB_ICONHAND);

  // The finished position stays: a press on a free crossing does nothing.
  const QImage before = Surface.image.copy();
  Press(1, 1);
  EXPECT_EQ(QiZi[1][1], EMPTY);
  EXPECT_EQ(Surface.image, before);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Two_People_Five,
    testing::Values(
        Five_Case{"Black", {303, 1010, 403, 1110, 503, 1210, 603, 1310, 703}, "黑棋赢", 503, 1, 0},
        Five_Case{
            "White", {303, 1010, 405, 1110, 507, 1210, 609, 1310, 711, 1410}, "白棋赢", 502, 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Two_People, PressesThatMustChangeNothing) {
  Press(8, 8);
  Forget_Beeps();
  const QImage before = Surface.image.copy();
  auto unchanged = [&](const char *what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(QiZi[8][8], BLACK);
    EXPECT_EQ(Message(), QStringLiteral("苇 岚"));
    EXPECT_EQ(Surface.image, before);
    EXPECT_TRUE(Recent_Beeps().empty());
  };
  Press(8, 8);
  unchanged("on a stone");
  // Half a spacing left of the first line, and below the last one.
  Press_At({Left_Va + EveryRow / 2, Crossing_Y(5)});
  unchanged("left of the board");
  Press_At({Crossing_X(5), MAX * EveryLine + EveryLine / 2});
  unchanged("below the board");
  InTheWork = 0;
  Press(5, 5);
  unchanged("no game running");
  EXPECT_EQ(QiZi[5][5], EMPTY);
}

TEST_F(Two_People, UndoAfterFourMovesTakesBackOneStone) {
  for (const int32_t code : {808, 908, 809, 909}) Press(Code_Row(code), Code_Line(code));
  // Between two people the status clock offers the panel from move 4 on.
  MainForm->Panel19->show();
  Click(MainForm->Panel19);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(QiZi[9][9], EMPTY);
  EXPECT_EQ(QiZi_Step[4], 0);
  EXPECT_EQ(QiZi[8][9], BLACK);
  EXPECT_EQ(Pixels_Near(9, 9, qRgb(0, 0, 0), 6), Pixels_Near(9, 10, qRgb(0, 0, 0), 6));
  // The cross is back on the black stone now last, and white is to move again.
  EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, 809);
  EXPECT_EQ(Pixel(Crossing_X(8) + 2, Crossing_Y(9)), YELLOW);
  Press(10, 10);
  EXPECT_EQ(QiZi[10][10], WHITE);
  EXPECT_EQ(Message(), QStringLiteral("WeiLan"));
}

TEST_F(Two_People, FirstMoveBoxNeverStaysTicked) {
  Click(MainForm->CheckBox);
  EXPECT_FALSE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(step, 0);
  EXPECT_EQ(InTheWork, 1);
}

}  // namespace
