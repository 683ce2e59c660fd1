// What a screen reader finds, read through Qt's accessibility interfaces with accessibility on
// (a session and an accessibility bus of its own, on an X display): every side panel by its
// caption with its hint, the status texts and their changes, and the board's crossing under the
// cursor with what stands on it, and each move as it is played.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/match/human_window.h"

namespace {

struct Event_Seen {
  QAccessible::Event type;
  QAccessibleInterface *iface;
};
std::vector<Event_Seen> Events;

class Screen_Reader : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    Events.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
      Events.push_back({event->type(), event->accessibleInterface()});
    });
    QAccessible::setActive(true);
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  }
  void TearDown() override {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    Human_Window::TearDown();
  }

  // Every interface below the main window's, depth first.
  static std::vector<QAccessibleInterface *> Tree() {
    std::vector<QAccessibleInterface *> all;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
      all.push_back(iface);
      for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i)) walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(MainForm));
    return all;
  }
  static std::vector<QAccessibleInterface *> Named(const QString &name) {
    std::vector<QAccessibleInterface *> found;
    for (QAccessibleInterface *iface : Tree())
      if (iface->text(QAccessible::Name) == name) found.push_back(iface);
    return found;
  }
  static QAccessibleInterface *Crossing() {
    for (QAccessibleInterface *iface : Tree())
      if (iface->role() == QAccessible::Cell) return iface;
    return nullptr;
  }
  static int Count(QAccessible::Event type, QAccessibleInterface *iface) {
    int n = 0;
    for (const Event_Seen &seen : Events) n += seen.type == type && seen.iface == iface;
    return n;
  }
};

TEST_F(Screen_Reader, EverySidePanelIsFoundByItsCaptionWithItsHintAndCanBePressed) {
  struct Panel_Case {
    const char *caption, *hint;
  };
  const Panel_Case panels[] = {
      {"棋", "换成简洁提示"},
      {"海", "小秘密"},
      {"无", "网络联机:断开(Disconnect...)"},
      {"涯", "保存游戏进度"},
      {"苦", "取出游戏进度"},
      {"作", "棋谱左移，一小格"},
      {"舟", "棋谱左移，一大格"},
      {"书", "设置对弈规则"},
      {"山", "网络联机:主叫(Listen...)"},
      {"有", "网络联机:被叫(Link To...)"},
      {"路", "恢复成0胜0负60分"},
      {"勤", "开/关声音"},
      {"为", "棋谱右移，一小格"},
      {"径", "棋谱右移，一大格"},
  };
  for (const Panel_Case &c : panels) {
    std::vector<QAccessibleInterface *> found;
    for (QAccessibleInterface *iface : Named(QString::fromUtf8(c.caption)))
      if (iface->role() == QAccessible::Button && !iface->state().invisible) found.push_back(iface);
    ASSERT_EQ(found.size(), 1u) << c.caption;
    EXPECT_EQ(found[0]->text(QAccessible::Description), QString::fromUtf8(c.hint)) << c.caption;
    EXPECT_TRUE(found[0]->state().focusable) << c.caption;
  }
  // Nothing the keyboard reaches is unnamed, the chat controls without a caption included.
  for (QAccessibleInterface *iface : Tree()) {
    if (!iface->state().focusable || iface->role() == QAccessible::Cell) continue;
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
        << iface->object()->metaObject()->className();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(MainForm->CheckBox1)->text(QAccessible::Name),
            QStringLiteral("开/关对话框"));
  // The reader's press is the panel's click: "为" moves the board right.
  QAccessibleInterface *right = Named(QStringLiteral("为")).front();
  ASSERT_NE(right->actionInterface(), nullptr);
  const int32_t left = Left_Va;
  right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_EQ(Left_Va, left + 10);
}

