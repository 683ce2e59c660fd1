// The main menu of the main window, with the tick on "信息提示". Each menu opens with Alt and
// the Latin letter its caption begins with.
#include <QMenuBar>

#include "ui/main_window.h"

void TMainForm::Create_Main_Menu() {
  QMenuBar *bar = menuBar();
  Menu_Set = bar->addMenu(QStringLiteral("设置_&Set"));
  n2 = Menu_Set->addAction(QStringLiteral("规则定义"));
  Menu_Set->addSeparator();
  N11 = Menu_Set->addAction(QStringLiteral("保存进度"));
  N12 = Menu_Set->addAction(QStringLiteral("取出进度"));
  N6 = Menu_Set->addAction(QStringLiteral("信息提示"));
  N6->setCheckable(true);
  N6->setChecked(true);
  Menu_Set->addSeparator();
  N10 = Menu_Set->addAction(QStringLiteral("游戏结束"));

  Menu_Idea = bar->addMenu(QStringLiteral("算法_&Idea"));
  rule = Menu_Idea->addAction(QStringLiteral("算法清单"));
  mimi = Menu_Idea->addAction(QStringLiteral("郑重声明"));

  Menu_Talk = bar->addMenu(QStringLiteral("漫语_&Talk"));
  N9 = Menu_Talk->addAction(QStringLiteral("苇岚漫语"));
  N4 = Menu_Talk->addAction(QStringLiteral("小小故事"));

  Menu_Help = bar->addMenu(QStringLiteral("帮助_&Help"));
  N3 = Menu_Help->addAction(QStringLiteral("游戏规则"));
  N5 = Menu_Help->addAction(QStringLiteral("积分规则"));
  Menu_Help->addSeparator();
  N8 = Menu_Help->addAction(QStringLiteral("关于 ..."));
}
