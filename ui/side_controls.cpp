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

// The two columns of one-character panels, 棋海无涯苦作舟 and 书山有路勤为径.
void Create_Panel_Columns(TMainForm &form) {
  const QFont column_font = Pixel_Font(KAI_FAMILY, 27);
  // Each column's panels touch: every one reaches down to the top of the next.
  const int tops[] = {11, 53, 95, 137, 178, 222, 263, 304};
  auto column_panel = [&](int x, int width, int row, const char *caption, const char *hint) {
    return Make_Panel(form.Client, QString::fromUtf8(caption), QString::fromUtf8(hint),
                      QRect(x, tops[row], width, tops[row + 1] - tops[row]), column_font);
  };
  form.Panel1 = column_panel(25, 61, 0, "棋", "换成简洁提示");
  form.Panel1->Set_Font_Color(MAROON);
  form.Panel2 = column_panel(25, 61, 1, "海", "小秘密");
  form.Panel3 = column_panel(25, 61, 2, "无", "网络联机:断开(Disconnect...)");
  form.Panel11 = column_panel(25, 61, 3, "涯", "保存游戏进度");
  form.Panel13 = column_panel(25, 61, 4, "苦", "取出游戏进度");
  form.Panel15 = column_panel(25, 61, 5, "作", "棋谱左移，一小格");
  form.Panel14 = column_panel(25, 61, 6, "舟", "棋谱左移，一大格");
  form.Panel4 = column_panel(110, 60, 0, "书", "设置对弈规则");
  form.Panel5 = column_panel(110, 60, 1, "山", "网络联机:主叫(Listen...)");
  form.Panel6 = column_panel(110, 60, 2, "有", "网络联机:被叫(Link To...)");
  form.Panel7 = column_panel(110, 60, 3, "路", "恢复成0胜0负60分");
  form.Panel8 = column_panel(110, 60, 4, "勤", "开/关声音");
  form.Panel9 = column_panel(110, 60, 5, "为", "棋谱右移，一小格");
  form.Panel10 = column_panel(110, 60, 6, "径", "棋谱右移，一大格");
}

// The two status lines and the message panel.
void Create_Status_Lines(TMainForm &form) {
  const QFont bold_18 = Pixel_Font(KAI_FAMILY, 18, true);
  form.Step_Panel = Make_Panel(form.Client, QStringLiteral("小小五子游戏"),
                               QStringLiteral("更换棋谱颜色"), QRect(20, 326, 158, 40), bold_18);
  form.Step_Panel->Set_Color(OLIVE);
  form.tot_P = Make_Panel(form.Client, QStringLiteral("献给天下棋才"),
                          QStringLiteral("显示当前时间(3秒)"), QRect(20, 377, 158, 40), bold_18);
  form.tot_P->Set_Color(OLIVE);
  form.Message_P = Make_Panel(form.Client, QStringLiteral(" 你先下？"),
                              QStringLiteral("更换棋子颜色"), QRect(25, 436, 72, 30), bold_18);
}

// The first-move box, the undo panel and "黑先下", which share one spot; the status clock shows
// at most one of them. Returns the check boxes' palette, which the chat box takes too.
QPalette Create_Shared_Spot(TMainForm &form) {
  const QFont bold_18 = Pixel_Font(KAI_FAMILY, 18, true);
  form.CheckBox = new QCheckBox(QStringLiteral("先手"), form.Client);
  form.CheckBox->setToolTip(QStringLiteral("是否选择先下？"));
  form.CheckBox->setGeometry(113, 436, 64, 30);
  form.CheckBox->setFont(bold_18);
  // A check box paints the window colour behind itself, also where it lies over the start panel;
  // the platform's own check-box palette would otherwise win over the window's.
  QPalette box_palette = form.CheckBox->palette();
  box_palette.setColor(QPalette::Button, SILVER);
  form.CheckBox->setPalette(box_palette);
  form.CheckBox->setAutoFillBackground(true);
  form.Panel19 =
      Make_Panel(form.Client, QStringLiteral("悔 棋?"), QStringLiteral("对弈时悔棋两次算输一次"),
                 QRect(113, 436, 64, 30), bold_18);
  form.Panel19->Set_Font_Color(MAROON);
  form.Panel19->Set_Bevel_Width(2);
  form.Panel19->hide();
  form.Panel20 = Make_Panel(form.Client, QStringLiteral("黑先下"), QString(),
                            QRect(113, 436, 64, 30), bold_18);
  form.Panel20->hide();
  return box_palette;
}

