// The compact layout and back, and the menu switch "信息提示" off and on: which side controls
// each shows, where the board goes and the window sizes they set.
#include <gtest/gtest.h>

#include <vector>

#include "tests/match/main_window_fixture.h"
#include "ui/control_state.h"

namespace {

class Layout : public Main_Window_Fixture {
 protected:
  // Shown, so that the client area follows the window's size.
  void SetUp() override {
    Main_Window_Fixture::SetUp();
    MainForm->show();
  }
  // The side controls of the full layout that follow the layout directly.
  static std::vector<QWidget *> Full_Controls() {
    TMainForm &f = *MainForm;
    return {f.Message_P, f.Step_Panel, f.tot_P,   f.Panel1,   f.Panel2,   f.Panel3,  f.Panel4,
            f.Panel5,    f.Panel6,     f.Panel7,  f.Panel8,   f.Panel9,   f.Panel10, f.Panel11,
            f.Panel13,   f.Panel14,    f.Panel15, f.S_Button, f.E_Button, f.CheckBox};
  }
  static std::vector<QWidget *> Compact_Controls() {
    return {MainForm->Panel16, MainForm->Panel17, MainForm->Panel18};
  }
  static void Expect_All(const std::vector<QWidget *> &controls, bool shown, const char *where) {
    for (QWidget *control : controls)
      EXPECT_EQ(Shown(control), shown) << where << ": " << control->metaObject()->className();
  }
  // The whole board and its frame in the client area, with the room the layout leaves to the
  // right of the frame and below it, and no more: the window is as large as the board needs.
  static void Expect_Board_Fits(int room_right, int room_below, const char *where) {
    const int right = Left_Va + (MAX + 1) * EveryRow + 1;
    const int bottom = (MAX + 1) * EveryLine + 1;
    EXPECT_EQ(MainForm->Client->width(), right + room_right) << where;
    EXPECT_GE(MainForm->Client->height(), bottom + room_below) << where;
  }
  static void Slow_Tick() {
    const int32_t before = ZG_Rdm;
    while (ZG_Rdm == before) MainForm->Timer1Timer();
  }
};

TEST_F(Layout, CompactAndBackAgain) {
  MainForm->setWindowState(Qt::WindowMaximized);
  Click(MainForm->Panel1);
  EXPECT_FALSE(Visi_able);
  Expect_All(Full_Controls(), false, "compact");
  Expect_All(Compact_Controls(), true, "compact");
  EXPECT_FALSE(Shown(MainForm->CheckBox1)) << "no peer";
  EXPECT_EQ(Left_Va, 1);
  EXPECT_EQ(Left_Va_Bak, 201);
  EXPECT_FALSE(MainForm->isMaximized());
  Expect_Board_Fits(0, 10, "compact");
  // The clock keeps the shared spot hidden with the side controls.
  ZG_Rdm = 0;
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->CheckBox));
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->Panel20));

  Click(MainForm->Panel16);
  EXPECT_TRUE(Visi_able);
  Expect_All(Full_Controls(), true, "full");
  Expect_All(Compact_Controls(), false, "full");
  EXPECT_FALSE(Shown(MainForm->CheckBox1));
  EXPECT_EQ(Left_Va, 201);
  Expect_Board_Fits(30, 20, "full");
}

TEST_F(Layout, TheWayBackLeavesTheWindowStateAlone) {
  Click(MainForm->Panel1);
  MainForm->setWindowState(Qt::WindowMaximized);
  Click(MainForm->Panel16);
  EXPECT_TRUE(MainForm->isMaximized());
}

TEST_F(Layout, TheUndoPanelAndTheChatBoxGoWithTheLayout) {
  InTheWork = 1;
  step = 5;
  Connected = true;
  MainForm->Panel19->show();
  Click(MainForm->Panel1);
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_TRUE(Shown(MainForm->CheckBox1));
  Click(MainForm->Panel16);
  EXPECT_TRUE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->CheckBox1));
  // No undo to offer: the panel is left as it is.
  step = 3;
  MainForm->Panel19->hide();
  Click(MainForm->Panel1);
  Click(MainForm->Panel16);
  EXPECT_FALSE(Shown(MainForm->Panel19));
}

TEST_F(Layout, InformationOffAndOnInTheFullLayout) {
  MainForm->setWindowState(Qt::WindowMaximized);
  Left_Va = 240;  // moved by the board shifts; the saved place is still the start's
  MainForm->N6->trigger();
  EXPECT_FALSE(Set_TiShi);
  EXPECT_FALSE(MainForm->N6->isChecked());
  Expect_All(Full_Controls(), false, "off");
  Expect_All(Compact_Controls(), false, "off");
  EXPECT_FALSE(MainForm->isMaximized());
  EXPECT_EQ(Left_Va, 1);
  Expect_Board_Fits(30, 20, "off");
  ZG_Rdm = 0;
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->CheckBox));

  MainForm->N6->trigger();
  EXPECT_TRUE(Set_TiShi);
  EXPECT_TRUE(MainForm->N6->isChecked());
  Expect_All(Full_Controls(), true, "on");
  Expect_All(Compact_Controls(), false, "on");
  EXPECT_EQ(Left_Va, 201);
  Expect_Board_Fits(30, 20, "on");
}

TEST_F(Layout, InformationOffAndOnInTheCompactLayout) {
  Click(MainForm->Panel1);
  MainForm->N6->trigger();
  Expect_All(Compact_Controls(), false, "off");
  Expect_All(Full_Controls(), false, "off");
  MainForm->N6->trigger();
  Expect_All(Compact_Controls(), true, "on");
  Expect_All(Full_Controls(), false, "on");
  EXPECT_EQ(Left_Va, 1);
}

TEST_F(Layout, TheChatPanesStayWhileConnectedInTheFullLayout) {
  Connected = true;
  MainForm->N6->trigger();
  ZG_Rdm = 0;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Memo2));
  EXPECT_TRUE(Shown(MainForm->Edit1));
}

}  // namespace
