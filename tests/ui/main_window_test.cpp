// The main window at start: caption, every control in its start state, the menu and the eleven
// other windows, created by the real start sequence.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QMenuBar>

#include "game/globals.h"
#include "tests/support/held_program.h"
#include "ui/form_set.h"
#include "ui/info_windows.h"
#include "ui/start_up.h"
#include "view/surface.h"

namespace {

// Starts the program anew for each test. The main window is not shown by the fixture; tests that
// depend on visibility or layout show it themselves.
class MainWindowStart : public testing::Test {
 protected:
  // The start call's result is kept because WindowItself checks it: the clock must have been
  // running when the start sequence was done.
  void SetUp() override { timer_was_running = Start_Held_Program(); }
  void TearDown() override { End_Program(); }
  bool timer_was_running = false;
};

TEST_F(MainWindowStart, WindowItself) {
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("苇岚五子"));
  EXPECT_EQ(MainForm->windowTitle(), QStringLiteral(" 苇 岚 五 子____< 连 珠 > "));
  EXPECT_EQ(MainForm->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(MainForm->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(MainForm->windowIcon().isNull());
  EXPECT_TRUE(timer_was_running);
  // In milliseconds, so the clock ticks ten times a second.
  EXPECT_EQ(MainForm->Timer1->interval(), 100);
}

TEST_F(MainWindowStart, FormCreateGivesStartValues) {
  // SetUp has already started a program, so that one is ended first. The globals are then spoiled
  // while none is running, and the second start has to put them right; TearDown ends the second
  // one.
  End_Program();
  tot = 5;
  MAX = 9;
  InTheWork = 1;
  QiZi[3][3] = BLACK;
  // Zeroed so that the sizes checked below can only come from a new computation, not from values
  // left by the first start.
  EveryRow = EveryLine = SizeofQiZi = 0;
  Start_Held_Program();
  EXPECT_EQ(tot, 60);
  EXPECT_EQ(MAX, 15);
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(QiZi[3][3], EMPTY);
  // QiZiFen_CNT is not spoiled above, so these two lines check the values it holds after a start,
  // not that a start resets it.
  EXPECT_EQ(QiZiFen_CNT[8][8], 22);
  EXPECT_EQ(QiZiFen_CNT[9][8], 19);
  // The geometry of the design size, before the window is shown maximized.
  EXPECT_EQ(Surface.outer_width, 699);
  EXPECT_EQ(Surface.outer_height, 476);
  // The cell sizes belong to the outer size just checked. A larger window gives larger ones: the
  // board window tests expect 36, 33 and 12 at 800 x 600.
  EXPECT_EQ(EveryRow, 29);
  EXPECT_EQ(EveryLine, 26);
  EXPECT_EQ(SizeofQiZi, 10);
}

struct Control_Case {
  QWidget *widget;
  const char *caption;  // nullptr for controls without one
  const char *hint;
  // Left, top, width and height within the client area. A null rectangle means the place is not
  // compared.
  QRect place;
  // Whether the control is visible once the main window is shown, not merely whether it exists.
  bool shown;
};

// Check boxes and push buttons are both reached through QAbstractButton. For any other widget,
// such as Memo2 and Edit1, the result is a null string, which QString treats as equal to the empty
// caption in the table.
QString Caption_Of(QWidget *widget) {
  if (auto *panel = qobject_cast<Panel *>(widget)) return panel->Caption();
  if (auto *button = qobject_cast<QAbstractButton *>(widget)) return button->text();
  return QString();
}

TEST_F(MainWindowStart, EveryControlCaptionHintPlaceAndVisibility) {
  // CheckBox, Panel19 and Panel20 share one place, 113, 436 with 64 x 30, and only CheckBox is
  // visible at the start. A change that shows one of the three must take the others into account.
  const Control_Case cases[] = {
      {MainForm->Panel1, "棋", "换成简洁提示", {25, 11, 61, 42}, true},
      {MainForm->Panel2, "海", "小秘密", {25, 53, 61, 42}, true},
      {MainForm->Panel3, "无", "网络联机:断开(Disconnect...)", {25, 95, 61, 42}, true},
      {MainForm->Panel11, "涯", "保存游戏进度", {25, 137, 61, 41}, true},
      {MainForm->Panel13, "苦", "取出游戏进度", {25, 178, 61, 44}, true},
      {MainForm->Panel15, "作", "棋谱左移，一小格", {25, 222, 61, 41}, true},
      {MainForm->Panel14, "舟", "棋谱左移，一大格", {25, 263, 61, 41}, true},
      {MainForm->Panel4, "书", "设置对弈规则", {110, 11, 60, 42}, true},
      {MainForm->Panel5, "山", "网络联机:主叫(Listen...)", {110, 53, 60, 42}, true},
      {MainForm->Panel6, "有", "网络联机:被叫(Link To...)", {110, 95, 60, 42}, true},
      {MainForm->Panel7, "路", "恢复成0胜0负60分", {110, 137, 60, 41}, true},
      {MainForm->Panel8, "勤", "开/关声音", {110, 178, 60, 44}, true},
      {MainForm->Panel9, "为", "棋谱右移，一小格", {110, 222, 60, 41}, true},
      {MainForm->Panel10, "径", "棋谱右移，一大格", {110, 263, 60, 41}, true},
      {MainForm->Step_Panel, "小小五子游戏", "更换棋谱颜色", {20, 326, 158, 40}, true},
      {MainForm->tot_P, "献给天下棋才", "显示当前时间(3秒)", {20, 377, 158, 40}, true},
      {MainForm->Message_P, " 你先下？", "更换棋子颜色", {25, 436, 72, 30}, true},
      {MainForm->CheckBox, "先手", "是否选择先下？", {113, 436, 64, 30}, true},
      {MainForm->Panel19, "悔 棋?", "对弈时悔棋两次算输一次", {113, 436, 64, 30}, false},
      {MainForm->Panel20, "黑先下", "", {113, 436, 64, 30}, false},
      {MainForm->E_Button, "结  束", "游戏完全结束", {25, 478, 72, 29}, true},
      {MainForm->S_Button, "开 始", "游戏重新开始", {113, 478, 64, 29}, true},
      {MainForm->Panel16, "棋", "恢复缺省提示", {0, 32, 18, 25}, false},
      {MainForm->Panel18, "X", "游戏完全结束", {0, 128, 18, 25}, false},
      {MainForm->Panel17, "V", "游戏重新开始", {0, 223, 18, 24}, false},
      {MainForm->CheckBox1, "", "开/关对话框", {0, 320, 18, 25}, false},
      {MainForm->Memo2, "", "", {18, 320, 160, 105}, false},
      {MainForm->Edit1, "", "", {18, 400, 160, 24}, false},
      {MainForm->Panel12, "弈", "", {}, true},
  };
  // A child of a hidden window is never visible, so without this every row that expects a shown
  // control would fail.
  MainForm->show();
  for (const Control_Case &c : cases) {
    QWidget *widget = c.widget;
    SCOPED_TRACE(c.caption);
    // Stops the test here, since the lines below use the pointer.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), MainForm->Client);
    EXPECT_EQ(Caption_Of(widget), QString::fromUtf8(c.caption));
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
    // Only Panel12 has a null rectangle: it follows the size of the client area, which
    // StartPanelCoversTheClientAreaBeneathTheControls checks.
    if (!c.place.isNull()) {
      EXPECT_EQ(widget->geometry(), c.place);
    }
    EXPECT_EQ(widget->isVisible(), c.shown);
  }
}

TEST_F(MainWindowStart, FontsColoursAndStartStates) {
  struct Font_Case {
    QWidget *widget;
    const char *family;
    int pixels;
    bool bold;
  };
  const Font_Case fonts[] = {
      {MainForm->Panel1, "楷体_GB2312", 27, false},
      {MainForm->Panel10, "楷体_GB2312", 27, false},
      {MainForm->Step_Panel, "楷体_GB2312", 18, true},
      {MainForm->tot_P, "楷体_GB2312", 18, true},
      {MainForm->Message_P, "楷体_GB2312", 18, true},
      {MainForm->CheckBox, "楷体_GB2312", 18, true},
      {MainForm->Panel19, "楷体_GB2312", 18, true},
      {MainForm->Panel20, "楷体_GB2312", 18, true},
      {MainForm->E_Button, "楷体_GB2312", 20, true},
      {MainForm->S_Button, "楷体_GB2312", 20, true},
      {MainForm->Panel16, "黑体", 15, false},
      {MainForm->Panel18, "黑体", 18, true},
      {MainForm->Panel17, "黑体", 18, true},
      {MainForm->Panel12, "楷体_GB2312", 15, true},
  };
  for (const Font_Case &f : fonts) {
    SCOPED_TRACE(Caption_Of(f.widget).toStdString());
    // family() gives the name that was asked for, not the font the system found in its place, so
    // this holds on a machine without these Chinese fonts.
    EXPECT_EQ(f.widget->font().family(), QString::fromUtf8(f.family));
    // pixelSize() is -1 for a font set in points, so this also checks that the size was given in
    // pixels and does not vary with the screen's resolution.
    EXPECT_EQ(f.widget->font().pixelSize(), f.pixels);
    EXPECT_EQ(f.widget->font().bold(), f.bold);
  }
  const QColor olive(128, 128, 0), maroon(128, 0, 0), black(0, 0, 0);
  EXPECT_EQ(MainForm->Step_Panel->Color(), olive);
  EXPECT_EQ(MainForm->tot_P->Color(), olive);
  EXPECT_EQ(MainForm->Panel12->Color(), olive);
  EXPECT_EQ(MainForm->Panel1->Font_Color(), maroon);
  EXPECT_EQ(MainForm->Panel2->Font_Color(), black);
  EXPECT_EQ(MainForm->Panel4->Font_Color(), black);
  EXPECT_EQ(MainForm->Panel16->Font_Color(), maroon);
  EXPECT_EQ(MainForm->Panel19->Font_Color(), maroon);
  EXPECT_EQ(MainForm->Panel19->Bevel_Width(), 2);
  EXPECT_EQ(MainForm->Panel1->Bevel_Width(), 1);
  EXPECT_EQ(MainForm->Memo2->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_TRUE(MainForm->Memo2->isReadOnly());
  EXPECT_TRUE(MainForm->Memo2->toPlainText().isEmpty());
  EXPECT_TRUE(MainForm->Edit1->text().isEmpty());
  // The check boxes fill their background with the window colour, also over the start panel.
  for (QCheckBox *box : {MainForm->CheckBox, MainForm->CheckBox1}) {
    // The palette colour alone would not be painted: without the automatic fill, whatever lies
    // behind the box would show through.
    EXPECT_TRUE(box->autoFillBackground());
    EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(192, 192, 192));
  }
  // The two boxes start in opposite states, and CheckBox1 is checked although it is hidden at the
  // start.
  EXPECT_FALSE(MainForm->CheckBox->isChecked());
  EXPECT_TRUE(MainForm->CheckBox1->isChecked());
}

TEST_F(MainWindowStart, StartPanelCoversTheClientAreaBeneathTheControls) {
  // Two sizes are tried, maximized and then 900 x 700, so a panel fitted only once, at the first
  // showing, would fail the second comparison.
  MainForm->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(MainForm->Panel12->geometry(), MainForm->Client->rect());
  MainForm->resize(900, 700);
  // Lets pending events, such as those of the new size, be handled before the geometry is read.
  QApplication::processEvents();
  EXPECT_EQ(MainForm->Panel12->geometry(), MainForm->Client->rect());
  // childAt returns the topmost visible child at a point. Were the start panel stacked above a
  // control, the panel would come back instead. The controls are direct children of Client, so
  // their geometry is already in its coordinates.
  for (QWidget *control : std::initializer_list<QWidget *>{
           MainForm->Panel1, MainForm->Panel10, MainForm->Step_Panel, MainForm->tot_P,
           MainForm->Message_P, MainForm->CheckBox, MainForm->E_Button, MainForm->S_Button})
    EXPECT_EQ(MainForm->Client->childAt(control->geometry().center()), control)
        << Caption_Of(control).toStdString();
  // The controls end at x 178, for example 20 + 158 for Step_Panel, so at x 500 only the start
  // panel is left.
  EXPECT_EQ(MainForm->Client->childAt(500, 300), MainForm->Panel12);
}

TEST_F(MainWindowStart, MainMenu) {
  struct Menu_Case {
    QMenu *menu;
    const char *title;
    Qt::Key letter;                   // Alt and this letter open the menu
    std::vector<const char *> items;  // "-" a separator
  };
  const Menu_Case menus[] = {
      {MainForm->Menu_Set,
       "设置_Set",
       Qt::Key_S,
       {"规则定义", "-", "保存进度", "取出进度", "信息提示", "-", "游戏结束"}},
      {MainForm->Menu_Idea, "算法_Idea", Qt::Key_I, {"算法清单", "郑重声明"}},
      {MainForm->Menu_Talk, "漫语_Talk", Qt::Key_T, {"苇岚漫语", "小小故事"}},
      {MainForm->Menu_Help, "帮助_Help", Qt::Key_H, {"游戏规则", "积分规则", "-", "关于 ..."}},
  };
  const QList<QAction *> bar = MainForm->menuBar()->actions();
  // Checked with an assertion because the loop below indexes four menus.
  ASSERT_EQ(bar.size(), 4);
  for (size_t m = 0; m < 4; ++m) {
    const Menu_Case &c = menus[m];
    EXPECT_EQ(bar[m]->menu(), c.menu);
    // The mnemonic mark is not shown: the caption reads as it stands, its letter underlined.
    EXPECT_EQ(QString(c.menu->title()).remove(u'&'), QString::fromUtf8(c.title));
    // The key comes from the letter marked with & in the title, so this fails if the mark is
    // missing or stands before another letter.
    EXPECT_EQ(QKeySequence::mnemonic(c.menu->title()), QKeySequence(Qt::ALT | c.letter)) << c.title;
    const QList<QAction *> actions = c.menu->actions();
    // Separators are actions too and are counted: the first menu has seven entries, five items and
    // two separators.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(c.items.size())) << c.title;
    for (size_t i = 0; i < c.items.size(); ++i) {
      // Made into a string so that the text is compared; two char pointers would be compared by
      // address.
      if (std::string(c.items[i]) == "-")
        EXPECT_TRUE(actions[i]->isSeparator()) << c.title << " " << i;
      else
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(c.items[i])) << c.title << " " << i;
    }
  }
  // The indexes count the separators, which stand at 1 and 5 in this menu, so the items are at 0,
  // 2, 3, 4 and 6. Adding an entry shifts those after it.
  const QList<QAction *> set_items = MainForm->Menu_Set->actions();
  EXPECT_EQ(set_items[0], MainForm->n2);
  EXPECT_EQ(set_items[2], MainForm->N11);
  EXPECT_EQ(set_items[3], MainForm->N12);
  EXPECT_EQ(set_items[4], MainForm->N6);
  EXPECT_EQ(set_items[6], MainForm->N10);
  EXPECT_EQ(MainForm->Menu_Idea->actions(), (QList<QAction *>{MainForm->rule, MainForm->mimi}));
  EXPECT_EQ(MainForm->Menu_Talk->actions(), (QList<QAction *>{MainForm->N9, MainForm->N4}));
  EXPECT_EQ(MainForm->Menu_Help->actions()[0], MainForm->N3);
  EXPECT_EQ(MainForm->Menu_Help->actions()[1], MainForm->N5);
  EXPECT_EQ(MainForm->Menu_Help->actions()[3], MainForm->N8);
  // The separators take part in this loop as well, and they too must be unchecked. N6 alone starts
  // checked.
  for (QAction *item : set_items) EXPECT_EQ(item->isChecked(), item == MainForm->N6);
  EXPECT_TRUE(MainForm->N6->isCheckable());
}

TEST_F(MainWindowStart, ElevenWindowsHiddenInOrder) {
  struct Window_Case {
    QDialog *window;
    const char *class_name;
    const char *title;
  };
  const Window_Case windows[] = {
      {Form1, "TForm1", "软件说明"},
      {Form2, "TForm2", "郑重声明"},
      {Form3, "TForm3", "                    积 分 规 则"},
      {Form4, "TForm4", "             我 的 小 秘 密："},
      {Form5, "TForm5", "        你 真 聪 明，真细心，真了不起！"},
      {FormSet, "TFormSet", " 设 置 规 则"},
      {Form_Notes, "TForm_Notes", "  苇 岚 漫 语"},
      {Form_SFQD, "TForm_SFQD", "   Ver1.10 之 算 法 清 单："},
      {Form_XXS, "TForm_XXS", "小小说"},
      {Form_P, "TForm_P", "送给一流高手"},
      {Form6, "TForm6", " 游 戏 规 则"},
  };
  // Shown first because showing a parent also shows its ordinary children. The check that the
  // eleven windows stay hidden would prove little while the main window is hidden itself.
  MainForm->show();
  // The main window's children keep the order they were created in.
  const QList<QDialog *> created = MainForm->findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
  // Guards the indexing of both lists below, and also fails if the main window has one dialog more
  // as a direct child.
  ASSERT_EQ(created.size(), 11);
  for (int i = 0; i < 11; ++i) {
    const Window_Case &w = windows[i];
    SCOPED_TRACE(w.class_name);
    // Ties each global pointer to its place in the order of creation, so swapping two creations
    // fails even though all the windows exist.
    EXPECT_EQ(created[i], w.window);
    // The name comes from the meta-object, so a class without its own Q_OBJECT would report the
    // name of its base class.
    EXPECT_STREQ(created[i]->metaObject()->className(), w.class_name);
    EXPECT_EQ(created[i]->windowTitle(), QString::fromUtf8(w.title));
    // Each is owned by the main window as a child and is still a window of its own, not a part
    // drawn inside it.
    EXPECT_TRUE(created[i]->isWindow());
    EXPECT_FALSE(created[i]->isVisible());
  }
}

}  // namespace
