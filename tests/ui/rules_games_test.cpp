// Whole games whose set-up is reached only through the rules window, and the quiet update of the
// window's controls after a game was loaded.
#include <gtest/gtest.h>

#include <cstring>

#include "game/globals.h"
#include "game/move_code.h"
#include "tests/ui/rules_window.h"

namespace {

using Games = Rules_Window;

void Play(std::initializer_list<int32_t> codes) {
  for (const int32_t code : codes)
    QTest::mousePress(MainForm->Client, Qt::LeftButton, {},
                      {Crossing_X(Code_Row(code)), Crossing_Y(Code_Line(code))});
}

TEST_F(Games, TwoPeoplePlayAWholeGameChosenInTheWindow) {
  // The player starts as the program starts, then switches to two people with "书".
  Press_Start();
  script = [] { Tick(FormSet->RadioButton1); };
  Click(MainForm->Panel4);
  ASSERT_EQ(shown_modally, std::vector<QDialog *>{FormSet});
  ASSERT_EQ(Set_JiBie, 0);
  ASSERT_EQ(InTheWork, 1);
  ASSERT_EQ(step, 0);

  Play({808, 101, 908, 102, 1008, 103, 1108, 104});
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(step, 8);
  Play({1208});
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(step, 9);
  EXPECT_EQ(ying, 1) << "black's win";
  EXPECT_EQ(shu, 0);
  for (const int32_t code : {808, 908, 1008, 1108, 1208})
    EXPECT_EQ(QiZi[Code_Row(code)][Code_Line(code)], 503) << code;
}

TEST_F(Games, BothCompetitionRulesChosenInTheWindowWarnAndTheDoubleThreeLoses) {
  Press_Start();
  Open_Rules([] {
    Tick(FormSet->RadioButton1);
    Tick(FormSet->CheckBox1);
    Tick(FormSet->CheckBox2);
  });
  ASSERT_EQ(Set_36, 11);
  ASSERT_TRUE(TiShi_3);
  ASSERT_TRUE(TiShi_6);
  ASSERT_EQ(InTheWork, 1);
  ASSERT_EQ(step, 0);

  // Black (7,8), (8,8), (9,6), (9,7): a stone on (9,8) would make two live threes. White plays
  // far away along the first column.
  Play({708, 101, 808, 103, 906, 105, 907, 107});
  ASSERT_EQ(step, 8);
  // Black is to move: its forbidden point carries the yellow warning ring.
  EXPECT_EQ(QiZi[9][8], MARK_DOUBLE_THREE);
  EXPECT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
  EXPECT_EQ(Pixels_Near(9, 8, BLUE, 6), 0);

  Play({908});
  EXPECT_EQ(Message(), QStringLiteral("双三了"));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(shu, 1) << "white's win";
  EXPECT_EQ(QiZi[9][8], 603);
}

TEST_F(Games, AfterALoadTheControlsFollowTheGlobalsWithoutAHandler) {
  // The window was last left in network mode with rules the loaded game does not have.
  Set_JiBie = -100;
  ZhuJiao = true;
  Open_Rules([] {
    Tick(FormSet->CheckBox2);
    Tick(FormSet->CheckBox7);
    Tick(FormSet->CheckBox3);
  });
  // As a loaded versus-computer game at level 80 on 19 lines leaves them.
  Set_JiBie = 80;
  Set_JB_bak = 60;
  MAX = 19;
  Set_36 = 10;
  TiShi_3 = false;
  TiShi_6 = true;
  isfirst = 1;
  Set_HuiQi = true;
  Connected = false;
  InTheWork = 1;
  step = 12;
  const Game_State loaded = Program_State;

  FormSet->Show_Settings_Without_Handlers();
  EXPECT_EQ(std::memcmp(&loaded, &Program_State, sizeof(Game_State)), 0) << "no handler ran";
  const TFormSet &w = *FormSet;
  EXPECT_TRUE(w.RadioButton2->isChecked());
  EXPECT_FALSE(w.RadioButton3->isChecked());
  EXPECT_EQ(w.ScrollBar1->value(), 40);
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("80"));
  EXPECT_TRUE(Shown_In_Window(w.Edit1));
  EXPECT_FALSE(Shown_In_Window(w.Panel3));
  EXPECT_FALSE(Shown_In_Window(w.CheckBox3));
  EXPECT_TRUE(w.CheckBox3->isChecked());
  EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("19*19"));
  EXPECT_TRUE(w.CheckBox1->isChecked());
  EXPECT_FALSE(w.CheckBox2->isChecked());
  EXPECT_TRUE(Shown_In_Window(w.CheckBox8));
  EXPECT_FALSE(w.CheckBox8->isChecked());
  EXPECT_FALSE(Shown_In_Window(w.CheckBox9));
  EXPECT_TRUE(w.CheckBox9->isChecked());
  EXPECT_TRUE(w.CheckBox7->isChecked());

  // Opening and confirming unchanged keeps the loaded game.
  Open_Rules([] {
    EXPECT_TRUE(FormSet->RadioButton2->isChecked());
    EXPECT_EQ(FormSet->Edit1->text(), QStringLiteral("80"));
  });
  EXPECT_EQ(Set_JiBie, 80);
  EXPECT_EQ(MAX, 19);
  EXPECT_EQ(step, 12);
  EXPECT_EQ(InTheWork, 1);

  // Two people, and a size the list does not offer, which leaves the list's text alone.
  Set_JiBie = 0;
  MAX = 12;
  FormSet->Show_Settings_Without_Handlers();
  EXPECT_TRUE(w.RadioButton1->isChecked());
  EXPECT_FALSE(Shown_In_Window(w.Edit1));
  EXPECT_EQ(w.ScrollBar1->value(), 100);
  EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("19*19"));
  EXPECT_EQ(Set_JiBie, 0);
  EXPECT_EQ(MAX, 12);
}

}  // namespace