// "结  束" and "开 始".
void Create_Buttons(TMainForm &form) {
  const QFont bold_20 = Pixel_Font(KAI_FAMILY, 20, true);
  form.E_Button = new QPushButton(QStringLiteral("结  束"), form.Client);
  form.E_Button->setToolTip(QStringLiteral("游戏完全结束"));
  form.E_Button->setGeometry(25, 478, 72, 29);
  form.E_Button->setFont(bold_20);
  form.S_Button = new QPushButton(QStringLiteral("开 始"), form.Client);
  form.S_Button->setToolTip(QStringLiteral("游戏重新开始"));
  form.S_Button->setGeometry(113, 478, 64, 29);
  form.S_Button->setFont(bold_20);
}

// The compact layout's three narrow panels, hidden until it is chosen.
void Create_Compact_Panels(TMainForm &form) {
  form.Panel16 = Make_Panel(form.Client, QStringLiteral("棋"), QStringLiteral("恢复缺省提示"),
                            QRect(0, 32, 18, 25), Pixel_Font(HEI_FAMILY, 15));
  form.Panel16->Set_Font_Color(MAROON);
  form.Panel16->hide();
  const QFont hei_bold_18 = Pixel_Font(HEI_FAMILY, 18, true);
  form.Panel18 = Make_Panel(form.Client, QStringLiteral("X"), QStringLiteral("游戏完全结束"),
                            QRect(0, 128, 18, 25), hei_bold_18);
  form.Panel18->hide();
  form.Panel17 = Make_Panel(form.Client, QStringLiteral("V"), QStringLiteral("游戏重新开始"),
                            QRect(0, 223, 18, 24), hei_bold_18);
  form.Panel17->hide();
}

// The chat switch, the chat log and the chat input line, hidden until a peer is connected.
void Create_Chat_Controls(TMainForm &form, const QPalette &box_palette) {
  form.CheckBox1 = new QCheckBox(form.Client);
  form.CheckBox1->setToolTip(QStringLiteral("开/关对话框"));
  form.CheckBox1->setGeometry(0, 320, 18, 25);
  form.CheckBox1->setChecked(true);
  form.CheckBox1->setPalette(box_palette);
  form.CheckBox1->setAutoFillBackground(true);
  form.CheckBox1->hide();
  form.Memo2 = new QPlainTextEdit(form.Client);
  form.Memo2->setReadOnly(true);
  form.Memo2->setGeometry(18, 320, 160, 105);
  QPalette memo_palette = form.Memo2->palette();
  memo_palette.setColor(QPalette::Base, SILVER);
  form.Memo2->setPalette(memo_palette);
  form.Memo2->hide();
  form.Edit1 = new QLineEdit(form.Client);
  form.Edit1->setGeometry(18, 400, 160, 24);
  form.Edit1->hide();
}

}  // namespace

void TMainForm::Create_Side_Controls() {
  // Created first, so that every other control lies above it; each later group lies above the
  // ones made before it.
  Panel12 = Make_Panel(Client, QStringLiteral("弈"), QString(), QRect(0, 0, 699, 417),
                       Pixel_Font(KAI_FAMILY, 15, true));
  Panel12->Set_Color(OLIVE);
  Create_Panel_Columns(*this);
  Create_Status_Lines(*this);
  const QPalette box_palette = Create_Shared_Spot(*this);
  Create_Buttons(*this);
  Create_Compact_Panels(*this);
  Create_Chat_Controls(*this, box_palette);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  Timer1->start();
}