TEST_F(Screen_Reader, StatusTextsAreNamedByTheirCaptionsAndTellTheirChanges) {
  struct Status_Case {
    Panel *panel;
    const char *hint;
  };
  const Status_Case status[] = {{MainForm->Step_Panel, "更换棋谱颜色"},
                                {MainForm->tot_P, "显示当前时间(3秒)"},
                                {MainForm->Message_P, "更换棋子颜色"}};
  Press_Start();
  for (const Status_Case &c : status) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.panel);
    const std::vector<QAccessibleInterface *> found = Named(c.panel->Caption());
    EXPECT_NE(std::find(found.begin(), found.end(), iface), found.end())
        << c.panel->Caption().toStdString();
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.hint));
  }
  // The new game and the computer's opening changed the message, and the reader was told.
  QAccessibleInterface *message = QAccessible::queryAccessibleInterface(MainForm->Message_P);
  EXPECT_EQ(message->text(QAccessible::Name), QStringLiteral("苇 岚"));
  EXPECT_GE(Count(QAccessible::NameChanged, message), 1);
  // The clock's tick rewrites the result line; a text set again unchanged tells nothing.
  Events.clear();
  MainForm->tot_P->Set_Caption(QStringLiteral("1胜0负60分"));
  MainForm->tot_P->Set_Caption(QStringLiteral("1胜0负60分"));
  EXPECT_EQ(Count(QAccessible::NameChanged, QAccessible::queryAccessibleInterface(MainForm->tot_P)),
            1);
}

TEST_F(Screen_Reader, TheBoardTellsTheCrossingUnderTheCursorAndEveryMove) {
  Press_Start();
  ASSERT_EQ(step, 1);
  const int32_t Row = Code_Row(QiZi_Step[1]), Line = Code_Line(QiZi_Step[1]);
  QAccessibleInterface *board = QAccessible::queryAccessibleInterface(MainForm->Client);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("棋盘"));
  EXPECT_EQ(board->text(QAccessible::Description),
            QStringLiteral("最后一手：黑棋 第%1列第%2行").arg(Row).arg(Line));

  // Tab onto the board: the crossing under the cursor holds the computer's opening stone.
  MainForm->Client->setFocus(Qt::TabFocusReason);
  QAccessibleInterface *crossing = Crossing();
  ASSERT_NE(crossing, nullptr);
  EXPECT_EQ(board->focusChild(), crossing);
  EXPECT_TRUE(crossing->state().focused);
  EXPECT_EQ(crossing->text(QAccessible::Name),
            QStringLiteral("第%1列第%2行 黑棋，最后一手").arg(Row).arg(Line));
  EXPECT_GE(Count(QAccessible::Focus, crossing), 1);

  struct Crossing_Case {
    int32_t code;
    const char *content;
  };
  const Crossing_Case cases[] = {
      {EMPTY, "空"},          {DEAD, "空"},           {WHITE, "白棋"},
      {25, "空，双三禁手点"}, {35, "空，双三禁手点"}, {15, "空，长连禁手点"},
      {65, "空，长连禁手点"}, {503, "黑棋，成五"},    {602, "白棋，禁手"}};
  QTest::keyClick(MainForm->Client, Qt::Key_Right);
  EXPECT_EQ(crossing->text(QAccessible::Name),
            QStringLiteral("第%1列第%2行 空").arg(Row + 1).arg(Line));
  EXPECT_GE(Count(QAccessible::NameChanged, crossing), 1);
  for (const Crossing_Case &c : cases) {
    QiZi[Row + 1][Line] = c.code;
    EXPECT_EQ(crossing->text(QAccessible::Name),
              QStringLiteral("第%1列第%2行 ").arg(Row + 1).arg(Line) + QString::fromUtf8(c.content))
        << c.code;
  }
  QiZi[Row + 1][Line] = EMPTY;

  // The person's stone and the computer's reply are both told, in turn.
  Events.clear();
  QTest::keyClick(MainForm->Client, Qt::Key_Return);
  ASSERT_EQ(step, 3);
  EXPECT_EQ(Count(QAccessible::DescriptionChanged, board), 2);
  EXPECT_EQ(board->text(QAccessible::Description), QStringLiteral("最后一手：黑棋 第%1列第%2行")
                                                       .arg(Code_Row(QiZi_Step[3]))
                                                       .arg(Code_Line(QiZi_Step[3])));
  EXPECT_EQ(crossing->text(QAccessible::Name),
            QStringLiteral("第%1列第%2行 白棋").arg(Row + 1).arg(Line));
  EXPECT_GE(Count(QAccessible::NameChanged, crossing), 1) << "the stone under the cursor";
}

}  // namespace
