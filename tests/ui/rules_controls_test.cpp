// The rules window's controls as a player meets and uses them: captions, start states and
// arrangement, the level by panel and bar, and the boxes with their invariants, all under the
// rule that a handler runs exactly when its control really changes.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "game/globals.h"
#include "tests/ui/rules_window.h"

namespace {

using Controls = Rules_Window;

// A failed qobject_cast gives null, so the first matching kind supplies the text. Radio buttons,
// check boxes and push buttons all go through QAbstractButton. A control of none of these kinds
// gives an empty text, so a new kind needs its own branch here.
QString Text_Of(const QWidget *control) {
  if (auto *panel = qobject_cast<const Panel *>(control)) return panel->Caption();
  if (auto *button = qobject_cast<const QAbstractButton *>(control)) return button->text();
  if (auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (auto *edit = qobject_cast<const QLineEdit *>(control)) return edit->text();
  return QString();
}

// Controls may have different parents, so their own geometry() values cannot be compared; this
// brings them into the window's coordinates. FormSet must be an ancestor of the control, as mapTo
// requires.
QRect Place(const QWidget *control) {
  return QRect(control->mapTo(FormSet, QPoint(0, 0)), control->size());
}

QStringList Items(const QComboBox *list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

TEST_F(Controls, CaptionsAndStartStatesBeforeTheFirstOpening) {
  const TFormSet &w = *FormSet;
  EXPECT_EQ(w.windowTitle(), QStringLiteral(" 设 置 规 则"));
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowContextHelpButtonHint));
  EXPECT_FALSE(w.isVisible());

  const struct {
    const QWidget *control;
    const char *caption;
    bool shown;
  } captions[] = {
      {w.Panel5, "自定义对弈规则:", true},
      {w.RadioButton2, "人机对弈,难度自己选", true},
      {w.RadioButton1, "人人对弈,不与机器玩", true},
      {w.RadioButton3, "联网对弈,规则双方定", true},
      {w.Edit1, "60", true},
      {w.Panel3, "", false},
      {w.RadioButton4, "主叫", true},
      {w.RadioButton5, "被叫", true},
      {w.CheckBox1, "先手不能双活三", true},
      {w.CheckBox8, "提示", false},
      {w.CheckBox4, "先手不能双冲四", true},
      {w.Label1, "(暂不支持)", true},
      {w.CheckBox2, "成六成七要算输", true},
      {w.CheckBox9, "提示", false},
      {w.CheckBox6, "落子声音", true},
      {w.CheckBox10, "背景音乐", true},
      {w.CheckBox7, "允许悔棋", true},
      {w.CheckBox3, "先手", false},
      {w.Panel4, "显示比例", true},
      {w.Panel11, "棋盘大小", true},
      {w.Button1, "确 认", true},
      {w.Panel6, "顶级100", true},
      {w.Panel7, "高级 80", true},
      {w.Panel8, "中级 60", true},
      {w.Panel9, "初级 40", true},
      {w.Panel10, "低级 20", true},
  };
  // The window is still hidden, so isVisible() would be false for all of them. isVisibleTo the
  // parent asks just for the control's own state: RadioButton4 counts as shown although Panel3
  // around it is hidden.
  for (const auto &c : captions) {
    EXPECT_EQ(Text_Of(c.control), QString::fromUtf8(c.caption)) << c.caption;
    EXPECT_EQ(c.control->isVisibleTo(c.control->parentWidget()), c.shown) << c.caption;
  }
  EXPECT_TRUE(w.Edit1->isReadOnly());

  // The casts give the list one element type; radio buttons and check boxes mixed would not deduce
  // one. No mode is chosen yet: that happens at the first opening.
  for (const QAbstractButton *choice :
       {static_cast<QAbstractButton *>(w.RadioButton1),
        static_cast<QAbstractButton *>(w.RadioButton2),
        static_cast<QAbstractButton *>(w.RadioButton3),
        static_cast<QAbstractButton *>(w.RadioButton4),
        static_cast<QAbstractButton *>(w.RadioButton5), static_cast<QAbstractButton *>(w.CheckBox1),
        static_cast<QAbstractButton *>(w.CheckBox2), static_cast<QAbstractButton *>(w.CheckBox3),
        static_cast<QAbstractButton *>(w.CheckBox4)})
    EXPECT_FALSE(choice->isChecked()) << choice->text().toStdString();
  // The two hint boxes are ticked even while hidden, so a hint is already on when its rule box
  // brings it into view.
  for (const QCheckBox *box : {w.CheckBox8, w.CheckBox9, w.CheckBox6, w.CheckBox10, w.CheckBox7})
    EXPECT_TRUE(box->isChecked()) << box->text().toStdString();

  // The texts count to the character, with the leading space of " 90%", and so does the order,
  // since an item can also be chosen by its index.
  EXPECT_EQ(Items(w.ComboBox1),
            (QStringList{"150%", "130%", "120%", "110%", "100%", " 90%", " 80%", " 60%"}));
  EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("150%"));
  EXPECT_EQ(Items(w.ComboBox2),
            (QStringList{"21*21", "19*19", "17*17", "15*15", "13*13", "11*11", "9 *9", "7 *7"}));
  EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("15*15"));
  // Being editable, the lists can hold a text that is none of their items, which the closing has
  // to cope with.
  EXPECT_TRUE(w.ComboBox1->isEditable());
  EXPECT_TRUE(w.ComboBox2->isEditable());

  EXPECT_EQ(w.ScrollBar1->orientation(), Qt::Vertical);
  // The bar holds 120 minus the level, so its range of 20 to 100 covers the levels 100 to 20, and
  // 60 stands for itself.
  EXPECT_EQ(w.ScrollBar1->minimum(), 20);
  EXPECT_EQ(w.ScrollBar1->maximum(), 100);
  EXPECT_EQ(w.ScrollBar1->singleStep(), 1);
  EXPECT_EQ(w.ScrollBar1->pageStep(), 1);
  EXPECT_EQ(w.ScrollBar1->value(), 60);
}

