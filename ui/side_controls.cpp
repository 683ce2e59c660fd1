// The side controls of the main window in their start state: the two columns of panels, the
// status lines, the buttons, the compact-layout panels, the chat controls and the start panel.
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

namespace {

Panel *Make_Panel(QWidget *parent, const QString &caption, const QString &hint, QRect place,
                  const QFont &font) {
  auto *panel = new Panel(parent);
  panel->Set_Caption(caption);
  panel->Set_Hint(hint);
  panel->setGeometry(place);
  panel->setFont(font);
  return panel;
}

}  // namespace

void TMainForm::Create_Side_Controls() {
  // Created first, so that every other control lies above it.
  Panel12 = Make_Panel(Client, QStringLiteral("弈"), QString(), QRect(0, 0, 699, 417),
                       Pixel_Font(KAI_FAMILY, 15, true));
  Panel12->Set_Color(OLIVE);

  const QFont column_font = Pixel_Font(KAI_FAMILY, 27);
  // Each column's panels touch: every one reaches down to the top of the next.
  const int tops[] = {11, 53, 95, 137, 178, 222, 263, 304};
  auto column_panel = [&](int x, int width, int row, const char *caption, const char *hint) {
    return Make_Panel(Client, QString::fromUtf8(caption), QString::fromUtf8(hint),
                      QRect(x, tops[row], width, tops[row + 1] - tops[row]), column_font);
  };
  Panel1 = column_panel(25, 61, 0, "棋", "换成简洁提示");
  Panel1->Set_Font_Color(MAROON);
  Panel2 = column_panel(25, 61, 1, "海", "小秘密");
  Panel3 = column_panel(25, 61, 2, "无", "网络联机:断开(Disconnect...)");
  Panel11 = column_panel(25, 61, 3, "涯", "保存游戏进度");
  Panel13 = column_panel(25, 61, 4, "苦", "取出游戏进度");
  Panel15 = column_panel(25, 61, 5, "作", "棋谱左移，一小格");
  Panel14 = column_panel(25, 61, 6, "舟", "棋谱左移，一大格");
  Panel4 = column_panel(110, 60, 0, "书", "设置对弈规则");
  Panel5 = column_panel(110, 60, 1, "山", "网络联机:主叫(Listen...)");
  Panel6 = column_panel(110, 60, 2, "有", "网络联机:被叫(Link To...)");
  Panel7 = column_panel(110, 60, 3, "路", "恢复成0胜0负60分");
  Panel8 = column_panel(110, 60, 4, "勤", "开/关声音");
  Panel9 = column_panel(110, 60, 5, "为", "棋谱右移，一小格");
  Panel10 = column_panel(110, 60, 6, "径", "棋谱右移，一大格");

  const QFont bold_18 = Pixel_Font(KAI_FAMILY, 18, true);
  Step_Panel = Make_Panel(Client, QStringLiteral("小小五子游戏"), QStringLiteral("更换棋谱颜色"),
                          QRect(20, 326, 158, 40), bold_18);
  Step_Panel->Set_Color(OLIVE);
  tot_P = Make_Panel(Client, QStringLiteral("献给天下棋才"), QStringLiteral("显示当前时间(3秒)"),
                     QRect(20, 377, 158, 40), bold_18);
  tot_P->Set_Color(OLIVE);
  Message_P = Make_Panel(Client, QStringLiteral(" 你先下？"), QStringLiteral("更换棋子颜色"),
                         QRect(25, 436, 72, 30), bold_18);

  // CheckBox, Panel19 and Panel20 share one spot; the status clock shows at most one of them.
  CheckBox = new QCheckBox(QStringLiteral("先手"), Client);
  CheckBox->setToolTip(QStringLiteral("是否选择先下？"));
  CheckBox->setGeometry(113, 436, 64, 30);
  CheckBox->setFont(bold_18);
  // A check box paints the window colour behind itself, also where it lies over the start panel;
  // the platform's own check-box palette would otherwise win over the window's.
  QPalette box_palette = CheckBox->palette();
  box_palette.setColor(QPalette::Button, SILVER);
  CheckBox->setPalette(box_palette);
  CheckBox->setAutoFillBackground(true);
  Panel19 = Make_Panel(Client, QStringLiteral("悔 棋?"), QStringLiteral("对弈时悔棋两次算输一次"),
                       QRect(113, 436, 64, 30), bold_18);
  Panel19->Set_Font_Color(MAROON);
  Panel19->Set_Bevel_Width(2);
  Panel19->hide();
  Panel20 =
      Make_Panel(Client, QStringLiteral("黑先下"), QString(), QRect(113, 436, 64, 30), bold_18);
  Panel20->hide();

  const QFont bold_20 = Pixel_Font(KAI_FAMILY, 20, true);
  E_Button = new QPushButton(QStringLiteral("结  束"), Client);
  E_Button->setToolTip(QStringLiteral("游戏完全结束"));
  E_Button->setGeometry(25, 478, 72, 29);
  E_Button->setFont(bold_20);
  S_Button = new QPushButton(QStringLiteral("开 始"), Client);
  S_Button->setToolTip(QStringLiteral("游戏重新开始"));
  S_Button->setGeometry(113, 478, 64, 29);
  S_Button->setFont(bold_20);

  Panel16 = Make_Panel(Client, QStringLiteral("棋"), QStringLiteral("恢复缺省提示"),
                       QRect(0, 32, 18, 25), Pixel_Font(HEI_FAMILY, 15));
  Panel16->Set_Font_Color(MAROON);
  Panel16->hide();
  const QFont hei_bold_18 = Pixel_Font(HEI_FAMILY, 18, true);
  Panel18 = Make_Panel(Client, QStringLiteral("X"), QStringLiteral("游戏完全结束"),
                       QRect(0, 128, 18, 25), hei_bold_18);
  Panel18->hide();
  Panel17 = Make_Panel(Client, QStringLiteral("V"), QStringLiteral("游戏重新开始"),
                       QRect(0, 223, 18, 24), hei_bold_18);
  Panel17->hide();

  CheckBox1 = new QCheckBox(Client);
  CheckBox1->setToolTip(QStringLiteral("开/关对话框"));
  CheckBox1->setGeometry(0, 320, 18, 25);
  CheckBox1->setChecked(true);
  CheckBox1->setPalette(box_palette);
  CheckBox1->setAutoFillBackground(true);
  CheckBox1->hide();
  Memo2 = new QPlainTextEdit(Client);
  Memo2->setReadOnly(true);
  Memo2->setGeometry(18, 320, 160, 105);
  QPalette memo_palette = Memo2->palette();
  memo_palette.setColor(QPalette::Base, SILVER);
  Memo2->setPalette(memo_palette);
  Memo2->hide();
  Edit1 = new QLineEdit(Client);
  Edit1->setGeometry(18, 400, 160, 24);
  Edit1->hide();

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  Timer1->start();
}
