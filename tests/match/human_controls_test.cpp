// The small controls around a move: the stone-style panel and the two points panels.
#include <gtest/gtest.h>

#include "tests/match/human_window.h"

namespace {

using Controls = Human_Window;

TEST_F(Controls, StylePanelRunsOneZeroTwoAndBackWithTheGridWidth) {
  Set_JiBie = 0;
  Press_Start();
  Press(8, 8);
  const std::pair<int32_t, int32_t> expected[] = {{0, 2}, {2, 1}, {1, 2}};
  QImage start = Surface.image.copy();
  for (const auto &[kind, width] : expected) {
    Click(MainForm->Message_P);
    EXPECT_EQ(Kind_Va, kind);
    EXPECT_EQ(Width_Va, width);
    // The whole board was drawn again in the new style, stone included.
    EXPECT_EQ(Surface.image == start, kind == 1) << kind;
  }
}

TEST_F(Controls, StylePanelBringsTheWarningsBackInARunningGame) {
  Set_JiBie = 0;
  Set_36 = 10;
  TiShi_3 = true;
  Press_Start();
  for (const int32_t code : {708, 101, 808, 103, 906, 105, 907, 107})
    Press(Code_Row(code), Code_Line(code));
  ASSERT_EQ(QiZi[9][8], 25);
  Click(MainForm->Message_P);
  // The full redraw wiped the rings; the refresh draws them again over the marks still on
  // the board.
  EXPECT_EQ(QiZi[9][8], 25);
  EXPECT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
}

TEST_F(Controls, PointsPanels) {
  tot = 50;
  Click(MainForm->Panel2);
  EXPECT_EQ(tot, 80);
  ASSERT_EQ(shown_modally.size(), 1U);
  EXPECT_EQ(shown_modally[0], static_cast<QDialog *>(Form4));
  tot = 110;
  Click(MainForm->Panel2);
  EXPECT_EQ(tot, 110);
  EXPECT_EQ(shown_modally.size(), 2U);

  ying = 3;
  shu = 4;
  HuiQi_N = 0;
  Click(MainForm->Panel7);
  EXPECT_EQ(ying, 0);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(tot, 60);
  EXPECT_EQ(HuiQi_N, 0);

  Set_JiBie = -100;
  ying = 2;
  tot = 90;
  Click(MainForm->Panel7);
  EXPECT_EQ(ying, 2) << "not in network play";
  EXPECT_EQ(tot, 90);
}

}  // namespace
