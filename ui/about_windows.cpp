// The about window and the declaration window: lines on panels, the author's points bonus, and
// the mail labels with their colours under the mouse.
#include <QHBoxLayout>

#include "game/globals.h"
#include "ui/author.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/info_windows.h"

namespace {

constexpr int LINE_HEIGHT = 34;

// Rows count from 0 and lie edge to edge, so a window must be as many LINE_HEIGHTs high as it has
// rows: row 8 of the about window ends at 9 * 34 = 306. The window owns the panel as its parent.
Panel *Window_Line(QWidget *window, int row, int width, const QString &caption, const QColor &front,
                   bool bold = false) {
  auto *panel = new Panel(window);
  panel->setGeometry(0, row * LINE_HEIGHT, width, LINE_HEIGHT);
  panel->Set_Caption(caption);
  panel->Set_Font_Color(front);
  panel->setFont(Pixel_Font(KAI_FAMILY, 18, bold));
  return panel;
}

QLabel *Plain_Label(const QString &text, const QColor &front, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  // The palette is copied and only its text colour replaced, so the other colours stay as
  // inherited.
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, front);
  label->setPalette(colours);
  return label;
}

// A panel whose line is made of labels side by side, centred.
QHBoxLayout *Centred_Row(Panel *panel) {
  // Being built on the panel, the layout becomes the panel's own. Only the stretch on the left is
  // added here; the caller adds its labels and then a second stretch, without which the line would
  // sit at the right edge.
  auto *row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 0, 4, 0);
  row->setSpacing(0);
  row->addStretch();
  return row;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : Information_Window(parent, QStringLiteral("软件说明"), QSize(460, 9 * LINE_HEIGHT)) {
  const int width = 460;
  Panel1 = Window_Line(this, 0, width, QStringLiteral("苇岚五子棋__<连珠>  1.10版"), BLUE, true);
  Panel2 = Window_Line(this, 1, width, QStringLiteral("程序设计：") + AUTHOR_NAME, Qt::black);
  Panel6 = Window_Line(this, 2, width, QStringLiteral("如果觉得好玩,别忘了与朋友共享；"), GREEN);
  Panel7 = Window_Line(this, 3, width, QStringLiteral("有什么意见和建议，欢迎来信告诉我。"), GREEN);
  // The caption is empty because the labels of the row layout make up this line.
  Panel9 = Window_Line(this, 4, width, QString(), OLIVE);
  QHBoxLayout *contact = Centred_Row(Panel9);
  contact->addWidget(Plain_Label(QStringLiteral("来信请寄："), Qt::black, Panel9));
  Label1 = new Link_Label(AUTHOR_MAIL, Panel9);
  Label1->setFont(Pixel_Font(KAI_FAMILY, 18));
  Label1->Set_Look(OLIVE, false);
  contact->addWidget(Label1);
  contact->addStretch();
  Panel3 = Window_Line(this, 5, width, QStringLiteral("作者是个业余棋迷，也是个业余程序员；"),
                       Qt::black);
  Panel4 =
      Window_Line(this, 6, width, QStringLiteral("白天写程序，晚上和电脑下五子棋；"), Qt::black);
  Panel5 = Window_Line(this, 7, width, QStringLiteral("这个小游戏陪他过了三个冬天，"), Qt::black);
  Panel8 = Window_Line(this, 8, width, QStringLiteral("希望它也能陪你度过轻松的片刻。"), Qt::black);

  connect(Panel2, &Panel::clicked, this, &TForm1::Panel2Click);
  connect(Label1, &Link_Label::clicked, this, &TForm1::Label1Click);
  connect(Label1, &Link_Label::entered, this, &TForm1::Label1MouseMove);
  // The link label reports only the mouse coming in, so its normal look is brought back by the
  // panels around it: Panel9 is its own row, Panel7 the row above and Panel3 the row below. If the
  // rows are reordered, these three must follow.
  On_Mouse_Over(Panel9, [this] { Panel9MouseMove(); });
  On_Mouse_Over(Panel3, [this] { Panel3MouseMove(); });
  On_Mouse_Over(Panel7, [this] { Panel7MouseMove(); });
}

void TForm1::Panel2Click() {
  // The limit is tested before adding, so the total can pass it: from 0, eight clicks give 128 and
  // further clicks add nothing. The highest value reachable this way is 119 + 16 = 135.
  if (tot < 120) tot += 16;
}

void TForm1::Label1Click() {
  Open_Author_Mail();
}

void TForm1::Label1MouseMove() {
  // This look stays until the mouse reaches one of the three panels that reset it.
  Label1->Set_Look(BLUE, true);
}

void TForm1::Panel9MouseMove() {
  Label1->Set_Look(OLIVE, false);
}

void TForm1::Panel3MouseMove() {
  Label1->Set_Look(OLIVE, false);
}

void TForm1::Panel7MouseMove() {
  Label1->Set_Look(OLIVE, false);
}

TForm2::TForm2(QWidget *parent)
    : Information_Window(parent, QStringLiteral("郑重声明"), QSize(500, 5 * LINE_HEIGHT)) {
  const int width = 500;
  // Gives the five lines their common white on navy. It returns the panel so that each one can be
  // kept in its member.
  auto line = [&](int row, const QString &caption) {
    Panel *panel = Window_Line(this, row, width, caption, Qt::white);
    panel->Set_Color(NAVY);
    return panel;
  };
  Panel1 = line(0, QStringLiteral("本游戏是免费软件，欢迎复制、转赠和交流；"));
  Panel2 = line(1, QString());
  QHBoxLayout *name_line = Centred_Row(Panel2);
  name_line->addWidget(Plain_Label(QStringLiteral("作者 "), Qt::white, Panel2));
  // The link shows the author's name instead of the address, but a click opens the same mail as in
  // the about window.
  Label1 = new Link_Label(AUTHOR_NAME, Panel2);
  Label1->setFont(Pixel_Font(KAI_FAMILY, 18, true));
  Label1->Set_Look(AQUA, false);
  name_line->addWidget(Label1);
  name_line->addWidget(Plain_Label(QStringLiteral(" 保留署名的权利；"), Qt::white, Panel2));
  name_line->addStretch();
  Panel3 = line(2, QStringLiteral("请勿用于商业用途，也请勿修改后冒名发布；"));
  Panel4 = line(3, QStringLiteral("因使用本软件引起的任何损失，作者概不负责；"));
  Panel5 = line(4, QStringLiteral("有问题或建议，请点上面作者的名字来信。"));

  connect(Label1, &Link_Label::clicked, this, &TForm2::Label1Click);
  connect(Label1, &Link_Label::entered, this, &TForm2::Label1MouseMove);
  // Panel2 holds the link, and Panel1 and Panel3 are the rows above and below it, so the mouse
  // leaving the label upwards, sideways or downwards meets a panel that restores the colour.
  On_Mouse_Over(Panel1, [this] { Panel1MouseMove(); });
  On_Mouse_Over(Panel2, [this] { Panel2MouseMove(); });
  On_Mouse_Over(Panel3, [this] { Panel3MouseMove(); });
}

void TForm2::Label1Click() {
  Open_Author_Mail();
}

void TForm2::Label1MouseMove() {
  // Only the colour changes under the mouse here; the second argument stays false, unlike in the
  // about window.
  Label1->Set_Look(RED, false);
}

void TForm2::Panel1MouseMove() {
  Label1->Set_Look(AQUA, false);
}

void TForm2::Panel2MouseMove() {
  Label1->Set_Look(AQUA, false);
}

void TForm2::Panel3MouseMove() {
  Label1->Set_Look(AQUA, false);
}
