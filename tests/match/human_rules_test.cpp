// The competition rules at a press: the warning rings for the side about to move, a press on
// a marked crossing, the black double three and the overline that lose, in both local modes.
#include <gtest/gtest.h>

#include "match/warnings.h"
#include "tests/match/human_window.h"
#include "view/board_draw.h"

namespace {

// Black (7,8), (8,8), (9,6), (9,7): a stone on (9,8) makes two live threes. White plays along
// the first column, far away and harmless.
constexpr int32_t BLACK_FOR_DOUBLE_THREE[] = {708, 808, 906, 907};
constexpr int32_t WHITE_FAR[] = {101, 103, 105, 107};

class Rules : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    TiShi_3 = true;
    TiShi_6 = true;
  }
};

TEST_F(Rules, TwoPeopleRingsFollowTheSideToMoveAndTheDoubleThreeLoses) {
  Set_JiBie = 0;
  Set_36 = 10;
  Press_Start();
  for (int i = 0; i < 4; ++i) {
    Press(Code_Row(BLACK_FOR_DOUBLE_THREE[i]), Code_Line(BLACK_FOR_DOUBLE_THREE[i]));
    if (i == 3) break;
    Press(Code_Row(WHITE_FAR[i]), Code_Line(WHITE_FAR[i]));
  }
  // White is to move: black's forbidden point is the other side's, blue over yellow.
  EXPECT_EQ(QiZi[9][8], 35);
  EXPECT_GT(Pixels_Near(9, 8, BLUE, 6), 0);
  EXPECT_EQ(Pixels_Near(9, 8, YELLOW, 6), 0);

  Press(1, 7);
  // Black is to move: the same point is now its own warning, yellow only.
  EXPECT_EQ(QiZi[9][8], 25);
  EXPECT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
  EXPECT_EQ(Pixels_Near(9, 8, BLUE, 6), 0);

  Press(9, 8);
  EXPECT_EQ(Message(), QStringLiteral("双三了"));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(step, 9);
  EXPECT_EQ(shu, 1) << "black's forbidden shape is white's win";
  EXPECT_EQ(ying, 0);
  EXPECT_EQ(QiZi[9][8], 603);
  EXPECT_EQ(Recent_Beeps().back(), MB_ICONHAND);
}

TEST_F(Rules, PressOnAMarkedCrossingIsAcceptedAndTheDoubleThreeLosesAgainstTheComputer) {
  Set_36 = 10;
  Click(MainForm->CheckBox);
  Press_Start();
  ASSERT_EQ(isfirst, BLACK);
  for (int i = 0; i < 4; ++i) Place_Moves({BLACK_FOR_DOUBLE_THREE[i], WHITE_FAR[i]});
  // As the computer's move leaves it: the person's warnings on the board and on the screen.
  Warning_Refresh();
  ASSERT_EQ(QiZi[9][8], 25);
  ASSERT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
  // A second warning elsewhere, which the press must take off too.
  QiZi[12][12] = MARK_SIX;
  Draw_Warning_Rings();
  ASSERT_GT(Pixels_Near(12, 12, YELLOW, 6), 0);

  Press(9, 8);
  EXPECT_EQ(Message(), QStringLiteral("双三啦"));
  EXPECT_EQ(step, 9) << "no reply after the losing stone";
  EXPECT_EQ(QiZi[9][8], 603);
  EXPECT_EQ(shu, 1);
  EXPECT_EQ(tot, 54);
  EXPECT_EQ(InTheWork, 0);
  // Every other warning is gone from the board and the screen.
  EXPECT_EQ(Pixels_Near(12, 12, YELLOW, 6), 0);
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int32_t code = QiZi[Row][Line];
      EXPECT_TRUE(code < 10 || code > 500) << Row << "," << Line << " " << code;
    }
}

struct Six_Case {
  const char *name;
  int32_t rules;
  const char *caption;
  int32_t mark;  // of the stone pressed
  int32_t ying, shu, tot;
};

void PrintTo(const Six_Case &c, std::ostream *out) {
  *out << c.name;
}

class Five_And_Six : public Rules, public testing::WithParamInterface<Six_Case> {};

// Black (2..5, 8) and (7, 8) across, (6, 4..7) down: (6, 8) makes a six across and a five down.
TEST_P(Five_And_Six, OneStoneMakesBoth) {
  const Six_Case &c = GetParam();
  Set_36 = c.rules;
  Click(MainForm->CheckBox);
  Press_Start();
  Place_Moves(
      {208, 101, 308, 103, 408, 105, 508, 107, 708, 109, 604, 111, 605, 113, 606, 115, 607, 1501});
  Press(6, 8);
  EXPECT_EQ(Message(), QString::fromUtf8(c.caption));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(QiZi[6][8], c.mark);
  EXPECT_EQ(ying, c.ying);
  EXPECT_EQ(shu, c.shu);
  EXPECT_EQ(tot, c.tot);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Five_And_Six,
    testing::Values(
        // The six decides under the overline rule and loses.
        Six_Case{"OverlineRule", 1, "成六啦", 603, 0, 1, 54},
        // Without it the five wins: black without the double-three rule at level 60 earns 5.
        Six_Case{"NoRule", 0, "你赢啦", 503, 1, 0, 65}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Rules, TwoPeopleOverlineOfWhiteCountsForBlack) {
  Set_JiBie = 0;
  Set_36 = 1;
  Press_Start();
  // White (2..5, 10) and (7, 10); black plays along the first column.
  for (const int32_t code : {101, 210, 103, 310, 105, 410, 107, 510, 109, 710, 111, 610})
    Press(Code_Row(code), Code_Line(code));
  EXPECT_EQ(Message(), QStringLiteral("成六了"));
  EXPECT_EQ(ying, 1);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(QiZi[6][10], 602);
}

}  // namespace