TEST_F(Controls, ArrangementOfTheWindow) {
  const TFormSet &w = *FormSet;
  // The modes at the top left, one under the other, the rule and option boxes below them.
  EXPECT_LT(Place(w.RadioButton2).bottom(), Place(w.RadioButton1).top() + 1);
  // QRect::bottom() is the last row inside the rectangle, top + height - 1. Comparing with top() +
  // 1 thus lets neighbours touch or share one row of pixels, but no more.
  EXPECT_LT(Place(w.RadioButton1).bottom(), Place(w.RadioButton3).top() + 1);
  EXPECT_LT(Place(w.RadioButton3).bottom(), Place(w.CheckBox1).top());
  EXPECT_LT(Place(w.CheckBox1).bottom(), Place(w.CheckBox4).top() + 1);
  EXPECT_LT(Place(w.CheckBox4).bottom(), Place(w.CheckBox2).top() + 1);
  EXPECT_LT(Place(w.CheckBox2).bottom(), Place(w.CheckBox6).top());
  // Each hint box and the notice right of its box, on its line.
  for (auto [box, beside] : {std::pair<QWidget *, QWidget *>{w.CheckBox1, w.CheckBox8},
                             {w.CheckBox2, w.CheckBox9},
                             {w.CheckBox4, w.Label1}}) {
    // right() is likewise the last column inside, so the two may share one column.
    EXPECT_GE(Place(beside).left(), Place(box).right());
    EXPECT_EQ(Place(beside).top(), Place(box).top());
  }
  // The level right of the modes; the roles and the two lists right of the boxes.
  EXPECT_GT(Place(w.Edit1).left(), Place(w.RadioButton2).right());
  for (const QWidget *right :
       {static_cast<QWidget *>(w.Panel3), static_cast<QWidget *>(w.ComboBox1),
        static_cast<QWidget *>(w.ComboBox2)})
    EXPECT_GT(Place(right).left(), Place(w.CheckBox6).right());
  // The button at the bottom right of the left part.
  EXPECT_GT(Place(w.Button1).top(), FormSet->height() * 3 / 4);
  EXPECT_GT(Place(w.Button1).left(), Place(w.Panel1).width() / 2);
  // The right-hand strip: the bar, and the five panels beside it from the top down.
  EXPECT_GE(Place(w.ScrollBar1).left(), Place(w.Panel1).right());
  // From the strongest level to the weakest, in the same direction as the bar, whose top end is
  // level 100.
  const Panel *levels[] = {w.Panel6, w.Panel7, w.Panel8, w.Panel9, w.Panel10};
  for (int i = 0; i < 5; ++i) {
    EXPECT_GE(Place(levels[i]).left(), Place(w.ScrollBar1).right());
    if (i > 0) {
      EXPECT_GT(Place(levels[i]).top(), Place(levels[i - 1]).bottom());
    }
  }
  // Every control lies inside the window.
  for (const QWidget *control : FormSet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(FormSet->rect().contains(control->geometry()));
}

TEST_F(Controls, TheFirstOpeningChoosesVersusTheComputerAt60) {
  // The script runs while the window is shown, so isVisible() here tells what the player sees, and
  // FormOpen must be true. Both would be too late to ask after Open_Rules returns.
  Open_Rules([] {
    EXPECT_TRUE(FormSet->RadioButton2->isChecked());
    EXPECT_FALSE(FormSet->RadioButton1->isChecked());
    EXPECT_FALSE(FormSet->RadioButton3->isChecked());
    EXPECT_TRUE(FormSet->Edit1->isVisible());
    EXPECT_EQ(FormSet->Edit1->text(), QStringLiteral("60"));
    EXPECT_EQ(FormSet->ScrollBar1->value(), 60);
    EXPECT_FALSE(FormSet->Panel3->isVisible());
    EXPECT_FALSE(FormSet->CheckBox3->isVisible());
    EXPECT_TRUE(FormOpen);
  });
  EXPECT_EQ(shown_modally, std::vector<QDialog *>{FormSet});
  EXPECT_FALSE(FormOpen);
  EXPECT_EQ(Set_JiBie, 60);
  EXPECT_EQ(Set_JB_bak, 60);
}

TEST_F(Controls, TheMenuItemAndThePanelOpenTheWindow) {
  Open_Rules();
  // The second entry in the list can come from this click alone, since Open_Rules has already
  // returned.
  Click(MainForm->Panel4);
  EXPECT_EQ(shown_modally, (std::vector<QDialog *>{FormSet, FormSet}));
}

// Drags the bar's handle by the mouse to the far end of its track.
void Drag_Handle(QScrollBar *bar, bool to_bottom) {
  // QScrollBar keeps its initStyleOption protected, so the option is filled by hand. Range,
  // position and steps must match the bar, or the style would place the handle elsewhere and the
  // press would miss it.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  const QRect handle =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QPoint from = handle.center();
  // Forty pixels past the end, so the drag reaches the limit whatever the length of the track; the
  // bar itself stops at its minimum or maximum.
  const QPoint to(from.x(), to_bottom ? bar->height() + 40 : -40);
  QTest::mousePress(bar, Qt::LeftButton, {}, from);
  // The halfway stop gives the bar a real drag with more than one move event.
  QTest::mouseMove(bar, QPoint(from.x(), (from.y() + to.y()) / 2));
  QTest::mouseMove(bar, to);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

TEST_F(Controls, LevelPanelsAndTheBarSetTheLevel) {
  Open_Rules([] {
    TFormSet &w = *FormSet;
    // The order jumps about so that each click changes the level left by the one before; the first
    // changes the starting 60 to 100.
    const struct {
      Panel *panel;
      int32_t level;
    } panels[] = {{w.Panel6, 100}, {w.Panel9, 40}, {w.Panel7, 80}, {w.Panel10, 20}, {w.Panel8, 60}};
    for (const auto &p : panels) {
      Click(p.panel);
      EXPECT_EQ(Set_JiBie, p.level) << p.panel->Caption().toStdString();
      // Level 80 puts the bar at 120 - 80 = 40. Moving the bar runs its own handler, which must
      // arrive at the same level.
      EXPECT_EQ(w.ScrollBar1->value(), 120 - p.level);
      EXPECT_EQ(w.Edit1->text(), QString::number(p.level));
    }
    Click(w.Panel6);
    EXPECT_EQ(w.ScrollBar1->value(), w.ScrollBar1->minimum()) << "the top of the bar";

    Drag_Handle(w.ScrollBar1, true);
    EXPECT_EQ(w.ScrollBar1->value(), 100);
    EXPECT_EQ(Set_JiBie, 20);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("20"));
    Drag_Handle(w.ScrollBar1, false);
    EXPECT_EQ(Set_JiBie, 100);

    // One step down by the keyboard: one level weaker.
    w.ScrollBar1->setFocus();
    // The key adds the single step of 1: the bar goes from 20 to 21, and 120 - 21 = 99.
    QTest::keyClick(w.ScrollBar1, Qt::Key_Down);
    EXPECT_EQ(Set_JiBie, 99);
  });
  // The closing leaves the level chosen in the window as it is.
  EXPECT_EQ(Set_JiBie, 99);
}

TEST_F(Controls, ABarPositionOutOfRangeIsBroughtInFirstAndAnUnchangedOneRunsNothing) {
  Open_Rules([] {
    QScrollBar *bar = FormSet->ScrollBar1;
    // The bar limits the value before its handler sees it: 150 becomes 100, which gives level 20,
    // where the raw value would give -30.
    bar->setValue(150);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(Set_JiBie, 20);
    // Likewise -7 becomes 20 and gives level 100, not 127.
    bar->setValue(-7);
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(Set_JiBie, 100);
    // The position it already has: the handler does not run, so the level stays as it is.
    Set_JiBie = 77;
    bar->setValue(20);
    EXPECT_EQ(Set_JiBie, 77);
    // The bar already stands at 20 and reports no change, so the panel must write the level itself
    // and not leave that to the bar's handler.
    Click(FormSet->Panel6);
    EXPECT_EQ(Set_JiBie, 100) << "the panel sets the level even when the bar is already there";
  });
}

TEST_F(Controls, LevelPanelsAndTheBarDoNothingInTheOtherModes) {
  Open_Rules([] {
    TFormSet &w = *FormSet;
    for (QRadioButton *mode : {w.RadioButton1, w.RadioButton3}) {
      Tick(mode);
      ASSERT_TRUE(mode->isChecked());
      // Read after the tick, because choosing a mode sets the level itself, for instance to 0 for
      // two people.
      const int32_t level = Set_JiBie;
      // This must hold in the second round too, after the first has called setValue(40).
      EXPECT_EQ(w.ScrollBar1->value(), 100);
      for (Panel *panel : {w.Panel6, w.Panel8, w.Panel10}) Click(panel);
      w.ScrollBar1->setValue(40);
      EXPECT_EQ(Set_JiBie, level) << mode->text().toStdString();
      EXPECT_FALSE(w.Edit1->isVisible());
    }
  });
}

TEST_F(Controls, RuleBoxesSetTheirDigitAndShowTheirHintBoxes) {
  Open_Rules([] {
    TFormSet &w = *FormSet;
    // Set_36 holds two decimal digits: this box sets the tens, CheckBox2 the units. The test walks
    // through 10, 11, 1 and 0, so each box is switched while the other is on or off.
    Tick(w.CheckBox1);
    EXPECT_EQ(Set_36, 10);
    EXPECT_TRUE(w.CheckBox8->isVisible());
    EXPECT_TRUE(w.CheckBox8->isChecked());
    EXPECT_TRUE(TiShi_3);
    Tick(w.CheckBox2);
    EXPECT_EQ(Set_36, 11);
    EXPECT_TRUE(w.CheckBox9->isVisible());
    EXPECT_TRUE(TiShi_6);

    // The hint boxes change their own flags and leave Set_36 alone, as the 1 further down
    // confirms.
    Tick(w.CheckBox8);
    EXPECT_FALSE(TiShi_3);
    Tick(w.CheckBox9);
    EXPECT_FALSE(TiShi_6);
    Tick(w.CheckBox9);
    EXPECT_TRUE(TiShi_6);

    Tick(w.CheckBox1);
    EXPECT_EQ(Set_36, 1) << "the overline digit stays";
    EXPECT_FALSE(w.CheckBox8->isVisible());
    Tick(w.CheckBox2);
    EXPECT_EQ(Set_36, 0);
    EXPECT_FALSE(w.CheckBox9->isVisible());

    // The double-four box is a notice only, by mouse and by keyboard.
    Tick(w.CheckBox4);
    EXPECT_FALSE(w.CheckBox4->isChecked());
    w.CheckBox4->setFocus();
    QTest::keyClick(w.CheckBox4, Qt::Key_Space);
    EXPECT_FALSE(w.CheckBox4->isChecked());
    // The third way, by the program: the box takes its tick back here as well, so no caller can
    // leave it ticked.
    w.CheckBox4->setChecked(true);
    EXPECT_FALSE(w.CheckBox4->isChecked());
    EXPECT_EQ(Set_36, 0);
  });
}

TEST_F(Controls, ARuleBoxKeepsTheOtherDigitOfAnyRuleValue) {
  // The tens digit is replaced and not added to: ticking turns 21 into 11, where adding 10 would
  // give 31. Clearing the box then leaves the units digit, 1.
  Set_36 = 21;
  Open_Rules([] {
    Tick(FormSet->CheckBox1);
    EXPECT_EQ(Set_36, 11);
    Tick(FormSet->CheckBox1);
    EXPECT_EQ(Set_36, 1);
  });
}

TEST_F(Controls, OptionBoxesSetSoundMusicAndUndo) {
  // As the program is without a music file.
  MusicFileExist = false;
  Music_Playing = false;
  Open_Rules([] {
    TFormSet &w = *FormSet;
    Tick(w.CheckBox6);
    EXPECT_FALSE(Set_Sound);
    Tick(w.CheckBox7);
    EXPECT_FALSE(Set_HuiQi);
    // Without a music file the music box changes the setting and nothing else.
    const Game_State before = Program_State;
    Tick(w.CheckBox10);
    EXPECT_FALSE(Set_Music);
    EXPECT_FALSE(Music_Playing);
    // The tick has just cleared the setting. Putting it back removes the one expected difference,
    // so that the comparison finds any other change in the state; afterwards it is cleared again
    // to agree with the box.
    Set_Music = true;
    EXPECT_EQ(std::memcmp(&before, &Program_State, sizeof(Game_State)), 0);
    Set_Music = false;
    Tick(w.CheckBox10);
    EXPECT_TRUE(Set_Music);
    EXPECT_FALSE(Music_Playing);
    Tick(w.CheckBox6);
    Tick(w.CheckBox7);
    EXPECT_TRUE(Set_Sound);
    EXPECT_TRUE(Set_HuiQi);
  });
}

TEST_F(Controls, AChangeByTheProgramRunsTheHandlerAndSettingTheSameStateRunsNothing) {
  TFormSet &w = *FormSet;
  // As "勤" sets the two sound boxes from the settings it has just switched.
  Set_Sound = false;
  Set_Music = false;
  // The box was ticked, so its handler runs with the setting already false. It must copy the state
  // of the box: a handler that inverted the setting would switch the sound on again.
  w.CheckBox6->setChecked(Set_Sound);
  w.CheckBox10->setChecked(Set_Music);
  EXPECT_FALSE(Set_Sound);
  EXPECT_FALSE(Set_Music);
  // A tick that is already right runs nothing: the setting keeps what it was given.
  Set_Sound = true;
  // The box is clear already, so no handler runs and the setting may differ from it.
  w.CheckBox6->setChecked(false);
  EXPECT_TRUE(Set_Sound);
  // Set to the opposite first, so that the true below can come from the handler alone.
  Set_Sound = false;
  w.CheckBox6->setChecked(true);
  EXPECT_TRUE(Set_Sound);

  w.CheckBox1->setChecked(true);
  EXPECT_EQ(Set_36, 10);
  // The window has not been opened in this test, so isVisible() would be false whatever the
  // handler did.
  EXPECT_TRUE(Shown_In_Window(w.CheckBox8));
  w.RadioButton1->setChecked(true);
  EXPECT_EQ(Set_JiBie, 0);
  // Selecting the mode that is selected already changes nothing.
  Set_JiBie = 5;
  w.RadioButton1->setChecked(true);
  EXPECT_EQ(Set_JiBie, 5);
}

}  // namespace
