// The play modes and network roles of the rules window as a player switches them, and the
// choices that count only while a peer is connected.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "tests/ui/rules_window.h"

namespace {

using Modes = Rules_Window;

TEST_F(Modes, ModesAndRolesKeepTheirDisplaysAndTheNetworkRolesCanBothBeCleared) {
  Open_Rules([] {
    TFormSet &w = *FormSet;
    Tick(w.RadioButton3);
    EXPECT_EQ(Set_JiBie, -100);
    EXPECT_TRUE(w.Panel3->isVisible());
    EXPECT_TRUE(w.CheckBox3->isVisible());
    EXPECT_FALSE(w.Edit1->isVisible());
    EXPECT_FALSE(w.RadioButton4->isChecked());
    EXPECT_FALSE(w.RadioButton5->isChecked());

    Tick(w.RadioButton4);
    EXPECT_TRUE(ZhuJiao);
    EXPECT_EQ(Set_JB_bak, 60) << "kept from the opening";
    Tick(w.RadioButton5);
    EXPECT_FALSE(ZhuJiao);
    EXPECT_FALSE(w.RadioButton4->isChecked());

    Tick(w.RadioButton1);
    EXPECT_EQ(Set_JiBie, 0);
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(w.Panel3->isVisible());
    EXPECT_FALSE(w.CheckBox3->isVisible());
    EXPECT_FALSE(w.Edit1->isVisible());

    // Back in network mode no role is chosen: choosing one asks for listening or connecting anew.
    Tick(w.RadioButton3);
    EXPECT_FALSE(w.RadioButton4->isChecked());
    EXPECT_FALSE(w.RadioButton5->isChecked());
    EXPECT_EQ(Set_JiBie, -100);

    // Leaving network play for the computer returns to the level used before.
    Tick(w.RadioButton2);
    EXPECT_EQ(Set_JiBie, 60);
    EXPECT_EQ(w.ScrollBar1->value(), 60);
    EXPECT_TRUE(w.Edit1->isVisible());
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("60"));
    EXPECT_FALSE(w.Panel3->isVisible());

    // A choice that is already selected changes nothing when pressed again.
    Click(w.Panel7);
    Tick(w.RadioButton2);
    EXPECT_EQ(Set_JiBie, 80);
  });
}

TEST_F(Modes, FromTwoPeopleTheComputerPlaysAt60) {
  Set_JiBie = 0;
  Open_Rules([] {
    EXPECT_TRUE(FormSet->RadioButton1->isChecked());
    EXPECT_EQ(FormSet->ScrollBar1->value(), 100);
    Tick(FormSet->RadioButton2);
    EXPECT_EQ(Set_JiBie, 60);
    EXPECT_EQ(FormSet->ScrollBar1->value(), 60);
  });
}

TEST_F(Modes, OpeningInNetworkModeChoosesTheRoleOfThisMachine) {
  for (const bool listening : {true, false}) {
    Set_JiBie = -100;
    Set_JB_bak = 40;
    ZhuJiao = listening;
    Open_Rules([listening] {
      EXPECT_TRUE(FormSet->RadioButton3->isChecked());
      EXPECT_EQ(FormSet->RadioButton4->isChecked(), listening);
      EXPECT_EQ(FormSet->RadioButton5->isChecked(), !listening);
      EXPECT_TRUE(FormSet->Panel3->isVisible());
      EXPECT_FALSE(FormSet->Edit1->isVisible());
      EXPECT_EQ(FormSet->Edit1->text(), QStringLiteral("-100"));
    });
    EXPECT_EQ(Set_JB_bak, 40);
    EXPECT_EQ(ZhuJiao, listening);
  }
}

TEST_F(Modes, TheNetworkFirstMoveBoxCountsOnlyWhileConnected) {
  Set_JiBie = -100;
  ZhuJiao = true;
  Open_Rules([] {
    QCheckBox *first = FormSet->CheckBox3;
    Tick(first);
    EXPECT_EQ(isfirst, 0) << "nobody to agree with";
    Connected = true;
    Tick(first);
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(isfirst, 0);
    Tick(first);
    EXPECT_EQ(isfirst, 1);
  });
}

TEST_F(Modes, LeavingTheSizeListWhileConnectedSetsTheSizeAtOnce) {
  Set_JiBie = -100;
  ZhuJiao = true;
  Open_Rules([] {
    TFormSet &w = *FormSet;
    // The notice box takes the focus and changes nothing.
    w.ComboBox2->setFocus(Qt::MouseFocusReason);
    w.ComboBox2->setCurrentIndex(1);
    Tick(w.CheckBox4);
    EXPECT_EQ(MAX, 15) << "not connected: the size waits for the closing";

    Connected = true;
    w.ComboBox2->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.ComboBox2->hasFocus());
    EXPECT_EQ(MAX, 15) << "choosing alone is no leaving";
    Tick(w.CheckBox4);
    EXPECT_EQ(MAX, 19);

    Type_Into(w.ComboBox2, QStringLiteral("8*8"));
    Tick(w.CheckBox4);
    EXPECT_EQ(MAX, 19) << "a text that names no size keeps it";
    Type_Into(w.ComboBox2, QStringLiteral("7 *7"));
    QTest::keyClick(w.ComboBox2, Qt::Key_Tab);
    EXPECT_EQ(MAX, 7);

    // Closing the window from the list leaves it too, before the closing is told.
    Type_Into(w.ComboBox2, QStringLiteral("11*11"));
    QTest::keyClick(w.ComboBox2, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(MAX, 11);
    Connected = false;
  });
}

}  // namespace
